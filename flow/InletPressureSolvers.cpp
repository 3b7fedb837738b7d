#include "InletPressureSolvers.h"

#include <cmath>

#include "Units.h"
#include "numerics/BracketedNewton.h"
#include "numerics/CappedSecant.h"

// Every expression keeps the association written here: the displayed digits depend on it.
namespace ostrel {

// The secant iteration runs in gauge pressure: its unevaluated start (0, -target) is a velocity
// of 0 with the inlet at the ambient pressure, as it is when the outlet is there too.
double SolveInletGaugeForVelocity(const ColumnFlowLaw& law, double targetVelocity,
                                  double startGaugeDyn) {
    if (law.outletAbsDyn == 0) {
        return targetVelocity / (law.radius * 3 * law.radius) * law.velocityDivisor -
               law.ambientDyn;
    }
    // The velocity is 0 exactly where the inlet equals the outlet; the velocity law is 0/0
    // there, so the iteration could only land on NaN.
    if (targetVelocity == 0) {
        return law.outletAbsDyn - law.ambientDyn;
    }
    return FindRootByCappedSecant(
        targetVelocity, startGaugeDyn, kMaxVelocityEvaluations, [&](double inletGaugeDyn) {
            return ComputeAverageVelocity(law, inletGaugeDyn) - targetVelocity;
        });
}

// The average velocity is c g(pi) with g = (pi^2 - po^2)^2 / (pi^3 - po^3), rising from 0 at po
// and close to pi far above it, so the root lies between po and c^-1 u + 2 po.
double SolveInletAbsForVelocity(const ColumnFlowLaw& law, double targetVelocity) {
    const double target = targetVelocity / law.velocityFactor;
    const double po = law.outletAbsDyn;
    if (po == 0) {
        return targetVelocity / (law.radius * 3 * law.radius) * law.velocityDivisor;
    }
    struct ValueAndSlope {
        double value;
        double slope;
    };
    return FindRootByBracketedNewton(po, target + 2 * po, [&](double x) {
        const double square = x * x - po * po;
        const double cube = x * x * x - po * po * po;
        return ValueAndSlope{square * square / cube - target,
                             (4 * x * square * cube - 3 * x * x * square * square) / (cube * cube)};
    });
}

double SolveInletAbsForFlow(const ColumnFlowLaw& law, double targetFlow) {
    const double outletAbs = law.outletAbsDyn;
    const double lengthCm = law.lengthCm;
    const double viscosity = law.viscosityPoise;
    const double kelvin = law.kelvin;
    const double q = law.boreTerm;
    double inletAbsSquared = 0;
    if (outletAbs == 0) {
        inletAbsSquared = (targetFlow * kStandardAtmosphereDyn) /
                          (q / ((viscosity * 16) * lengthCm)) / (kReferenceTemperatureK / kelvin);
    } else {
        inletAbsSquared =
            (targetFlow * 16 * viscosity * lengthCm * kStandardAtmosphereDyn * kelvin) /
                (q * kReferenceTemperatureK) +
            outletAbs * outletAbs;
    }
    return std::sqrt(inletAbsSquared);
}

double SolveInletPressureForFlow(const ColumnConditions& column, double targetFlow) {
    return SolveInletAbsForFlow(MakeColumnFlowLaw(column), targetFlow) - column.ambientDyn;
}

double SolveInletPressureForVelocity(const ColumnConditions& column, double targetVelocity,
                                     double startGaugeDyn) {
    // The viscosity and the outlet's powers stay the same for every point the iteration tries.
    return SolveInletGaugeForVelocity(MakeColumnFlowLaw(column), targetVelocity, startGaugeDyn);
}

}  // namespace ostrel
