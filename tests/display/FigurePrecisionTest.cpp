/*
 * Checks how figures and pressure units become text. Rows of kFigureCases each run as a test of
 * their own, which passes a value, its kind and the pressure unit to FormatFigure and compares the
 * exact text. A separate test pins the string id and symbol of each unit it names.
 */
#include <gtest/gtest.h>

#include <string>

#include "display/FigurePrecision.h"
#include "display/UnitNames.h"

namespace ostrel {
namespace {

struct FigureCase {
    const char* name;
    Figure figure;
    // Decides the decimals of a pressure: 101.325 in kPa gives 101.3, but 1.01325 in bar gives
    // 1.013. A flow of 1.00049 reads 1.000 under either of these units.
    PressureUnit unit;
    // Already in the unit beside it, as formatting converts nothing: 14.6959 with Psi reads 14.7.
    double value;
    const char* text;
};

// One standard atmosphere and typical figures of a 30 m helium column, as every front end shows
// them.
const FigureCase kFigureCases[] = {
    {"AtmosphereInKpa", Figure::Pressure, PressureUnit::Kpa, 101.325, "101.3"},
    {"AtmosphereInPsi", Figure::Pressure, PressureUnit::Psi, 14.695948775513449, "14.7"},
    {"AtmosphereInBar", Figure::Pressure, PressureUnit::Bar, 1.01325, "1.013"},
    {"AtmosphereInKgf", Figure::Pressure, PressureUnit::KgfPerCm2, 1.0332274527998564, "1.033"},
    {"Length", Figure::ColumnLength, PressureUnit::Kpa, 30.04, "30.0"},
    {"Diameter", Figure::InnerDiameter, PressureUnit::Kpa, 0.254, "0.25"},
    {"Film", Figure::FilmThickness, PressureUnit::Kpa, 0.25, "0.25"},
    {"ColumnTemperature", Figure::ColumnTemperature, PressureUnit::Kpa, 39.6, "40"},
    {"ProgramTemperature", Figure::ProgramTemperature, PressureUnit::Kpa, 39.66, "39.7"},
    {"Flow", Figure::Flow, PressureUnit::Kpa, 1.00049, "1.000"},
    {"FlowIgnoresUnit", Figure::Flow, PressureUnit::Bar, 1.00049, "1.000"},
    {"Velocity", Figure::Velocity, PressureUnit::Kpa, 27.64, "27.6"},
    {"Holdup", Figure::HoldupTime, PressureUnit::Kpa, 1.8124, "1.812"},
    {"SplitRatio", Figure::SplitRatio, PressureUnit::Kpa, 50.04, "50.0"},
    {"Minutes", Figure::Minutes, PressureUnit::Kpa, 2.005, "2.00"},
    {"Rate", Figure::Rate, PressureUnit::Kpa, 10, "10.00"},
    {"SpeedGain", Figure::SpeedGain, PressureUnit::Kpa, 1.234567, "1.2346"},
    {"PhaseRatio", Figure::PhaseRatio, PressureUnit::Kpa, 250, "250.0"},
    {"NegativeKeepsItsSign", Figure::Pressure, PressureUnit::Kpa, -0.06, "-0.1"},
    // A negative value too small to show is no value below zero.
    {"NegativeZeroHasNoSign", Figure::Flow, PressureUnit::Kpa, -0.0004, "0.000"},
};

class FigurePrecisionTest : public ::testing::TestWithParam<FigureCase> {};

TEST_P(FigurePrecisionTest, ShowsTheFigureAtItsPrecision) {
    const FigureCase& c = GetParam();
    EXPECT_EQ(FormatFigure(c.value, c.figure, c.unit), c.text);
}

// The name becomes part of the test's name, so it must be unique in the table and hold only
// letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Figures, FigurePrecisionTest, ::testing::ValuesIn(kFigureCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(UnitNamesTest, EachUnitHasItsStringAndSymbol) {
    // The ids are not one run: counting on from 121 would give the fourth unit 124, but it has
    // 126. They can't be worked out from a unit's position.
    EXPECT_EQ(PressureUnitNameId(PressureUnit::Kpa), 121);
    EXPECT_EQ(PressureUnitNameId(PressureUnit::Psi), 122);
    EXPECT_EQ(PressureUnitNameId(PressureUnit::Bar), 123);
    EXPECT_EQ(PressureUnitNameId(PressureUnit::KgfPerCm2), 126);
    EXPECT_EQ(PressureUnitSymbol(PressureUnit::Kpa), "kPa");
    EXPECT_EQ(PressureUnitSymbol(PressureUnit::Psi), "psi");
    EXPECT_EQ(PressureUnitSymbol(PressureUnit::Bar), "bar");
    EXPECT_EQ(PressureUnitSymbol(PressureUnit::KgfPerCm2), "kgf/cm2");
}

}  // namespace
}  // namespace ostrel
