#include "FlowEquations.h"

#include <cmath>

#include "GasViscosity.h"
#include "PressureUnit.h"

// Every expression keeps the association written here: the displayed digits depend on it.
namespace ostrel {

namespace {

constexpr double kKelvinOffset = 273.15;
constexpr double kReferenceTemperatureK = 298.15;
constexpr double kMicrometresPerMillimetre = 1000;
constexpr double kMicrometresPerCentimetre = 10000;
constexpr double kCentimetresPerMetre = 100;
constexpr double kSecondsPerMinute = 60;

// (r^4 * 60 pi) / (16 eta L): the outlet flow per unit of (pi^2 - po^2) / po before rescaling.
double FlowConductance(double radius, double viscosity, double lengthCm) {
    return (std::pow(radius, 4) * kSixtyPi) / ((viscosity * 16) * lengthCm);
}

}  // namespace

double ColumnRadius(double innerDiameterMm, double filmUm) {
    double freeBoreUm = innerDiameterMm * kMicrometresPerMillimetre - filmUm * 2;
    if (freeBoreUm < 0) {
        freeBoreUm = 0;
    }
    return freeBoreUm / kMicrometresPerCentimetre * 0.5;
}

double ComputeOutletFlow(double inletGauge, double outletAbs, double columnTempC, double lengthCm,
                         double innerDiameterMm, double filmUm, const CarrierGas& gas) {
    const double inletAbs = inletGauge + kStandardAtmosphereDyn;
    const double radius = ColumnRadius(innerDiameterMm, filmUm);
    const double viscosity = GasViscosity(gas, columnTempC);
    const double kelvin = columnTempC + kKelvinOffset;
    const double conductance = FlowConductance(radius, viscosity, lengthCm);
    if (outletAbs == 0) {
        const double x = std::pow(inletAbs, 2) / kStandardAtmosphereDyn;
        return x * conductance * (kReferenceTemperatureK / kelvin);
    }
    const double u = (std::pow(inletAbs, 2) - std::pow(outletAbs, 2)) / outletAbs;
    // No reverse flow when the inlet is below the outlet.
    if (u < 0) {
        return 0;
    }
    return u * conductance * (outletAbs / kStandardAtmosphereDyn) *
           (kReferenceTemperatureK / kelvin);
}

double ComputeAverageVelocity(double inletGauge, double outletAbs, double columnTempC,
                              double lengthCm, double innerDiameterMm, double filmUm,
                              const CarrierGas& gas) {
    const double inletAbs = inletGauge + kStandardAtmosphereDyn;
    const double radius = ColumnRadius(innerDiameterMm, filmUm);
    const double viscosity = GasViscosity(gas, columnTempC);
    const double b = (viscosity * 32) * lengthCm;
    if (outletAbs == 0) {
        return (inletAbs * 3 * radius * radius) / b;
    }
    const double a = (radius * 3 * radius) / b;
    return (std::pow(inletAbs * inletAbs - outletAbs * outletAbs, 2) * a) /
           (std::pow(inletAbs, 3) - std::pow(outletAbs, 3));
}

double ComputeInletFlow(double inletGauge, double outletAbs, double inletTempC, double columnTempC,
                        double lengthCm, double innerDiameterMm, double filmUm,
                        const CarrierGas& gas) {
    const double inletAbs = inletGauge + kStandardAtmosphereDyn;
    const double inletKelvin = inletTempC + kKelvinOffset;
    const double outletFlow = ComputeOutletFlow(inletGauge, outletAbs, columnTempC, lengthCm,
                                                innerDiameterMm, filmUm, gas);
    return (kStandardAtmosphereDyn / inletAbs) * outletFlow *
           (inletKelvin / kReferenceTemperatureK);
}

double ComputeHoldupTime(double lengthM, double velocity) {
    return (lengthM * kCentimetresPerMetre) / velocity / kSecondsPerMinute;
}

}  // namespace ostrel
