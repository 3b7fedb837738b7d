#pragma once

#include <string>

#include "flow/PressureUnit.h"
#include "method/ProgramTable.h"

namespace ostrel {

class MethodWindowControls;

// The carrier of both control modes at the marker, as the text shown beside the plot: a line
// with the time and oven temperature, then a line per mode with its inlet pressure, flow,
// velocity and holdup time.
std::string MarkerText(const MethodWindowControls& controls, PressureUnit unit,
                       const ProgramRow& pressureRow, const ProgramRow& flowRow);

}  // namespace ostrel
