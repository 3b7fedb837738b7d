/*
 * Turns each finding about a method's limits into a fixed code for scripts and an English sentence
 * for people, then writes those pairs to the error stream or as a JSON list. LimitWarnings builds
 * the pairs one finding at a time; the two writers see only finished text, so units and rounding
 * are settled before them. No state is kept between calls.
 */
#include "WarningText.h"

#include <ostream>

#include "JsonText.h"
#include "display/FigurePrecision.h"
#include "display/NumberText.h"
#include "display/UnitNames.h"
#include "flow/Units.h"

namespace ostrel::cli {

namespace {

// The pressure arrives in dyn and is divided by the unit's factor. The same unit goes to
// FormatFigure and to the symbol, so that number and label agree.
std::string PressureText(double dyn, PressureUnit unit) {
    return FormatFigure(dyn / PressureUnitFactor(unit), Figure::Pressure, unit) + " " +
           std::string(PressureUnitSymbol(unit));
}

std::string VelocityText(double cmS) {
    return FormatFigure(cmS, Figure::Velocity) + " cm/s";
}

}  // namespace

// Scripts match these texts, so changing one breaks them. Not every code mirrors its enumerator:
// RampFasterThanOven gives rate_above_limit and OvenAboveMaximum gives oven_above_limit. With no
// default label, a compiler can warn about a kind left out of the switch.
std::string WarningCode(WarningKind kind) {
    switch (kind) {
        case WarningKind::InletBelowAmbient:
            return "inlet_below_ambient";
        case WarningKind::VelocityBelowOptimum:
            return "velocity_below_optimum";
        case WarningKind::VelocityAboveOptimum:
            return "velocity_above_optimum";
        case WarningKind::InletAboveLimit:
            return "inlet_above_limit";
        case WarningKind::RampFasterThanOven:
            return "rate_above_limit";
        case WarningKind::OvenAboveMaximum:
            return "oven_above_limit";
        case WarningKind::OvenAbovePhaseLimit:
            return "oven_above_phase_limit";
        case WarningKind::FasterThanSound:
            return "faster_than_sound";
        case WarningKind::ReynoldsAboveLaminar:
            return "reynolds_above_laminar";
    }
    // Reached only by a value that no case names, so the function still returns a code.
    return "limit";
}

// What value and limit hold depends on the kind: a pressure in dyn, a velocity in cm/s, a heating
// rate, a temperature, a share of the column or a Reynolds number. The unit changes only the two
// inlet pressure texts.
std::string DescribeWarning(const ProgramWarning& warning, PressureUnit unit) {
    switch (warning.kind) {
        case WarningKind::InletBelowAmbient:
            return "the inlet pressure, " + PressureText(warning.value, unit) +
                   " gauge, is below the ambient pressure: a usual inlet cannot hold it";
        case WarningKind::VelocityBelowOptimum:
            return "the average velocity, " + VelocityText(warning.value) +
                   ", is below the carrier's optimum range, which starts at " +
                   VelocityText(warning.limit);
        case WarningKind::VelocityAboveOptimum:
            return "the average velocity, " + VelocityText(warning.value) +
                   ", is above the carrier's optimum range, which ends at " +
                   VelocityText(warning.limit);
        case WarningKind::InletAboveLimit:
            return "the inlet pressure, " + PressureText(warning.value, unit) +
                   ", is above the inlet's limit of " + PressureText(warning.limit, unit) +
                   " (--max-inlet)";
        case WarningKind::RampFasterThanOven:
            return "ramp " + std::to_string(warning.ramp) + " heats at " +
                   FormatFigure(warning.value, Figure::Rate) +
                   " C/min, faster than the oven's limit of " +
                   FormatFigure(warning.limit, Figure::Rate) + " C/min (--max-rate)";
        case WarningKind::OvenAboveMaximum:
            return "the oven reaches " + FormatFigure(warning.value, Figure::ProgramTemperature) +
                   " C, above its limit of " +
                   FormatFigure(warning.limit, Figure::ProgramTemperature) + " C (--max-oven)";
        case WarningKind::OvenAbovePhaseLimit:
            return "the oven reaches " + FormatFigure(warning.value, Figure::ProgramTemperature) +
                   " C, above the phase's limit of " +
                   FormatFigure(warning.limit, Figure::ProgramTemperature) + " C (--phase-limit)";
        // Here value is a share of the column and limit a speed in cm/s: 0.25 and 34300 read as
        // 25% and 343 m/s. The speed of sound depends on temperature, so the sentence gives the
        // oven's.
        case WarningKind::FasterThanSound:
            return "the carrier would pass the speed of sound (" +
                   FormatFixed(warning.limit / kCentimetresPerMetre, 0) + " m/s at " +
                   FormatFigure(warning.ovenTempC, Figure::ProgramTemperature) + " C) over " +
                   FormatFixed(100 * warning.value, 0) +
                   "% of the column: the laminar flow law does not hold, and the figures are "
                   "not what the column gives";
        case WarningKind::ReynoldsAboveLaminar:
            return "the Reynolds number, " + FormatGeneral(warning.value) + " at " +
                   FormatFigure(warning.ovenTempC, Figure::ProgramTemperature) +
                   " C, is above the laminar limit of " + FormatGeneral(warning.limit) +
                   ": the flow would be turbulent, and the laminar flow law does not hold";
    }
    return "a limit is exceeded";
}

// One result for each finding, without merging: two findings of one kind stay two warnings.
std::vector<Warning> LimitWarnings(const std::vector<ProgramWarning>& found, PressureUnit unit) {
    std::vector<Warning> warnings;
    for (const ProgramWarning& warning : found) {
        warnings.push_back({WarningCode(warning.kind), DescribeWarning(warning, unit)});
    }
    return warnings;
}

void WriteWarnings(std::ostream& err, const std::vector<Warning>& warnings) {
    for (const Warning& warning : warnings) {
        err << "ostrel-cli: warning: " << warning.message << '\n';
    }
}

// With no warnings the loop adds nothing and JsonArray gets an empty list, so the caller needs no
// special case.
std::string WarningsJson(const std::vector<Warning>& warnings) {
    std::vector<std::string> items;
    for (const Warning& warning : warnings) {
        items.push_back(JsonObject(
            {{"code", JsonString(warning.code)}, {"message", JsonString(warning.message)}}));
    }
    return JsonArray(items);
}

}  // namespace ostrel::cli
