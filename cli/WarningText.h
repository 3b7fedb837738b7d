#pragma once

#include <string>

#include "flow/PressureUnit.h"
#include "method/MethodLimits.h"

namespace ostrel::cli {

// What scripts match on: "inlet_above_limit", "rate_above_limit", ...
std::string WarningCode(LimitWarning kind);

// One English sentence with the value, the limit and the option that sets the limit.
std::string DescribeWarning(const MethodWarning& warning, PressureUnit unit);

}  // namespace ostrel::cli
