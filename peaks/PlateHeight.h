#pragma once

namespace ostrel {

// The conditions of the plate height of an open tubular column (Golay) along it at one moment:
// diffusion coefficients cm^2/s, bore diameter and film thickness cm. The carrier velocity
// and the gas-phase diffusion coefficient are both inverse to the local pressure p: u = u1 / p
// and Dg = Dg1 / p, with u1 in cm/s dyn/cm^2 and Dg1 in cm^2/s dyn/cm^2.
struct GolayColumnTerms {
    double velocityTimesPressure = 0;
    double retentionFactor = 0;
    double gasDiffusionTimesPressure = 0;
    double stationaryDiffusionCm2S = 0;
    double boreDiameterCm = 0;
    double filmCm = 0;
};

// The plate height along the column at one moment: only the film's term depends on the local
// pressure, H(p) = constantCm + timesPressure / p.
struct PlateHeightInPressure {
    double constantCm = 0;
    double timesPressure = 0;  // cm dyn/cm^2
};

PlateHeightInPressure GolayPlateHeightInPressure(const GolayColumnTerms& terms);

// The stationary-phase diffusion coefficient is not published with the retention parameters.
// Assumed: the gas-phase coefficient at one atmosphere and the oven temperature times this
// ratio, a typical figure for polysiloxane films.
inline constexpr double kStationaryToGasDiffusionRatio = 1e-4;

}  // namespace ostrel
