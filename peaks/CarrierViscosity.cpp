/*
 * Evaluates a carrier's viscosity by either law, along two routes. CarrierViscosityPoise goes
 * straight from Celsius to poise; ViscosityCurveOf prepares coefficients once, and
 * ViscosityPoiseAt then uses them for many temperatures. A change to a law has to be made in both
 * routes, or they will disagree.
 */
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
    // The offset doubles as the reference temperature: at 0 C reduced is 1, and the result is the
    // reference viscosity whatever the exponent.
    const double reduced = (tempC + kKelvinOffset) / kKelvinOffset;
    const double exponent = reference->xi0 + reference->xi1 * (reduced - 1);
    return reference->referenceMicroPaS * std::pow(reduced, exponent) * kPoisePerMicroPaS;
}

std::optional<ViscosityCurve> ViscosityCurveOf(const CarrierGas& gas, ViscosityLaw law) {
    if (law == ViscosityLaw::Calculator) {
        // The fields left at 0 reduce the curve to ln eta = constant + exponent * ln T, a plain
        // power of kelvin.
        return ViscosityCurve{.constant = std::log(gas.viscosityCoefficient / kMicropoisePerPoise),
                              .exponent = gas.viscosityExponent};
    }
    const std::optional<ReferenceViscosityLaw> reference = ReferenceViscosityOf(gas);
    if (!reference) {
        return std::nullopt;
    }
    // xi0 + xi1 (T / T0 - 1) with T0 = 273.15 K.
    return ViscosityCurve{.constant = std::log(reference->referenceMicroPaS * kPoisePerMicroPaS),
                          .exponent = reference->xi0 - reference->xi1,
                          .exponentPerKelvin = reference->xi1 / kKelvinOffset,
                          .logReference = std::log(kKelvinOffset)};
}

// logKelvin must be the natural logarithm of the same kelvin; it is not checked here.
double ViscosityPoiseAt(const ViscosityCurve& curve, double kelvin, double logKelvin) {
    return std::exp(curve.constant + (curve.exponent + curve.exponentPerKelvin * kelvin) *
                                         (logKelvin - curve.logReference));
}

}  // namespace ostrel
