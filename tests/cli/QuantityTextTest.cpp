/*
 * Checks the parsers that turn what a user types into numbers: quantities with units, pressures,
 * gas names and oven programs. The parsers return an empty optional for text they refuse, so each
 * group pairs accepted spellings with near misses.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "cli/GasName.h"
#include "cli/ProgramText.h"
#include "cli/QuantityText.h"

namespace ostrel::cli {
namespace {

TEST(QuantityTextTest, ValuesWithTheirUnitsAsUsersWriteThem) {
    const struct {
        // A plain function pointer lets one table cover parsers that share this signature;
        // ParsePressure takes a unit as well and has its own test.
        std::optional<double> (*parse)(const std::string&);
        std::string text;
        double expected;
    } cases[] = {
        {ParseLength, "30m", 30},        {ParseLength, "30", 30},
        {ParseLength, "3000cm", 30},     {ParseLength, "30 m", 30},
        {ParseDiameter, "0.25mm", 0.25}, {ParseDiameter, "250um", 0.25},
        {ParseFilm, "0.25um", 0.25},     {ParseFilm, "0.25µm", 0.25},
        {ParseFilm, "250nm", 0.25},      {ParseTemperature, "40C", 40},
        {ParseTemperature, "-20C", -20}, {ParseTemperature, "313.15K", 40},
        {ParseFlow, "1.2mL/min", 1.2},   {ParseFlow, "1.2ml/min", 1.2},
        {ParseVelocity, "35cm/s", 35},   {ParseMinutes, "90s", 1.5},
        {ParseRate, "10C/min", 10},      {ParseLength, "+1e1m", 10},
    };
    for (const auto& c : cases) {
        const std::optional<double> value = c.parse(c.text);
        ASSERT_TRUE(value.has_value()) << c.text;
        // Conversions round in binary, as when 313.15 K becomes 40 C, hence the small tolerance.
        EXPECT_NEAR(*value, c.expected, 1e-12) << c.text;
    }
}

TEST(QuantityTextTest, PressuresInTheirUnitsAndBareInTheGivenOne) {
    // Results are in dyn/cm2, where 1 kPa is 10000. The second argument applies to bare numbers
    // alone: here the text says kPa, so Psi has no effect.
    EXPECT_EQ(ParsePressure("100kPa", PressureUnit::Psi), 1000000);
    EXPECT_EQ(ParsePressure("14.5psi", PressureUnit::Kpa), 14.5 * 68947.5);
    EXPECT_EQ(ParsePressure("1bar", PressureUnit::Kpa), 1000000);
    EXPECT_EQ(ParsePressure("1kgf/cm2", PressureUnit::Kpa), 980665);
    EXPECT_EQ(ParsePressure("100", PressureUnit::Kpa), 1000000);
    EXPECT_EQ(ParsePressure("2", PressureUnit::Bar), 2000000);
    // The unit is matched in any case; a bare number names none.
    EXPECT_EQ(PressureUnitOf("14.5PSI"), PressureUnit::Psi);
    EXPECT_EQ(PressureUnitOf("14.5"), std::nullopt);
}

TEST(QuantityTextTest, TextThatIsNotAValueInTheRightUnitIsRefused) {
    // Among these, 30mm is a length in a unit that ParseLength does not take, and 1e999 is beyond
    // the range of a double.
    for (const char* text :
         {"", "m", "30x", "30mm", "3 0m", "nan", "inf", "1e999m", "30m m", "--30", "0x10"}) {
        EXPECT_EQ(ParseLength(text), std::nullopt) << text;
    }
    EXPECT_EQ(ParsePressure("100 Pa", PressureUnit::Kpa), std::nullopt);
    EXPECT_EQ(ParseTemperature("40F"), std::nullopt);
}

TEST(GasNameTest, GasesByNameOrFormulaInAnyCase) {
    const struct {
        const char* text;
        // The gas's index in the carrier table; argon and methane share entry 3. An empty optional
        // means the name is refused, as with a trailing blank.
        std::optional<int> position;
    } cases[] = {{"He", 0},      {"helium", 0},   {"H2", 1}, {"HYDROGEN", 1},
                 {"n2", 2},      {"Nitrogen", 2}, {"Ar", 3}, {"CH4", 3},
                 {"methane", 3}, {"Xe", {}},      {"", {}},  {"He ", {}}};
    for (const auto& c : cases) {
        EXPECT_EQ(ParseGasName(c.text), c.position) << c.text;
    }
}

TEST(ProgramTextTest, InitialHoldThenRampsWithOrWithoutUnits) {
    // The first part is temperature and hold, each later one rate, final temperature and hold. A
    // blank after the comma is accepted.
    const auto program = ParseProgramText("50C:2min, 10C/min:200C:1min,20:300:5");
    ASSERT_TRUE(program.has_value());
    EXPECT_EQ(program->initialTempC, 50);
    EXPECT_EQ(program->initialHoldMin, 2);
    ASSERT_EQ(program->ramps.size(), 2u);
    EXPECT_EQ(program->ramps[1].rateCPerMin, 20);
    EXPECT_EQ(program->ramps[1].finalTempC, 300);
    EXPECT_EQ(program->ramps[1].holdMin, 5);

    // Every part needs its full count of fields: two for the start, three for a ramp.
    for (const char* bad :
         {"", "50", "50:2:1", "50:2,10:200", "50:2,10:200:1:3", "50:2,", "50:2,10:x:1", "a:b"}) {
        EXPECT_EQ(ParseProgramText(bad), std::nullopt) << bad;
    }
}

}  // namespace
}  // namespace ostrel::cli
