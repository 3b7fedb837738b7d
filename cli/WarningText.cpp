#include "WarningText.h"

#include <ostream>

#include "JsonText.h"
#include "display/FigurePrecision.h"
#include "display/UnitNames.h"

namespace ostrel::cli {

namespace {

std::string PressureText(double dyn, PressureUnit unit) {
    return FormatFigure(dyn / PressureUnitFactor(unit), Figure::Pressure, unit) + " " +
           std::string(PressureUnitSymbol(unit));
}

std::string VelocityText(double cmS) {
    return FormatFigure(cmS, Figure::Velocity) + " cm/s";
}

}  // namespace

std::string WarningCode(LimitWarning kind) {
    switch (kind) {
        case LimitWarning::InletBelowAmbient:
            return "inlet_below_ambient";
        case LimitWarning::VelocityBelowOptimum:
            return "velocity_below_optimum";
        case LimitWarning::VelocityAboveOptimum:
            return "velocity_above_optimum";
        case LimitWarning::InletAboveLimit:
            return "inlet_above_limit";
        case LimitWarning::RateAboveLimit:
            return "rate_above_limit";
        case LimitWarning::OvenAboveLimit:
            return "oven_above_limit";
    }
    return "limit";
}

std::string DescribeWarning(const MethodWarning& warning, PressureUnit unit) {
    switch (warning.kind) {
        case LimitWarning::InletBelowAmbient:
            return "the inlet pressure, " + PressureText(warning.value, unit) +
                   " gauge, is below the ambient pressure: a usual inlet cannot hold it";
        case LimitWarning::VelocityBelowOptimum:
            return "the average velocity, " + VelocityText(warning.value) +
                   ", is below the carrier's optimum range, which starts at " +
                   VelocityText(warning.limit);
        case LimitWarning::VelocityAboveOptimum:
            return "the average velocity, " + VelocityText(warning.value) +
                   ", is above the carrier's optimum range, which ends at " +
                   VelocityText(warning.limit);
        case LimitWarning::InletAboveLimit:
            return "the inlet pressure, " + PressureText(warning.value, unit) +
                   ", is above the inlet's limit of " + PressureText(warning.limit, unit) +
                   " (--max-inlet)";
        case LimitWarning::RateAboveLimit:
            return "ramp " + std::to_string(warning.ramp) + " heats at " +
                   FormatFigure(warning.value, Figure::Rate) +
                   " C/min, faster than the oven's limit of " +
                   FormatFigure(warning.limit, Figure::Rate) + " C/min (--max-rate)";
        case LimitWarning::OvenAboveLimit:
            return "the oven reaches " + FormatFigure(warning.value, Figure::ProgramTemperature) +
                   " C, above its limit of " +
                   FormatFigure(warning.limit, Figure::ProgramTemperature) + " C (--max-oven)";
    }
    return "a limit is exceeded";
}

void WriteWarnings(std::ostream& err, const std::vector<Warning>& warnings) {
    for (const Warning& warning : warnings) {
        err << "ostrel-cli: warning: " << warning.message << '\n';
    }
}

std::string WarningsJson(const std::vector<Warning>& warnings) {
    std::vector<std::string> items;
    for (const Warning& warning : warnings) {
        items.push_back(JsonObject(
            {{"code", JsonString(warning.code)}, {"message", JsonString(warning.message)}}));
    }
    return JsonArray(items);
}

}  // namespace ostrel::cli
