/*
 * Turns a column setup, an oven temperature and a carrier control into the carrier's figures, by
 * putting the setup into the flow law's terms and choosing the solver that fits the control's
 * mode. ControlAtPoint goes the other way and reads from a computed point the set point that a
 * mode would need. Nothing is refused here: a set point without a solution comes out as NaN
 * figures, which CheckPoint turns into a refusal.
 */
#include "ColumnPoint.h"

#include <limits>

#include "flow/Units.h"

namespace ostrel {

namespace {

// A method has no earlier pressure to fall back on: a set point that no finite pressure meets
// leaves none, and the point check refuses it.
constexpr double kNoPressure = std::numeric_limits<double>::quiet_NaN();

ColumnFigures ControlledFigures(const ColumnSetup& setup, const CarrierControl& control,
                                double ovenTempC) {
    const ColumnConditions column = FlowConditionsAt(setup, ovenTempC);
    switch (control.mode) {
        case ControlMode::ConstantFlow:
            return SolveFiguresForFlow(column, control.setPoint, kNoPressure);
        case ControlMode::ConstantVelocity:
            // The calculator starts the search at the outlet pressure; so does this.
            return SolveFiguresForVelocity(column, control.setPoint, setup.outletAbsDyn,
                                           kNoPressure);
        case ControlMode::ConstantPressure:
            break;
    }
    // With constant pressure the set point already is the gauge inlet pressure, so there is
    // nothing to search for.
    return ComputeColumnFigures(column, control.setPoint);
}

}  // namespace

ColumnConditions FlowConditionsAt(const ColumnSetup& setup, double ovenTempC) {
    // Only the length changes its unit: 30 m goes to the flow law as 3000 cm.
    return {.lengthCm = setup.lengthM * kCentimetresPerMetre,
            .innerDiameterMm = setup.innerDiameterMm,
            .filmUm = setup.filmUm,
            .columnTempC = ovenTempC,
            .inletTempC = setup.inletTempC,
            .outletAbsDyn = setup.outletAbsDyn,
            .gas = setup.gas};
}

ColumnPoint ComputeControlledPoint(const ColumnSetup& setup, const CarrierControl& control,
                                   double ovenTempC) {
    return {ControlledFigures(setup, control, ovenTempC), ovenTempC};
}

CarrierControl ControlAtPoint(ControlMode mode, const ColumnPoint& point) {
    switch (mode) {
        case ControlMode::ConstantFlow:
            return {mode, point.outletFlowMlMin};
        case ControlMode::ConstantVelocity:
            return {mode, point.averageVelocityCmS};
        case ControlMode::ConstantPressure:
            break;
    }
    return {mode, point.inletGaugeDyn};
}

std::optional<double> PhaseRatio(const ColumnSetup& setup) {
    // A bare tube would make the division below one by zero.
    if (setup.filmUm <= 0) {
        return std::nullopt;
    }
    // A 0.25 mm bore with a 0.25 um film gives 250 / (4 * 0.25) = 250.
    return setup.innerDiameterMm * kMicrometresPerMillimetre / (4 * setup.filmUm);
}

}  // namespace ostrel
