#pragma once

#include <string>
#include <vector>

#include "flow/CarrierGas.h"
#include "flow/PressureUnit.h"
#include "method/ProgramWarnings.h"

namespace ostrel {

class MethodWindowControls;

// The warning as one line in the window's language, prefixed with its control mode's name when
// it is about a mode's figures; pressures in the calculator's unit.
std::string DescribeWarning(const MethodWindowControls& controls, const ProgramWarning& warning,
                            const CarrierGas& gas, PressureUnit unit);

// Each warning on a line of its own, in the order given.
std::string DescribeWarnings(const MethodWindowControls& controls,
                             const std::vector<ProgramWarning>& warnings, const CarrierGas& gas,
                             PressureUnit unit);

// A translated program's fastest ramp, warning against the oven's rate, with the speed gain that
// asks for it.
std::string DescribeSpeedGainWarning(const MethodWindowControls& controls, double speedGain,
                                     const ProgramWarning& fastest);

}  // namespace ostrel
