#include "CarrierViscosity.h"

#include <cmath>

#include "CarrierGasData.h"
#include "flow/GasViscosity.h"
#include "flow/Units.h"

namespace ostrel {

namespace {

// 1 uPa s = 1e-5 poise.
constexpr double kPoisePerMicroPaS = 1e-5;

}  // namespace

std::optional<double> CarrierViscosityPoise(const CarrierGas& gas, ViscosityLaw law, double tempC) {
    if (law == ViscosityLaw::Calculator) {
        return GasViscosity(gas, tempC);
    }
    const std::optional<ReferenceViscosityLaw> reference = ReferenceViscosityOf(gas);
    if (!reference) {
        return std::nullopt;
    }
    const double reduced = (tempC + kKelvinOffset) / kKelvinOffset;
    const double exponent = reference->xi0 + reference->xi1 * (reduced - 1);
    return reference->referenceMicroPaS * std::pow(reduced, exponent) * kPoisePerMicroPaS;
}

}  // namespace ostrel
