#pragma once

#include <string>

#include "method/ColumnSetup.h"
#include "method/MethodTranslation.h"
#include "method/ProgramTable.h"
#include "method/ProgramWarnings.h"
#include "method/TemperatureProgram.h"

// The inputs as the tool read them, echoed in its JSON: fixed keys with their units, pressures
// in kPa (the inlet gauge, the outlet absolute).
namespace ostrel::cli {

std::string ColumnJson(const ColumnSetup& setup, const std::string& gasFormula);
// The set point under its own key; the other two null.
std::string ControlJson(const CarrierControl& control);
std::string ProgramJson(const TemperatureProgram& program);
std::string StepJson(const TableStep& step);
// The phase limit null when none is set.
std::string LimitsJson(const WarningLimits& limits);
// What fixes the new column's carrier: the criterion's name and its value under its own key.
std::string CriterionJson(const TranslationRequest& request);

}  // namespace ostrel::cli
