#pragma once

#include <vector>

#include "OutputTable.h"
#include "flow/PressureUnit.h"
#include "method/MethodTranslation.h"
#include "method/ProgramTable.h"

// The method tools' results as tables: each figure at its display precision for the text
// table and CSV, at full precision for JSON. Flows are stated at their reference conditions,
// the inlet flow at the setup's inlet temperature.
namespace ostrel::cli {

OutputTable PointReport(const ColumnPoint& point, const ColumnSetup& setup, PressureUnit unit);
OutputTable ProgramReport(const std::vector<ProgramRow>& rows, const ColumnSetup& setup,
                          PressureUnit unit);
// One row, printed as a record.
OutputTable TranslationSummary(const MethodTranslation& translation, PressureUnit unit);
OutputTable ProgramSegments(const TemperatureProgram& program);

// The unit's symbol as a key may hold it: "kgf_cm2".
std::string UnitKey(PressureUnit unit);

}  // namespace ostrel::cli
