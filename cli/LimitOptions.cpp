/*
 * Registers the warning limits as text options and later turns that text into numbers.
 * AddLimitOptions binds the strings by reference, so the LimitOptions must outlive the parse, and
 * ReadLimits is of use only after it.
 */
#include "LimitOptions.h"

#include <CLI/CLI.hpp>

#include "ColumnOptions.h"

namespace ostrel::cli {

void AddLimitOptions(CLI::App& command, LimitOptions& options) {
    command.add_option("--max-inlet", options.maxInlet,
                       "inlet pressure limit for warnings (default 100psi)");
    command.add_option("--max-rate", options.maxRate,
                       "oven rate limit for warnings (default 120C/min)");
    command.add_option("--max-oven", options.maxOven,
                       "oven temperature limit for warnings (default 450C)");
    command.add_option("--phase-limit", options.phaseLimit,
                       "the stationary phase's top temperature, for warnings (default none)");
}

WarningLimits ReadLimits(const LimitOptions& options, PressureUnit bareUnit) {
    WarningLimits limits;
    // An empty string means the option was not given, and the field then keeps the value
    // WarningLimits starts with. The same test guards each limit below.
    if (!options.maxInlet.empty()) {
        limits.inletLimitGaugeDyn = ReadPressure(options.maxInlet, "--max-inlet", bareUnit);
    }
    if (!options.maxRate.empty()) {
        limits.maxOvenRateCPerMin = ReadRate(options.maxRate, "--max-rate");
    }
    if (!options.maxOven.empty()) {
        limits.maxOvenTempC = ReadTemperature(options.maxOven, "--max-oven");
    }
    if (!options.phaseLimit.empty()) {
        limits.phaseLimitC = ReadTemperature(options.phaseLimit, "--phase-limit");
    }
    return limits;
}

}  // namespace ostrel::cli
