#include "PlateHeight.h"

namespace ostrel {

namespace {

// The Golay equation's coefficients of the gas and film mass-transfer terms.
constexpr double kGasTransferShare = 1.0 / 96;
constexpr double kFilmTransferShare = 2.0 / 3;

}  // namespace

// With a = Dg / u, in which p cancels:
// H = 2 a + (1 + 6k + 11k^2) / (96 (1 + k)^2) d^2 / a + 2k / (3 (1 + k)^2) df^2 u / Ds.
// The divisions do not wait on each other.
PlateHeightInPressure GolayPlateHeightInPressure(const GolayColumnTerms& terms) {
    const double k = terms.retentionFactor;
    const double u1 = terms.velocityTimesPressure;
    const double dg1 = terms.gasDiffusionTimesPressure;
    const double inverseSquare = 1 / ((1 + k) * (1 + k));
    const double gasShare = kGasTransferShare * (1 + 6 * k + 11 * k * k) * inverseSquare;
    const double filmShare = kFilmTransferShare * k * inverseSquare;
    const double bore = terms.boreDiameterCm;
    const double film = terms.filmCm;
    return {.constantCm = 2 * (dg1 / u1) + gasShare * bore * bore * (u1 / dg1),
            .timesPressure = filmShare * film * film * (u1 / terms.stationaryDiffusionCm2S)};
}

}  // namespace ostrel
