#pragma once

#include <optional>

#include "flow/CarrierGas.h"

namespace ostrel {

// What peaks need of a carrier gas beyond the calculator's viscosity law.
struct CarrierDiffusionData {
    double molarMassGMol = 0;
    double diffusionVolume = 0;  // Fuller, cm^3/mol
};

// The viscosity law of published simulations (Blumberg 2010):
// eta = referenceMicroPaS * (T/273.15)^(xi0 + xi1 (T - 273.15)/273.15), T in kelvin.
struct ReferenceViscosityLaw {
    double referenceMicroPaS = 0;
    double xi0 = 0;
    double xi1 = 0;
};

// Helium, hydrogen and nitrogen have both; the calculator's fourth gas stands for argon or
// methane, which differ too much to pick one: it has neither.
std::optional<CarrierDiffusionData> DiffusionDataOf(const CarrierGas& gas);

std::optional<ReferenceViscosityLaw> ReferenceViscosityOf(const CarrierGas& gas);

}  // namespace ostrel
