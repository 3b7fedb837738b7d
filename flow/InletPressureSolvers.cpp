#include "InletPressureSolvers.h"

#include <cmath>

#include "CappedSecant.h"
#include "FlowEquations.h"
#include "GasViscosity.h"
#include "PressureUnit.h"

// Every expression keeps the association written here: the displayed digits depend on it.
namespace ostrel {

namespace {

constexpr double kKelvinOffset = 273.15;
constexpr double kReferenceTemperatureK = 298.15;

double SolveVacuumInletForVelocity(double targetVelocity, double columnTempC, double lengthCm,
                                   double innerDiameterMm, double filmUm, const CarrierGas& gas) {
    const double radius = ColumnRadius(innerDiameterMm, filmUm);
    const double viscosity = GasViscosity(gas, columnTempC);
    return targetVelocity / (radius * 3 * radius) * ((viscosity * 32) * lengthCm) -
           kStandardAtmosphereDyn;
}

}  // namespace

double SolveInletPressureForFlow(double targetFlow, double outletAbs, double columnTempC,
                                 double lengthCm, double innerDiameterMm, double filmUm,
                                 const CarrierGas& gas) {
    const double radius = ColumnRadius(innerDiameterMm, filmUm);
    const double viscosity = GasViscosity(gas, columnTempC);
    const double kelvin = columnTempC + kKelvinOffset;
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

double SolveInletPressureForVelocity(double targetVelocity, double startGauge, double outletAbs,
                                     double columnTempC, double lengthCm, double innerDiameterMm,
                                     double filmUm, const CarrierGas& gas) {
    if (outletAbs == 0) {
        return SolveVacuumInletForVelocity(targetVelocity, columnTempC, lengthCm, innerDiameterMm,
                                           filmUm, gas);
    }
    // The velocity is 0 exactly where the inlet equals the outlet; the velocity law is 0/0
    // there, so the iteration could only land on NaN.
    if (targetVelocity == 0) {
        return outletAbs - kStandardAtmosphereDyn;
    }
    return FindRootByCappedSecant(
        targetVelocity, startGauge, kMaxVelocityEvaluations, [&](double inletGauge) {
            return ComputeAverageVelocity(inletGauge, outletAbs, columnTempC, lengthCm,
                                          innerDiameterMm, filmUm, gas) -
                   targetVelocity;
        });
}

}  // namespace ostrel
