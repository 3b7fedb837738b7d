#include <gtest/gtest.h>

#include <cmath>

#include "MeasuredRuns.h"
#include "peaks/CompoundLibrary.h"

namespace ostrel {
namespace {

// ln k measured isothermally on the Rxi-5Sil MS column (film ratio 0.5 um / 0.25 mm, the
// parameters' own) against the K-centric model with the published parameters.
TEST(RetentionFactorTest, MatchesIsothermalMeasurementsOnTheParametersColumn) {
    const auto rows = testing::ReadTable("Leppert2023_isothermal_lnk.csv", ';');
    const auto compounds = *LoadShippedLibrary("Leppert2023");
    const std::vector<std::string>& names = rows.at(0);
    int compared = 0;
    for (std::size_t row = 1; row < rows.size(); ++row) {
        const double tempC = std::stod(rows[row][0]) - 273.15;
        for (std::size_t column = 1; column < rows[row].size(); ++column) {
            if (rows[row][column].empty()) {
                continue;
            }
            const auto compound =
                std::find_if(compounds.begin(), compounds.end(),
                             [&](const Compound& c) { return c.name == names[column]; });
            ASSERT_NE(compound, compounds.end()) << names[column];
            const double lnK = std::log(RetentionFactor(compound->retention, 0.002, tempC));
            EXPECT_NEAR(lnK, std::stod(rows[row][column]), 0.05) << names[column] << " " << tempC;
            ++compared;
        }
    }
    EXPECT_GT(compared, 50);
}

// The film ratio scales k in proportion; at T = Tchar, K0 = 1.
TEST(RetentionFactorTest, ScalesWithTheFilmRatioAndIsOneAtTheCharacteristicTemperature) {
    const RetentionParameters parameters{118.09, 32.24, 112.49, 0.001};
    EXPECT_NEAR(RetentionFactor(parameters, 0.001, 118.09), 1, 1e-14);
    const double atLowerTemp = RetentionFactor(parameters, 0.001, 80);
    EXPECT_GT(atLowerTemp, 1);
    EXPECT_NEAR(RetentionFactor(parameters, 0.004, 80), 4 * atLowerTemp, 1e-12 * atLowerTemp);
}

}  // namespace
}  // namespace ostrel
