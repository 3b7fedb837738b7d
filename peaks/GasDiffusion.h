#pragma once

#include "CarrierGasData.h"
#include "MolecularFormula.h"

namespace ostrel {

// The part of the Fuller-Ensley-Giddings (1969) correlation that depends on the compound and the
// carrier alone: D = coefficient * T^1.75 / p, T in kelvin, p in atmospheres, D in cm^2/s.
double FullerCoefficient(const MolecularFormula& compound, const CarrierDiffusionData& carrier);

// Binary gas diffusion coefficient, cm^2/s, at kelvin and pressureDyn (absolute).
double GasDiffusionCm2S(double fullerCoefficient, double kelvin, double pressureDyn);

// The same times the pressure, cm^2/s dyn/cm^2: what holds at every pressure at kelvin.
double GasDiffusionTimesPressure(double fullerCoefficient, double kelvin);

double GasDiffusionCm2S(const MolecularFormula& compound, const CarrierDiffusionData& carrier,
                        double kelvin, double pressureDyn);

}  // namespace ostrel
