#pragma once

#include <string>
#include <vector>

#include "ColumnFields.h"

namespace ostrel {

// The program page's inputs as typed, enough to show them again exactly as they were.
struct ProgramInputs {
    ColumnFields::Entries column;
    double inletPressure = 0;  // in the window's unit
    double initialTempC = 0;
    double initialHoldMin = 0;
    std::vector<std::vector<std::string>> rampCells;
};

}  // namespace ostrel
