#include <gtest/gtest.h>

#include "peaks/PlateHeight.h"

namespace ostrel {
namespace {

// The Golay equation as it is printed: H = 2 Dg / u + f(k) d^2 u / Dg + g(k) df^2 u / Ds.
double TextbookGolay(double u, double k, double gasDiffusion, double stationaryDiffusion,
                     double bore, double film) {
    const double onePlusK = 1 + k;
    return 2 * gasDiffusion / u +
           (1 + 6 * k + 11 * k * k) / (96 * onePlusK * onePlusK) * bore * bore * u / gasDiffusion +
           2 * k / (3 * onePlusK * onePlusK) * film * film * u / stationaryDiffusion;
}

// Taken apart by its dependence on the local pressure, the plate height is the printed one at
// every pressure along the column: hydrogen near 1 bar on a narrow thin-film column, helium on
// a thick film, an unretained and a strongly retained compound, to a vacuum outlet's low end.
TEST(PlateHeightTest, PressureFormIsTheGolayEquationAtEveryLocalPressure) {
    struct Case {
        double velocityTimesPressure;
        double k;
        double gasDiffusionTimesPressure;
        double bore;
        double film;
    };
    const Case cases[] = {{4.0e7, 0.0, 1.2e6, 0.0104, 1.04e-5},
                          {4.0e7, 2.5, 1.2e6, 0.0104, 1.04e-5},
                          {2.5e7, 3000, 0.35e6, 0.025, 1e-4},
                          {6.0e8, 0.7, 0.6e6, 0.053, 5e-4}};
    const double stationaryDiffusion = 3e-5;
    for (const Case& c : cases) {
        const PlateHeightInPressure height =
            GolayPlateHeightInPressure({.velocityTimesPressure = c.velocityTimesPressure,
                                        .retentionFactor = c.k,
                                        .gasDiffusionTimesPressure = c.gasDiffusionTimesPressure,
                                        .stationaryDiffusionCm2S = stationaryDiffusion,
                                        .boreDiameterCm = c.bore,
                                        .filmCm = c.film});
        for (const double pressure : {4.1e6, 1.013e6, 2e4, 10.0}) {
            const double expected = TextbookGolay(c.velocityTimesPressure / pressure, c.k,
                                                  c.gasDiffusionTimesPressure / pressure,
                                                  stationaryDiffusion, c.bore, c.film);
            EXPECT_NEAR((height.constantCm + height.timesPressure / pressure) / expected, 1, 1e-14)
                << "k " << c.k << " at " << pressure << " dyn/cm2";
        }
    }
}

}  // namespace
}  // namespace ostrel
