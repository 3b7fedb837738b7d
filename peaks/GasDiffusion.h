#pragma once

#include "CarrierGasData.h"
#include "MolecularFormula.h"

namespace ostrel {

// Binary gas diffusion coefficient of a compound in the carrier, cm^2/s, by the
// Fuller-Schettler-Giddings correlation at kelvin and pressureDyn (absolute).
double GasDiffusionCm2S(const MolecularFormula& compound, const CarrierDiffusionData& carrier,
                        double kelvin, double pressureDyn);

}  // namespace ostrel
