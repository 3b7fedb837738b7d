/*
 * Moves a temperature program to another column by comparing the two holdup times at the initial
 * temperature. TranslateMethod checks the request and computes the original point, then takes one
 * of two ways: a given pressure, flow or velocity fixes the new point and the gain follows from
 * it, or a given gain fixes the holdup time and the new point is solved for that. Both ways meet
 * again at the check of the new point, after which the gain scales the program and the new point
 * supplies the set point. The first refusal ends the translation.
 */
#include "MethodTranslation.h"

#include <cmath>

#include "InputCheck.h"
#include "MethodLimits.h"
#include "flow/Units.h"

namespace ostrel {

namespace {

// The criterion's value is left out, because its valid range depends on the criterion;
// TranslateMethod checks it once it knows whether the value is a set point or a gain.
std::optional<InputError> CheckRequest(const TranslationRequest& request) {
    if (auto error = CheckSetup(request.original, SetupSide::Original)) {
        return error;
    }
    if (auto error = CheckProgram(request.program)) {
        return error;
    }
    if (auto error = CheckControl(request.original, request.originalControl, SetupSide::Original)) {
        return error;
    }
    return CheckSetup(request.translated, SetupSide::New);
}

// The control of the new column that the criterion names, or none for a speed gain.
std::optional<CarrierControl> CriterionControl(const TranslationRequest& request) {
    switch (request.criterion) {
        case TranslationCriterion::InletPressure:
            return CarrierControl{ControlMode::ConstantPressure, request.value};
        case TranslationCriterion::Flow:
            return CarrierControl{ControlMode::ConstantFlow, request.value};
        case TranslationCriterion::Velocity:
            return CarrierControl{ControlMode::ConstantVelocity, request.value};
        case TranslationCriterion::SpeedGain:
        case TranslationCriterion::LockRetention:
            break;
    }
    return std::nullopt;
}

// Locking the retention times means a gain of 1, whatever the request's value holds.
double RequestedGain(const TranslationRequest& request) {
    return request.criterion == TranslationCriterion::LockRetention ? 1 : request.value;
}

// The velocity that crosses the new column in holdupMin.
double VelocityForHoldup(const ColumnSetup& setup, double holdupMin) {
    // A 30 m column to be crossed in 1 min needs 3000 cm / 60 s = 50 cm/s.
    return setup.lengthM * kCentimetresPerMetre / (holdupMin * kSecondsPerMinute);
}

// Two bare columns count as alike, and a bare one beside a coated one as different, since no ratio
// can be formed. Otherwise the relative change decides: 250 against 252 is 0.008 and passes as
// equal, 250 against 255 is 0.02 and differs.
bool PhaseRatiosDiffer(const std::optional<double>& original, const std::optional<double>& other) {
    if (!original || !other) {
        return original.has_value() != other.has_value();
    }
    return std::fabs(*other / *original - 1) > kPhaseRatioTolerance;
}

}  // namespace

// The gain must be finite and above 0, as it is a divisor. With a gain of 2, a hold of 1 min
// becomes 0.5 min and a rate of 10 degrees per minute becomes 20; as the temperatures stay, each
// ramp also takes half the time.
TemperatureProgram ScaleProgram(const TemperatureProgram& program, double speedGain) {
    TemperatureProgram scaled = program;
    scaled.initialHoldMin = program.initialHoldMin / speedGain;
    for (OvenRamp& ramp : scaled.ramps) {
        ramp.rateCPerMin *= speedGain;
        ramp.holdMin /= speedGain;
    }
    return scaled;
}

namespace {

// A translated program beyond the limits would be one that no method file holds: refused, as
// the same program typed would be.
std::optional<InputError> CheckTranslatedLimits(const MethodTranslation& result) {
    // Only rates and holds are tested: scaling leaves the temperatures as CheckProgram accepted
    // them.
    const TemperatureProgram& program = result.program;
    if (auto error =
            CheckMaximum(program.initialHoldMin, MethodInput::InitialHold, SetupSide::New)) {
        return error;
    }
    int number = 0;
    for (const OvenRamp& ramp : program.ramps) {
        ++number;
        if (auto error =
                CheckMaximum(ramp.rateCPerMin, MethodInput::RampRate, SetupSide::New, number)) {
            return error;
        }
        if (auto error =
                CheckMaximum(ramp.holdMin, MethodInput::RampHold, SetupSide::New, number)) {
            return error;
        }
    }
    return std::nullopt;
}

}  // namespace

Outcome<MethodTranslation> TranslateMethod(const TranslationRequest& request) {
    if (auto error = CheckRequest(request)) {
        return *error;
    }
    MethodTranslation result;
    const double initialTempC = request.program.initialTempC;
    result.originalPoint =
        ComputeControlledPoint(request.original, request.originalControl, initialTempC);
    // Must come before the holdup time is used, since a NaN or zero would spoil the gain or the
    // velocity derived from it.
    if (auto error = CheckPoint(result.originalPoint, SetupSide::Original)) {
        return *error;
    }
    const double originalHoldup = result.originalPoint.holdupTimeMin;
    if (const std::optional<CarrierControl> control = CriterionControl(request)) {
        if (auto error = CheckControl(request.translated, *control, SetupSide::New,
                                      MethodInput::NewSetPoint)) {
            return *error;
        }
        result.newPoint = ComputeControlledPoint(request.translated, *control, initialTempC);
        // The new point isn't checked yet, so this may be NaN; CheckPoint below returns before the
        // gain is used. Holdup times of 1.2 and 0.6 min give a gain of 2.
        result.speedGain = originalHoldup / result.newPoint.holdupTimeMin;
    } else {
        result.speedGain = RequestedGain(request);
        if (!std::isfinite(result.speedGain) || result.speedGain <= 0) {
            return InputError{MethodInput::SpeedGain, std::isfinite(result.speedGain)
                                                          ? InputFault::NotPositive
                                                          : InputFault::NotFinite};
        }
        // The gain fixes the new holdup time, and the solver wants it as a velocity. An original
        // holdup of 1.5 min and a gain of 2 ask for 0.75 min, which on a 15 m column is 1500 cm /
        // 45 s, or about 33.3 cm/s.
        const double velocity =
            VelocityForHoldup(request.translated, originalHoldup / result.speedGain);
        result.newPoint = ComputeControlledPoint(
            request.translated, {ControlMode::ConstantVelocity, velocity}, initialTempC);
    }
    if (auto error = CheckPoint(result.newPoint, SetupSide::New)) {
        return *error;
    }
    // The criterion only served to find the new point; the set point is given in the original's
    // mode, so a method run at constant flow stays one even when the request named a pressure.
    result.newControl = ControlAtPoint(request.originalControl.mode, result.newPoint);
    result.program = ScaleProgram(request.program, result.speedGain);
    result.originalRunMin = ProgramDuration(request.program);
    if (auto error = CheckTranslatedLimits(result)) {
        return *error;
    }
    result.newRunMin = ProgramDuration(result.program);
    result.originalPhaseRatio = PhaseRatio(request.original);
    result.newPhaseRatio = PhaseRatio(request.translated);
    result.phaseRatiosDiffer = PhaseRatiosDiffer(result.originalPhaseRatio, result.newPhaseRatio);
    return result;
}

}  // namespace ostrel
