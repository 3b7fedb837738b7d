/*
 * Tests setups, programs, set points and computed points, and returns the first fault met, or
 * nothing when all is well. The value checks share one order: finiteness first, because NaN
 * compares false with every bound and would slip past it, then the lower bound, then the table of
 * maxima. The checks build on each other: CheckControl compares the set point with an outlet
 * pressure that CheckSetup should have passed, and CheckPoint judges figures computed from inputs
 * that the other checks accepted.
 */
#include "InputCheck.h"

#include <cmath>

#include "MethodLimits.h"
#include "flow/Units.h"

namespace ostrel {

namespace {

constexpr double kAbsoluteZeroC = -kKelvinOffset;

// Holds what a group of checks has in common, the column's side and the ramp's number, so that a
// check adds only the input and the fault. Ramp 0 stands for an input outside the ramps.
struct Refusal {
    SetupSide side;
    int ramp;

    InputError operator()(MethodInput input, InputFault fault) const {
        return {input, fault, side, ramp};
    }
};

std::optional<InputError> CheckPositive(double value, MethodInput input, Refusal refuse) {
    if (!std::isfinite(value)) {
        return refuse(input, InputFault::NotFinite);
    }
    if (value <= 0) {
        return refuse(input, InputFault::NotPositive);
    }
    return CheckMaximum(value, input, refuse.side, refuse.ramp);
}

std::optional<InputError> CheckNotNegative(double value, MethodInput input, Refusal refuse) {
    if (!std::isfinite(value)) {
        return refuse(input, InputFault::NotFinite);
    }
    if (value < 0) {
        return refuse(input, InputFault::Negative);
    }
    return CheckMaximum(value, input, refuse.side, refuse.ramp);
}

std::optional<InputError> CheckTemperature(double tempC, MethodInput input, Refusal refuse) {
    if (!std::isfinite(tempC)) {
        return refuse(input, InputFault::NotFinite);
    }
    // Absolute zero itself is refused as well as everything below it.
    if (tempC <= kAbsoluteZeroC) {
        return refuse(input, InputFault::AtOrBelowAbsoluteZero);
    }
    return CheckMaximum(tempC, input, refuse.side, refuse.ramp);
}

// startTempC is where the oven stands when the ramp begins: the initial temperature or the
// previous ramp's final one. It must have been checked already, since it is compared here without
// a test of its own.
std::optional<InputError> CheckRamp(const OvenRamp& ramp, double startTempC, int number) {
    const Refusal refuse{SetupSide::Original, number};
    if (auto error = CheckTemperature(ramp.finalTempC, MethodInput::RampFinalTemperature, refuse)) {
        return error;
    }
    if (!std::isfinite(ramp.rateCPerMin)) {
        return refuse(MethodInput::RampRate, InputFault::NotFinite);
    }
    // A rate of 0 or less is refused even when the final temperature equals the start.
    if (ramp.rateCPerMin <= 0) {
        return refuse(MethodInput::RampRate, InputFault::NeverReachesFinal);
    }
    if (auto error = CheckMaximum(ramp.rateCPerMin, MethodInput::RampRate, refuse.side, number)) {
        return error;
    }
    // The rate is positive by now, so a lower final temperature can't be reached: from 60 to 40
    // degrees at 10 per minute is refused. An equal temperature passes, and the ramp then adds
    // only its hold.
    if (ramp.finalTempC < startTempC) {
        return refuse(MethodInput::RampFinalTemperature, InputFault::NeverReachesFinal);
    }
    return CheckNotNegative(ramp.holdMin, MethodInput::RampHold, refuse);
}

}  // namespace

std::optional<InputError> CheckSetup(const ColumnSetup& setup, SetupSide side) {
    const Refusal refuse{side, 0};
    if (auto error = CheckPositive(setup.lengthM, MethodInput::ColumnLength, refuse)) {
        return error;
    }
    if (auto error = CheckPositive(setup.innerDiameterMm, MethodInput::InnerDiameter, refuse)) {
        return error;
    }
    if (auto error = CheckNotNegative(setup.filmUm, MethodInput::FilmThickness, refuse)) {
        return error;
    }
    // The film lies on both sides of the bore, hence the doubling, and the bore is converted to um
    // to match. In a 0.25 mm tube a film of 125 um gives 250 >= 250 and is refused.
    if (setup.filmUm * 2 >= setup.innerDiameterMm * kMicrometresPerMillimetre) {
        return refuse(MethodInput::FilmThickness, InputFault::FilmFillsBore);
    }
    if (auto error = CheckNotNegative(setup.outletAbsDyn, MethodInput::OutletPressure, refuse)) {
        return error;
    }
    return CheckTemperature(setup.inletTempC, MethodInput::InletTemperature, refuse);
}

std::optional<InputError> CheckProgram(const TemperatureProgram& program) {
    const Refusal refuse{SetupSide::Original, 0};
    if (auto error =
            CheckTemperature(program.initialTempC, MethodInput::InitialTemperature, refuse)) {
        return error;
    }
    if (auto error = CheckNotNegative(program.initialHoldMin, MethodInput::InitialHold, refuse)) {
        return error;
    }
    double tempC = program.initialTempC;
    int number = 0;
    for (const OvenRamp& ramp : program.ramps) {
        if (auto error = CheckRamp(ramp, tempC, ++number)) {
            return error;
        }
        // Each ramp starts where the one before it ended, so the rise is judged ramp by ramp.
        tempC = ramp.finalTempC;
    }
    const double duration = ProgramDuration(program);
    // Finite parts can still give an infinite time, as when a rise of 100 degrees is divided by a
    // rate of 1e-308.
    if (!std::isfinite(duration)) {
        return refuse(MethodInput::Program, InputFault::NotFinite);
    }
    // Reached by a program whose holds are all 0 and whose ramps, if it has some, don't rise.
    if (duration <= 0) {
        return refuse(MethodInput::Program, InputFault::EmptyProgram);
    }
    return std::nullopt;
}

std::optional<InputError> CheckControl(const ColumnSetup& setup, const CarrierControl& control,
                                       SetupSide side, MethodInput input) {
    const Refusal refuse{side, 0};
    if (!std::isfinite(control.setPoint)) {
        return refuse(input, InputFault::NotFinite);
    }
    if (control.mode != ControlMode::ConstantPressure) {
        return CheckPositive(control.setPoint, input, refuse);
    }
    // The set point is a gauge pressure and the outlet an absolute one, so an atmosphere is added
    // before they are compared. A gauge pressure of 0 passes with a vacuum outlet but is refused
    // with an outlet at one atmosphere; a negative one can pass too, if the outlet is low enough.
    if (control.setPoint + kStandardAtmosphereDyn <= setup.outletAbsDyn) {
        return refuse(input, InputFault::InletNotAboveOutlet);
    }
    return std::nullopt;
}

std::optional<InputError> CheckPoint(const ColumnPoint& point, SetupSide side) {
    // The inlet pressure is tested as absolute, because a column that ends in vacuum may rightly
    // have a negative gauge pressure.
    const double figures[] = {point.inletGaugeDyn + kStandardAtmosphereDyn, point.outletFlowMlMin,
                              point.averageVelocityCmS, point.holdupTimeMin, point.inletFlowMlMin};
    for (const double figure : figures) {
        if (!std::isfinite(figure) || figure <= 0) {
            return InputError{MethodInput::SetPoint, InputFault::NoSolution, side, 0};
        }
    }
    return std::nullopt;
}

}  // namespace ostrel
