#include "FlowEquations.h"

#include <cmath>

#include "GasViscosity.h"
#include "Units.h"

// Every expression keeps the association written here: the displayed digits depend on it.
namespace ostrel {

namespace {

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

double ComputeOutletFlow(const ColumnConditions& column, double inletGaugeDyn) {
    const double inletAbs = inletGaugeDyn + kStandardAtmosphereDyn;
    const double outletAbs = column.outletAbsDyn;
    const double radius = ColumnRadius(column.innerDiameterMm, column.filmUm);
    const double viscosity = GasViscosity(column.gas, column.columnTempC);
    const double kelvin = column.columnTempC + kKelvinOffset;
    const double conductance = FlowConductance(radius, viscosity, column.lengthCm);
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

double ComputeAverageVelocity(const ColumnConditions& column, double inletGaugeDyn) {
    const double inletAbs = inletGaugeDyn + kStandardAtmosphereDyn;
    const double outletAbs = column.outletAbsDyn;
    const double radius = ColumnRadius(column.innerDiameterMm, column.filmUm);
    const double viscosity = GasViscosity(column.gas, column.columnTempC);
    const double b = (viscosity * 32) * column.lengthCm;
    if (outletAbs == 0) {
        return (inletAbs * 3 * radius * radius) / b;
    }
    const double a = (radius * 3 * radius) / b;
    return (std::pow(inletAbs * inletAbs - outletAbs * outletAbs, 2) * a) /
           (std::pow(inletAbs, 3) - std::pow(outletAbs, 3));
}

double ComputeInletFlow(const ColumnConditions& column, double inletGaugeDyn) {
    const double inletAbs = inletGaugeDyn + kStandardAtmosphereDyn;
    const double inletKelvin = column.inletTempC + kKelvinOffset;
    const double outletFlow = ComputeOutletFlow(column, inletGaugeDyn);
    return (kStandardAtmosphereDyn / inletAbs) * outletFlow *
           (inletKelvin / kReferenceTemperatureK);
}

double ComputeHoldupTime(const ColumnConditions& column, double averageVelocity) {
    return column.lengthCm / averageVelocity / kSecondsPerMinute;
}

}  // namespace ostrel
