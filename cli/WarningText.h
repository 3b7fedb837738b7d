#pragma once

#include <iosfwd>
#include <string>
#include <vector>

#include "flow/PressureUnit.h"
#include "method/MethodLimits.h"

namespace ostrel::cli {

// What scripts match on: "inlet_above_limit", "rate_above_limit", ...
std::string WarningCode(LimitWarning kind);

// One English sentence with the value, the limit and the option that sets the limit.
std::string DescribeWarning(const MethodWarning& warning, PressureUnit unit);

// A warning as the tool reports it: a code for scripts and a sentence for people.
struct Warning {
    std::string code;
    std::string message;
};

// One line each on standard error.
void WriteWarnings(std::ostream& err, const std::vector<Warning>& warnings);

// The "warnings" list of the JSON document.
std::string WarningsJson(const std::vector<Warning>& warnings);

}  // namespace ostrel::cli
