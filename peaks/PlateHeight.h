#pragma once

namespace ostrel {

// Local conditions of the Golay plate height: velocity cm/s, diffusion coefficients cm^2/s,
// bore diameter and film thickness cm.
struct GolayTerms {
    double velocityCmS = 0;
    double retentionFactor = 0;
    double gasDiffusionCm2S = 0;
    double stationaryDiffusionCm2S = 0;
    double boreDiameterCm = 0;
    double filmCm = 0;
};

// Plate height of an open tubular column (Golay), cm.
double GolayPlateHeight(const GolayTerms& terms);

// The stationary-phase diffusion coefficient is not published with the retention parameters.
// Assumed: the gas-phase coefficient at one atmosphere and the oven temperature times this
// ratio, a typical figure for polysiloxane films.
inline constexpr double kStationaryToGasDiffusionRatio = 1e-4;

}  // namespace ostrel
