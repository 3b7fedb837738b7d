#pragma once

#include <string>

#include "flow/PressureUnit.h"
#include "method/ProgramWarnings.h"

namespace CLI {
class App;
}

// The instrument's and column's limits that the warnings compare against, as options.
namespace ostrel::cli {

struct LimitOptions {
    std::string maxInlet;
    std::string maxRate;
    std::string maxOven;
    std::string phaseLimit;
};

void AddLimitOptions(CLI::App& command, LimitOptions& options);

// The defaults for the options left empty; a bare pressure is in bareUnit.
WarningLimits ReadLimits(const LimitOptions& options, PressureUnit bareUnit);

}  // namespace ostrel::cli
