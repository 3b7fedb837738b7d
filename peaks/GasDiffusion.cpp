/*
 * Computes a compound's diffusion coefficient in a carrier gas by Fuller's method, split so that
 * the part fixed by the compound and gas can be worked out once and reused across temperatures and
 * pressures.
 */
#include "GasDiffusion.h"

#include <cmath>

#include "flow/Units.h"

namespace ostrel {

double FullerCoefficient(const MolecularFormula& compound, const CarrierDiffusionData& carrier) {
    const double massTerm = std::sqrt(1 / MolarMassGMol(compound) + 1 / carrier.molarMassGMol);
    const double volumes =
        std::cbrt(DiffusionVolume(compound)) + std::cbrt(carrier.diffusionVolume);
    return 1e-3 * massTerm / (volumes * volumes);
}

double GasDiffusionCm2S(double fullerCoefficient, double kelvin, double pressureDyn) {
    return GasDiffusionTimesPressure(fullerCoefficient, kelvin) / pressureDyn;
}

// Leaves pressure out, so one result serves every pressure at the same temperature; the caller
// divides by a non-zero absolute pressure.
double GasDiffusionTimesPressure(double fullerCoefficient, double kelvin) {
    // T^1.75 as T sqrt(T sqrt(T)): two square roots cost a fraction of one pow.
    const double power = kelvin * std::sqrt(kelvin * std::sqrt(kelvin));
    // The atmosphere factor lets that pressure be in dyn/cm^2.
    return fullerCoefficient * power * kStandardAtmosphereDyn;
}

double GasDiffusionCm2S(const MolecularFormula& compound, const CarrierDiffusionData& carrier,
                        double kelvin, double pressureDyn) {
    return GasDiffusionCm2S(FullerCoefficient(compound, carrier), kelvin, pressureDyn);
}

}  // namespace ostrel
