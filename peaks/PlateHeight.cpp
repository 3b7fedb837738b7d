#include "PlateHeight.h"

namespace ostrel {

namespace {

// The shares of the gas and film mass-transfer terms that depend on k alone.
struct MassTransferShares {
    double gas = 0;
    double film = 0;
};

MassTransferShares MassTransferSharesOf(double k) {
    const double onePlusK = 1 + k;
    const double inverseSquare = 1 / (onePlusK * onePlusK);
    return {.gas = (1 + 6 * k + 11 * k * k) / 96 * inverseSquare,
            .film = 2 * k / 3 * inverseSquare};
}

}  // namespace

// The longitudinal and the gas mass-transfer terms hold the ratio Dg / u, in which p cancels.
PlateHeightInPressure GolayPlateHeightInPressure(const GolayColumnTerms& terms) {
    const MassTransferShares shares = MassTransferSharesOf(terms.retentionFactor);
    const double diffusionPerVelocity =
        terms.gasDiffusionTimesPressure / terms.velocityTimesPressure;
    return {.constantCm = 2 * diffusionPerVelocity + shares.gas * terms.boreDiameterCm *
                                                         terms.boreDiameterCm /
                                                         diffusionPerVelocity,
            .timesPressure = shares.film * terms.filmCm * terms.filmCm *
                             terms.velocityTimesPressure / terms.stationaryDiffusionCm2S};
}

}  // namespace ostrel
