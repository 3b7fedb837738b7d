#include "ColumnPoint.h"

#include "flow/FlowEquations.h"
#include "flow/InletPressureSolvers.h"
#include "flow/Units.h"

// The only place where the method tools call the flow model: arguments go exactly as the
// calculator passes them, so equal inputs give equal figures to the last bit.
namespace ostrel {

namespace {

ColumnConditions ConditionsAt(const ColumnSetup& setup, double ovenTempC) {
    return {.lengthCm = setup.lengthM * kCentimetresPerMetre,
            .innerDiameterMm = setup.innerDiameterMm,
            .filmUm = setup.filmUm,
            .columnTempC = ovenTempC,
            .inletTempC = setup.inletTempC,
            .outletAbsDyn = setup.outletAbs,
            .gas = setup.gas};
}

void CompleteFromVelocity(const ColumnConditions& column, ColumnPoint& point) {
    point.holdupTime = ComputeHoldupTime(column, point.averageVelocity);
    point.inletFlow = ComputeInletFlow(column, point.inletGauge);
}

ColumnPoint PointForFlow(const ColumnSetup& setup, double flow, double ovenTempC) {
    const ColumnConditions column = ConditionsAt(setup, ovenTempC);
    ColumnPoint point;
    point.ovenTempC = ovenTempC;
    point.outletFlow = flow;
    point.inletGauge = SolveInletPressureForFlow(column, flow);
    point.averageVelocity = ComputeAverageVelocity(column, point.inletGauge);
    CompleteFromVelocity(column, point);
    return point;
}

ColumnPoint PointForVelocity(const ColumnSetup& setup, double velocity, double ovenTempC) {
    const ColumnConditions column = ConditionsAt(setup, ovenTempC);
    ColumnPoint point;
    point.ovenTempC = ovenTempC;
    point.averageVelocity = velocity;
    // The calculator starts the search at the outlet pressure; so does this.
    point.inletGauge = SolveInletPressureForVelocity(column, velocity, setup.outletAbs);
    point.outletFlow = ComputeOutletFlow(column, point.inletGauge);
    CompleteFromVelocity(column, point);
    return point;
}

}  // namespace

ColumnPoint ComputeColumnPoint(const ColumnSetup& setup, double ovenTempC, double inletGauge) {
    const ColumnConditions column = ConditionsAt(setup, ovenTempC);
    ColumnPoint point;
    point.ovenTempC = ovenTempC;
    point.inletGauge = inletGauge;
    point.outletFlow = ComputeOutletFlow(column, inletGauge);
    point.averageVelocity = ComputeAverageVelocity(column, inletGauge);
    CompleteFromVelocity(column, point);
    return point;
}

ColumnPoint ComputeControlledPoint(const ColumnSetup& setup, const CarrierControl& control,
                                   double ovenTempC) {
    switch (control.mode) {
        case ControlMode::ConstantFlow:
            return PointForFlow(setup, control.setPoint, ovenTempC);
        case ControlMode::ConstantVelocity:
            return PointForVelocity(setup, control.setPoint, ovenTempC);
        case ControlMode::ConstantPressure:
            break;
    }
    return ComputeColumnPoint(setup, ovenTempC, control.setPoint);
}

CarrierControl ControlAtPoint(ControlMode mode, const ColumnPoint& point) {
    switch (mode) {
        case ControlMode::ConstantFlow:
            return {mode, point.outletFlow};
        case ControlMode::ConstantVelocity:
            return {mode, point.averageVelocity};
        case ControlMode::ConstantPressure:
            break;
    }
    return {mode, point.inletGauge};
}

std::optional<double> PhaseRatio(const ColumnSetup& setup) {
    if (setup.filmUm <= 0) {
        return std::nullopt;
    }
    return setup.innerDiameterMm * kMicrometresPerMillimetre / (4 * setup.filmUm);
}

}  // namespace ostrel
