#pragma once

#include <optional>

#include "flow/CarrierGas.h"

namespace ostrel {

// Which viscosity law a simulation uses: the calculator's, so that its figures agree with the
// rest of the program, or the reference law of published simulations.
enum class ViscosityLaw { Calculator, Reference };

// Viscosity in poise at tempC; none when the law has no coefficients for the gas.
std::optional<double> CarrierViscosityPoise(const CarrierGas& gas, ViscosityLaw law, double tempC);

}  // namespace ostrel
