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
            .outletAbsDyn = setup.outletAbsDyn,
            .gas = setup.gas};
}

void CompleteFromVelocity(const ColumnConditions& column, ColumnPoint& point) {
    point.holdupTimeMin = ComputeHoldupTime(column, point.averageVelocityCmS);
    point.inletFlowMlMin = ComputeInletFlow(column, point.inletGaugeDyn);
}

ColumnPoint PointForFlow(const ColumnSetup& setup, double flow, double ovenTempC) {
    const ColumnConditions column = ConditionsAt(setup, ovenTempC);
    ColumnPoint point;
    point.ovenTempC = ovenTempC;
    point.outletFlowMlMin = flow;
    point.inletGaugeDyn = SolveInletPressureForFlow(column, flow);
    point.averageVelocityCmS = ComputeAverageVelocity(column, point.inletGaugeDyn);
    CompleteFromVelocity(column, point);
    return point;
}

ColumnPoint PointForVelocity(const ColumnSetup& setup, double velocity, double ovenTempC) {
    const ColumnConditions column = ConditionsAt(setup, ovenTempC);
    ColumnPoint point;
    point.ovenTempC = ovenTempC;
    point.averageVelocityCmS = velocity;
    // The calculator starts the search at the outlet pressure; so does this.
    point.inletGaugeDyn = SolveInletPressureForVelocity(column, velocity, setup.outletAbsDyn);
    point.outletFlowMlMin = ComputeOutletFlow(column, point.inletGaugeDyn);
    CompleteFromVelocity(column, point);
    return point;
}

}  // namespace

ColumnPoint ComputeColumnPoint(const ColumnSetup& setup, double ovenTempC, double inletGauge) {
    const ColumnConditions column = ConditionsAt(setup, ovenTempC);
    ColumnPoint point;
    point.ovenTempC = ovenTempC;
    point.inletGaugeDyn = inletGauge;
    point.outletFlowMlMin = ComputeOutletFlow(column, inletGauge);
    point.averageVelocityCmS = ComputeAverageVelocity(column, inletGauge);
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
            return {mode, point.outletFlowMlMin};
        case ControlMode::ConstantVelocity:
            return {mode, point.averageVelocityCmS};
        case ControlMode::ConstantPressure:
            break;
    }
    return {mode, point.inletGaugeDyn};
}

std::optional<double> PhaseRatio(const ColumnSetup& setup) {
    if (setup.filmUm <= 0) {
        return std::nullopt;
    }
    return setup.innerDiameterMm * kMicrometresPerMillimetre / (4 * setup.filmUm);
}

}  // namespace ostrel
