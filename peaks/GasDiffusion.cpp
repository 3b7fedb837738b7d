#include "GasDiffusion.h"

#include <cmath>

#include "flow/Units.h"

namespace ostrel {

double GasDiffusionCm2S(const MolecularFormula& compound, const CarrierDiffusionData& carrier,
                        double kelvin, double pressureDyn) {
    const double massTerm = std::sqrt(1 / MolarMassGMol(compound) + 1 / carrier.molarMassGMol);
    const double volumes =
        std::cbrt(DiffusionVolume(compound)) + std::cbrt(carrier.diffusionVolume);
    const double pressureAtm = pressureDyn / kStandardAtmosphereDyn;
    return 1e-3 * std::pow(kelvin, 1.75) * massTerm / (pressureAtm * volumes * volumes);
}

}  // namespace ostrel
