#include "GasViscosity.h"

#include <cmath>

namespace ostrel {

namespace {
constexpr double kKelvinOffset = 273.15;
constexpr double kMicropoisePerPoise = 1000000;
}  // namespace

double GasViscosity(const CarrierGas& gas, double columnTempC) {
    const double kelvin = columnTempC + kKelvinOffset;
    const double power = std::pow(kelvin, gas.viscosityExponent);
    return power * gas.viscosityCoefficient / kMicropoisePerPoise;
}

}  // namespace ostrel
