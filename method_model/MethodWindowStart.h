#pragma once

#include "flow/PressureUnit.h"
#include "method/ColumnSetup.h"

namespace ostrel {

class ColumnState;

// Where the oven program window starts: the calculator's column, gas, unit and pressures; the
// calculator's column temperature becomes the program's initial temperature.
struct MethodWindowStart {
    ColumnSetup setup;
    double inletGaugeDyn = 0;
    PressureUnit unit = PressureUnit::Kpa;
    double ovenTempC = 0;
};

// The start from what the calculator shows now; both front ends open the window with it.
MethodWindowStart MethodStartOf(const ColumnState& calculator);

}  // namespace ostrel
