/*
 * Tests a run step by step and returns the first fault found. The order matters: the set points
 * are judged against the ambient pressure, the column and the number of ramps, so those are
 * checked before them.
 */
#include "PeakRunCheck.h"

#include <cmath>

#include "CarrierViscosity.h"
#include "method/InputCheck.h"

namespace ostrel {

namespace {

// Tighter than rounding can follow, or too loose for a figure worth showing.
constexpr double kTightestTolerance = 1e-13;
constexpr double kLoosestTolerance = 1e-3;

bool SetPointCountFits(const PeakRun& run) {
    const std::size_t count = run.carrier.setPoints.size();
    if (run.carrier.mode == ControlMode::ConstantPressure) {
        // One pressure holds throughout; otherwise a program with two ramps needs three.
        return count == 1 || count == run.program.ramps.size() + 1;
    }
    return count == 1;
}

std::optional<InputError> CheckSetPoints(const PeakRun& run) {
    for (const double setPoint : run.carrier.setPoints) {
        if (!std::isfinite(setPoint)) {
            return InputError{MethodInput::SetPoint, InputFault::NotFinite};
        }
        // These modes have exactly one set point, as SetPointCountFits has already made sure, so
        // returning from the first pass skips none.
        if (run.carrier.mode != ControlMode::ConstantPressure) {
            return CheckControl(run.column, {run.carrier.mode, setPoint}, SetupSide::Original);
        }
        // The set point is gauge and the outlet absolute, so ambient is added first: 0 gauge
        // passes with a vacuum outlet but not with an outlet at ambient.
        if (!(setPoint + run.ambientDyn > run.column.outletAbsDyn)) {
            return InputError{MethodInput::SetPoint, InputFault::InletNotAboveOutlet};
        }
    }
    return std::nullopt;
}

}  // namespace

std::optional<PeakRunError> CheckPeakRun(const PeakRun& run) {
    if (!std::isfinite(run.ambientDyn) || !(run.ambientDyn > 0)) {
        return PeakRunFault::AmbientNotPositive;
    }
    // Written as a negated range so that a NaN tolerance is refused too.
    if (!(run.relativeTolerance >= kTightestTolerance &&
          run.relativeTolerance <= kLoosestTolerance)) {
        return PeakRunFault::ToleranceOutOfRange;
    }
    if (auto error = CheckSetup(run.column, SetupSide::Original)) {
        return *error;
    }
    if (auto error = CheckProgram(run.program)) {
        return *error;
    }
    if (!SetPointCountFits(run)) {
        return PeakRunFault::WrongSetPointCount;
    }
    if (auto error = CheckSetPoints(run)) {
        return *error;
    }
    if (!CarrierViscosityPoise(run.column.gas, run.viscosity, run.program.initialTempC)) {
        return PeakRunFault::NoReferenceViscosity;
    }
    return std::nullopt;
}

}  // namespace ostrel
