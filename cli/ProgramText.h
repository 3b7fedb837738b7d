#pragma once

#include <optional>
#include <string>

#include "method/TemperatureProgram.h"

namespace ostrel::cli {

// An oven program written as "50C:2min, 10C/min:200C:1min, 20:300:5": the initial temperature
// and hold, then one rate:final:hold triple per ramp; units may be left out.
std::optional<TemperatureProgram> ParseProgramText(const std::string& text);

}  // namespace ostrel::cli
