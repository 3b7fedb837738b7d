#include "ColumnPoint.h"

#include "flow/FlowEquations.h"
#include "flow/InletPressureSolvers.h"

// The only place where the method tools call the flow model: arguments go exactly as the
// calculator passes them, so equal inputs give equal figures to the last bit.
namespace ostrel {

namespace {

constexpr double kCentimetresPerMetre = 100;
constexpr double kMicrometresPerMillimetre = 1000;

double LengthCm(const ColumnSetup& setup) {
    return setup.lengthM * kCentimetresPerMetre;
}

void CompleteFromVelocity(const ColumnSetup& setup, ColumnPoint& point) {
    point.holdupTime = ComputeHoldupTime(setup.lengthM, point.averageVelocity);
    point.inletFlow =
        ComputeInletFlow(point.inletGauge, setup.outletAbs, setup.inletTempC, point.ovenTempC,
                         LengthCm(setup), setup.innerDiameterMm, setup.filmUm, setup.gas);
}

ColumnPoint PointForFlow(const ColumnSetup& setup, double flow, double ovenTempC) {
    ColumnPoint point;
    point.ovenTempC = ovenTempC;
    point.outletFlow = flow;
    point.inletGauge = SolveInletPressureForFlow(flow, setup.outletAbs, ovenTempC, LengthCm(setup),
                                                 setup.innerDiameterMm, setup.filmUm, setup.gas);
    point.averageVelocity =
        ComputeAverageVelocity(point.inletGauge, setup.outletAbs, ovenTempC, LengthCm(setup),
                               setup.innerDiameterMm, setup.filmUm, setup.gas);
    CompleteFromVelocity(setup, point);
    return point;
}

ColumnPoint PointForVelocity(const ColumnSetup& setup, double velocity, double ovenTempC) {
    ColumnPoint point;
    point.ovenTempC = ovenTempC;
    point.averageVelocity = velocity;
    // The calculator starts the search at the outlet pressure; so does this.
    point.inletGauge = SolveInletPressureForVelocity(
        velocity, setup.outletAbs, setup.outletAbs, ovenTempC, LengthCm(setup),
        setup.innerDiameterMm, setup.filmUm, setup.gas);
    point.outletFlow =
        ComputeOutletFlow(point.inletGauge, setup.outletAbs, ovenTempC, LengthCm(setup),
                          setup.innerDiameterMm, setup.filmUm, setup.gas);
    CompleteFromVelocity(setup, point);
    return point;
}

}  // namespace

ColumnPoint ComputeColumnPoint(const ColumnSetup& setup, double ovenTempC, double inletGauge) {
    ColumnPoint point;
    point.ovenTempC = ovenTempC;
    point.inletGauge = inletGauge;
    point.outletFlow = ComputeOutletFlow(inletGauge, setup.outletAbs, ovenTempC, LengthCm(setup),
                                         setup.innerDiameterMm, setup.filmUm, setup.gas);
    point.averageVelocity =
        ComputeAverageVelocity(inletGauge, setup.outletAbs, ovenTempC, LengthCm(setup),
                               setup.innerDiameterMm, setup.filmUm, setup.gas);
    CompleteFromVelocity(setup, point);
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
