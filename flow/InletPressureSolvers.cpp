#include "InletPressureSolvers.h"

#include <cmath>

#include "FlowEquations.h"
#include "GasViscosity.h"
#include "Units.h"
#include "numerics/CappedSecant.h"

// Every expression keeps the association written here: the displayed digits depend on it.
namespace ostrel {

namespace {

double SolveVacuumInletForVelocity(const ColumnConditions& column, double targetVelocity) {
    const double radius = ColumnRadius(column.innerDiameterMm, column.filmUm);
    const double viscosity = GasViscosity(column.gas, column.columnTempC);
    return targetVelocity / (radius * 3 * radius) * ((viscosity * 32) * column.lengthCm) -
           kStandardAtmosphereDyn;
}

}  // namespace

double SolveInletPressureForFlow(const ColumnConditions& column, double targetFlow) {
    const double outletAbs = column.outletAbsDyn;
    const double lengthCm = column.lengthCm;
    const double radius = ColumnRadius(column.innerDiameterMm, column.filmUm);
    const double viscosity = GasViscosity(column.gas, column.columnTempC);
    const double kelvin = column.columnTempC + kKelvinOffset;
    const double q = std::pow(radius, 4) * kSixtyPi;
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
    return std::sqrt(inletAbsSquared) - kStandardAtmosphereDyn;
}

double SolveInletPressureForVelocity(const ColumnConditions& column, double targetVelocity,
                                     double startGaugeDyn) {
    const double outletAbs = column.outletAbsDyn;
    if (outletAbs == 0) {
        return SolveVacuumInletForVelocity(column, targetVelocity);
    }
    // The velocity is 0 exactly where the inlet equals the outlet; the velocity law is 0/0
    // there, so the iteration could only land on NaN.
    if (targetVelocity == 0) {
        return outletAbs - kStandardAtmosphereDyn;
    }
    // The viscosity and the outlet's powers stay the same for every point the iteration tries.
    const ColumnFlowLaw law = MakeColumnFlowLaw(column);
    return FindRootByCappedSecant(
        targetVelocity, startGaugeDyn, kMaxVelocityEvaluations, [&](double inletGaugeDyn) {
            return ComputeAverageVelocity(law, inletGaugeDyn) - targetVelocity;
        });
}

}  // namespace ostrel
