/*
 * Checks that a formula's text is turned into atom counts, and that molar mass, diffusion volume
 * and the gas diffusion coefficient follow from them. Text that is not a formula of known elements
 * gives an empty result. The diffusion test looks at a plausible range and at the scaling with
 * pressure and temperature.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "peaks/GasDiffusion.h"
#include "peaks/MolecularFormula.h"

namespace ostrel {
namespace {

TEST(MolecularFormulaTest, ReadsFormulasWithMassAndVolume) {
    struct Case {
        const char* text;
        double molarMass;
        double volume;
    };
    // The volumes are written as sums over the atoms: for decane 10 * 15.9 + 22 * 2.31 = 209.82.
    const Case cases[] = {
        {"C10H22", 142.286, 10 * 15.9 + 22 * 2.31},
        {"C6H4Cl2", 147.00, 6 * 15.9 + 4 * 2.31 + 2 * 21.0},
        {"C6H6FN", 111.119, 6 * 15.9 + 6 * 2.31 + 14.7 + 4.54},
        {"CH4", 16.043, 15.9 + 4 * 2.31},
        {"HCCH", 26.038, 2 * 15.9 + 2 * 2.31},  // repeated symbols add up
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const auto formula = ParseMolecularFormula(c.text);
        ASSERT_TRUE(formula);
        EXPECT_NEAR(MolarMassGMol(*formula), c.molarMass, 0.01);
        EXPECT_NEAR(DiffusionVolume(*formula), c.volume, 1e-9);
    }
}

TEST(MolecularFormulaTest, RefusesWhatIsNotAFormulaOfKnownElements) {
    // Counts have a limit that also holds for repeated symbols: C999C999 adds up to 1998 carbon
    // atoms and is refused like C1001. A zero count, a trailing space and brackets are refused
    // too.
    for (const char* text : {"", "c10h22", "C0H4", "C10H22 ", "Xe", "Na2", "C1001", "2C", "C-1",
                             "C999C999", "C6H5(CH3)"}) {
        SCOPED_TRACE(text);
        EXPECT_FALSE(ParseMolecularFormula(text));
    }
}

// Published Fuller estimate for benzene in helium at 1 atm, 298 K: 0.38 cm^2/s (without the
// ring correction this reader leaves out it comes out lower, near 0.33).
TEST(MolecularFormulaTest, GasDiffusionFollowsFullerAndFallsWithPressure) {
    const MolecularFormula decane = *ParseMolecularFormula("C10H22");
    const CarrierDiffusionData helium{4.0026, 2.67};
    // The pressure is in dyn/cm^2, where 1013250 is one atmosphere.
    const double atOneAtm = GasDiffusionCm2S(decane, helium, 298.15, 1013250);
    EXPECT_GT(atOneAtm, 0.15);
    EXPECT_LT(atOneAtm, 0.35);
    // Twice the pressure halves the coefficient, and twice the absolute temperature raises it by
    // 2^1.75, about 3.36.
    EXPECT_NEAR(GasDiffusionCm2S(decane, helium, 298.15, 2 * 1013250), atOneAtm / 2, 1e-15);
    EXPECT_NEAR(GasDiffusionCm2S(decane, helium, 2 * 298.15, 1013250), atOneAtm * std::pow(2, 1.75),
                1e-12);
}

}  // namespace
}  // namespace ostrel
