/*
 * Pins the carrier gas table and the viscosity computed from its records. The table tests fix ids
 * and optimum velocity ranges by position, which matters because the viscosity cases below pick a
 * gas by position alone. A parameterised suite then compares each gas at seven column temperatures
 * in micropoise, and single tests cover finer reference points, a default record and temperatures
 * at or below absolute zero.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "flow/CarrierGasTable.h"
#include "flow/GasViscosity.h"

namespace ostrel {
namespace {

TEST(CarrierGasTableTest, HoldsTheFourGasesInListOrder) {
    ASSERT_EQ(CarrierGasTable::Count(), 4);
    const int expectedIds[] = {111, 112, 113, 114};
    const double expectedRanges[][2] = {{16, 38}, {21, 62}, {5, 21}, {5, 18}};
    for (int position = 0; position < CarrierGasTable::Count(); ++position) {
        const CarrierGas& gas = CarrierGasTable::Entry(position);
        EXPECT_EQ(gas.nameId, expectedIds[position]);
        EXPECT_EQ(gas.optimumVelocityMin, expectedRanges[position][0]);
        EXPECT_EQ(gas.optimumVelocityMax, expectedRanges[position][1]);
    }
}

TEST(CarrierGasTableTest, PositionsOutsideTheTableAreNotContained) {
    EXPECT_FALSE(CarrierGasTable::Contains(-1));
    EXPECT_TRUE(CarrierGasTable::Contains(0));
    EXPECT_TRUE(CarrierGasTable::Contains(3));
    EXPECT_FALSE(CarrierGasTable::Contains(4));
}

struct ViscosityCase {
    int position;
    double columnTempC;
    double micropoise;  // four significant digits
};

void PrintTo(const ViscosityCase& c, std::ostream* out) {
    // Indexed by position, so the order has to match the table; googletest calls this function to
    // describe a failing case.
    const char* const gases[] = {"helium", "hydrogen", "nitrogen", "argon or methane"};
    *out << gases[c.position] << " at " << c.columnTempC << " C";
}

class GasViscosityTableTest : public ::testing::TestWithParam<ViscosityCase> {};

TEST_P(GasViscosityTableTest, MatchesToFourSignificantDigits) {
    const ViscosityCase& c = GetParam();
    // Half a unit in the fourth significant digit: 159.8 has a log10 of about 2.2, so the digit is
    // worth 10^(2-3) = 0.1 and the tolerance is 0.05; for 72.45 it is 0.005.
    const double halfLastDigit = 0.5 * std::pow(10.0, std::floor(std::log10(c.micropoise)) - 3);
    const double micropoise =
        GasViscosity(CarrierGasTable::Entry(c.position), c.columnTempC) * 1000000;
    EXPECT_NEAR(micropoise, c.micropoise, halfLastDigit);
}

std::vector<ViscosityCase> ViscosityCases() {
    const double temperatures[] = {-50, 0, 25, 100, 200, 300, 450};
    // One row for each gas in table position order, one column for each entry of temperatures.
    const double table[4][7] = {
        {159.8, 183.4, 194.7, 226.7, 266.5, 303.6, 355.6},
        {72.45, 83.16, 88.28, 102.9, 121.0, 137.9, 161.6},
        {145.3, 167.4, 178.1, 208.4, 246.2, 281.7, 331.7},
        {179.3, 210.0, 224.8, 267.8, 322.3, 374.3, 448.7},
    };
    std::vector<ViscosityCase> cases;
    for (int gas = 0; gas < 4; ++gas) {
        for (int t = 0; t < 7; ++t) {
            cases.push_back({gas, temperatures[t], table[gas][t]});
        }
    }
    return cases;
}

INSTANTIATE_TEST_SUITE_P(AllGases, GasViscosityTableTest, ::testing::ValuesIn(ViscosityCases()));

TEST(GasViscosityTest, ReferencePointsInPoise) {
    EXPECT_NEAR(GasViscosity(CarrierGasTable::Entry(0), 25), 1.9466e-4, 0.00005e-4);
    EXPECT_NEAR(GasViscosity(CarrierGasTable::Entry(1), 0), 83.165e-6, 0.0005e-6);
}

TEST(GasViscosityTest, DefaultRecordHasNoViscosity) {
    const CarrierGas empty;
    EXPECT_EQ(GasViscosity(empty, 25), 0);
    EXPECT_EQ(GasViscosity(empty, 450), 0);
}

TEST(GasViscosityTest, AtAndBelowAbsoluteZero) {
    const CarrierGas& helium = CarrierGasTable::Entry(0);
    // 0 K gives exactly 0, while a negative absolute temperature is not clamped and comes back as
    // NaN.
    EXPECT_EQ(GasViscosity(helium, -273.15), 0);
    EXPECT_TRUE(std::isnan(GasViscosity(helium, -300)));
}

}  // namespace
}  // namespace ostrel
