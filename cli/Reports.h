#pragma once

#include <vector>

#include "OutputTable.h"
#include "flow/PressureUnit.h"
#include "method/MethodTranslation.h"
#include "method/ProgramTable.h"

// The method tools' results as tables of texts, each figure at its display precision.
namespace ostrel::cli {

OutputTable PointReport(const ColumnPoint& point, double outletAbs, PressureUnit unit);
OutputTable ProgramReport(const std::vector<ProgramRow>& rows, PressureUnit unit);
OutputTable TranslationSummary(const MethodTranslation& translation, PressureUnit unit);
OutputTable ProgramSegments(const TemperatureProgram& program);

}  // namespace ostrel::cli
