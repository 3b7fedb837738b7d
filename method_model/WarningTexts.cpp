/*
 * Turns program warnings into text from the window's string resources. Body picks the string for a
 * warning's kind and fills its placeholders with formatted figures; DescribeWarning adds the
 * control mode where it matters, and DescribeWarnings joins the lines. The arguments are passed by
 * position, so their order here has to match the placeholders of each string.
 */
#include "WarningTexts.h"

#include "MethodTexts.h"
#include "MethodWindowControls.h"
#include "display/FigurePrecision.h"
#include "display/NumberText.h"
#include "flow/Units.h"
#include "ids/MethodWindowIds.h"

namespace ostrel {

namespace {

using namespace method_ids;

// Pressures are held in dyn-based units and divided by the unit's factor for display, the reverse
// of the multiplication made when a typed pressure is read.
std::string Pressure(double gaugeDyn, PressureUnit unit) {
    return FormatFigure(gaugeDyn / PressureUnitFactor(unit), Figure::Pressure, unit);
}

// What value and limit mean depends on the warning's kind: a pressure, a velocity, a temperature,
// a ratio or a rate, so each case formats them in its own way.
std::string Body(const MethodWindowControls& controls, const ProgramWarning& warning,
                 const CarrierGas& gas, PressureUnit unit) {
    const auto text = [&controls](int id, const std::vector<std::string>& arguments) {
        return FillPlaceholders(controls.LoadString(id), arguments);
    };
    const std::string velocity = FormatFigure(warning.value, Figure::Velocity);
    // The gas name and the two ends of its optimum velocity range, shared by both velocity
    // warnings.
    const std::string band[] = {controls.LoadString(gas.nameId),
                                FormatGeneral(gas.optimumVelocityMin),
                                FormatGeneral(gas.optimumVelocityMax)};
    switch (warning.kind) {
        case WarningKind::InletBelowAmbient:
            return text(kInletBelowAmbientWarning,
                        {Pressure(warning.value, unit), PressureUnitName(controls, unit)});
        case WarningKind::VelocityBelowOptimum:
            return text(kVelocityBelowOptimumWarning, {velocity, band[0], band[1], band[2]});
        case WarningKind::VelocityAboveOptimum:
            return text(kVelocityAboveOptimumWarning, {velocity, band[0], band[1], band[2]});
        case WarningKind::InletAboveLimit:
            return text(kInletAboveLimitWarning,
                        {Pressure(warning.value, unit), PressureUnitName(controls, unit),
                         Pressure(warning.limit, unit)});
        case WarningKind::OvenAbovePhaseLimit:
            return text(kOvenAbovePhaseLimitWarning,
                        {FormatGeneral(warning.value), FormatGeneral(warning.limit)});
        case WarningKind::OvenAboveMaximum:
            return text(kOvenAboveMaximumWarning,
                        {FormatGeneral(warning.value), FormatGeneral(warning.limit)});
        // Here value is a fraction and limit a velocity in cm/s: 0.85 and 100000 are shown as 85
        // and 1000, the latter in m/s.
        case WarningKind::FasterThanSound:
            return text(kFasterThanSoundWarning,
                        {FormatFixed(warning.limit / kCentimetresPerMetre, 0),
                         FormatGeneral(warning.ovenTempC), FormatFixed(100 * warning.value, 0)});
        case WarningKind::ReynoldsAboveLaminar:
            return text(kReynoldsAboveLaminarWarning,
                        {FormatGeneral(warning.value), FormatGeneral(warning.ovenTempC),
                         FormatGeneral(warning.limit)});
        // Leaves the switch for the return below it, so that the function ends in a return on
        // every path.
        case WarningKind::RampFasterThanOven:
            break;
    }
    return text(kRampFasterThanOvenWarning,
                {FormatGeneral(warning.value), FormatGeneral(warning.limit)});
}

}  // namespace

std::string DescribeWarning(const MethodWindowControls& controls, const ProgramWarning& warning,
                            const CarrierGas& gas, PressureUnit unit) {
    const std::string body = Body(controls, warning, gas, unit);
    // A warning tied to no mode, or to constant velocity, stands without a prefix; the other modes
    // put their name in front through a string of its own, which leaves the word order to the
    // translation.
    if (!warning.mode || *warning.mode == ControlMode::ConstantVelocity) return body;
    const int modeName =
        *warning.mode == ControlMode::ConstantPressure ? kConstantPressure : kConstantFlow;
    return FillPlaceholders(controls.LoadString(kModeWarning),
                            {controls.LoadString(modeName), body});
}

std::string DescribeWarnings(const MethodWindowControls& controls,
                             const std::vector<ProgramWarning>& warnings, const CarrierGas& gas,
                             PressureUnit unit) {
    std::string text;
    for (const ProgramWarning& warning : warnings) {
        // The break goes before every line but the first, so the text has no trailing newline and
        // is empty when there are no warnings.
        if (!text.empty()) text += '\n';
        text += DescribeWarning(controls, warning, gas, unit);
    }
    return text;
}

// Takes the ramp's rate and the oven's limit from the warning itself, so fastest has to be one
// about a ramp faster than the oven.
std::string DescribeSpeedGainWarning(const MethodWindowControls& controls, double speedGain,
                                     const ProgramWarning& fastest) {
    return FillPlaceholders(
        controls.LoadString(kSpeedGainFasterThanOvenWarning),
        {FormatFigure(speedGain, Figure::SpeedGain), FormatFigure(fastest.value, Figure::Rate),
         FormatGeneral(fastest.limit)});
}

}  // namespace ostrel
