/*
 * Adds the three Golay contributions to peak broadening into one plate height in cm.
 */
#include "PlateHeight.h"

namespace ostrel {

double GolayPlateHeight(const GolayTerms& terms) {
    const double k = terms.retentionFactor;
    const double u = terms.velocityCmS;
    const double onePlusK = 1 + k;
    // Velocity divides here but multiplies the two terms below, so the sum has a minimum at some
    // velocity. It must be nonzero.
    const double longitudinal = 2 * terms.gasDiffusionCm2S / u;
    const double gasMassTransfer = (1 + 6 * k + 11 * k * k) / (96 * onePlusK * onePlusK) *
                                   terms.boreDiameterCm * terms.boreDiameterCm * u /
                                   terms.gasDiffusionCm2S;
    const double filmMassTransfer = 2 * k / (3 * onePlusK * onePlusK) * terms.filmCm *
                                    terms.filmCm * u / terms.stationaryDiffusionCm2S;
    return longitudinal + gasMassTransfer + filmMassTransfer;
}

}  // namespace ostrel
