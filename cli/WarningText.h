#pragma once

#include <iosfwd>
#include <string>
#include <vector>

#include "flow/PressureUnit.h"
#include "method/ProgramWarnings.h"

namespace ostrel::cli {

// What scripts match on: "inlet_above_limit", "rate_above_limit", ...
std::string WarningCode(WarningKind kind);

// One English sentence with the value, the limit and the option that sets the limit.
std::string DescribeWarning(const ProgramWarning& warning, PressureUnit unit);

// A warning as the tool reports it: a code for scripts and a sentence for people.
struct Warning {
    std::string code;
    std::string message;
};

// Each with its code and sentence, in the order found.
std::vector<Warning> LimitWarnings(const std::vector<ProgramWarning>& found, PressureUnit unit);

// One line each on standard error.
void WriteWarnings(std::ostream& err, const std::vector<Warning>& warnings);

// The "warnings" list of the JSON document.
std::string WarningsJson(const std::vector<Warning>& warnings);

}  // namespace ostrel::cli
