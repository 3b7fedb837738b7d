#pragma once

#include <optional>

#include "flow/CarrierGas.h"

namespace ostrel {

// Which viscosity law a simulation uses: the calculator's, so that its figures agree with the
// rest of the program, or the reference law of published simulations.
enum class ViscosityLaw { Calculator, Reference };

// Viscosity in poise at tempC; none when the law has no coefficients for the gas.
std::optional<double> CarrierViscosityPoise(const CarrierGas& gas, ViscosityLaw law, double tempC);

// Either law as ln eta = constant + (exponent + exponentPerKelvin T) (ln T - logReference),
// T in kelvin, eta in poise: the form to evaluate at many temperatures when ln T is at hand
// anyway, with one exponential in place of a power.
struct ViscosityCurve {
    double constant = 0;
    double exponent = 0;
    double exponentPerKelvin = 0;
    double logReference = 0;
};

// None when the law has no coefficients for the gas.
std::optional<ViscosityCurve> ViscosityCurveOf(const CarrierGas& gas, ViscosityLaw law);

double ViscosityPoiseAt(const ViscosityCurve& curve, double kelvin, double logKelvin);

}  // namespace ostrel
