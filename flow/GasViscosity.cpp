/*
 * Evaluates a power law in kelvin, coefficient times temperature to the exponent, then converts
 * micropoise to poise.
 */
#include "GasViscosity.h"

#include <cmath>

#include "Units.h"

namespace ostrel {

double GasViscosity(const CarrierGas& gas, double columnTempC) {
    const double kelvin = columnTempC + kKelvinOffset;
    const double power = std::pow(kelvin, gas.viscosityExponent);
    return power * gas.viscosityCoefficient / kMicropoisePerPoise;
}

}  // namespace ostrel
