/*
 * Looks up a gas's constants by its name id alone, not by its coefficients. Both functions know
 * the same three ids and return an empty optional for others, so callers must check before use.
 */
#include "CarrierGasData.h"

namespace ostrel {

namespace {

// String ids of the built-in gases' names identify them.
constexpr int kHeliumNameId = 111;
constexpr int kHydrogenNameId = 112;
constexpr int kNitrogenNameId = 113;

}  // namespace

// The values fill the struct by position: molar mass, then diffusion volume.
std::optional<CarrierDiffusionData> DiffusionDataOf(const CarrierGas& gas) {
    switch (gas.nameId) {
        case kHeliumNameId:
            return CarrierDiffusionData{4.0026, 2.67};
        case kHydrogenNameId:
            return CarrierDiffusionData{2.016, 6.12};
        case kNitrogenNameId:
            return CarrierDiffusionData{28.014, 18.5};
        default:
            return std::nullopt;
    }
}

// At 273.15 K the law's power is 1, so helium's viscosity there is 18.63 uPa s.
std::optional<ReferenceViscosityLaw> ReferenceViscosityOf(const CarrierGas& gas) {
    switch (gas.nameId) {
        case kHeliumNameId:
            return ReferenceViscosityLaw{18.63, 0.6958, -0.0071};
        case kHydrogenNameId:
            return ReferenceViscosityLaw{8.382, 0.6892, 0.005};
        case kNitrogenNameId:
            return ReferenceViscosityLaw{16.62, 0.7665, -0.0378};
        default:
            return std::nullopt;
    }
}

}  // namespace ostrel
