/*
 * Checks both directions between the numbers of a ColumnState and its texts: FormatFields writes
 * the texts from the values, and ParseFields reads the values back. The tests run once per locale
 * in kLocales against the same expected strings, so a decimal point has to come out and be
 * understood whatever the C locale says. The table kFieldsOfState pairs a value member with its
 * text member, and its order is the index that the expected texts and the generated inputs share.
 * The scenarios set inputs and recalculate before formatting, except the one that shows bare
 * defaults.
 */
#include <gtest/gtest.h>

#include <array>
#include <clocale>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <limits>
#include <random>
#include <string>
#include <tuple>

#include "ColumnStateFields.h"
#include "calculator/ColumnState.h"
#include "flow/CarrierGasTable.h"
#include "flow/PressureUnit.h"
#include "tests/support/TestLocales.h"

namespace ostrel {
namespace {

using testing::kFieldsOfState;
using testing::kLocales;
using testing::LocaleFixture;
using testing::NameWithLocale;

struct TextScenario {
    const char* name;
    std::function<void(ColumnState&)> prepare;
    // Matched by index with kFieldsOfState, so a new or moved field needs the same change in each
    // scenario. A row with too few texts still compiles and leaves null pointers at the end.
    std::array<const char*, 13> texts;  // in exchange order
};

// GoogleTest finds this by argument-dependent lookup and prints the scenario's name in failures
// instead of the raw bytes of the struct.
void PrintTo(const TextScenario& c, std::ostream* out) {
    *out << c.name;
}

void FirstDisplay(ColumnState& state) {
    state.carrierGas = CarrierGasTable::Entry(0);
    state.pressureUnit = PressureUnit::Kpa;
    // The outlet pressure is kept in the chosen unit, hence the division: 1013250 dyn/cm² / 10000
    // = 101.325 kPa, shown as "101.3".
    state.outletPressureInUnit = kStandardAtmosphereDyn / PressureUnitFactor(PressureUnit::Kpa);
    state.Recalculate();
}

void ColumnOf30Metres(ColumnState& state) {
    state.carrierGas = CarrierGasTable::Entry(0);
    state.pressureUnit = PressureUnit::Kpa;
    state.columnLengthM = 30;
    state.innerDiameterMm = 0.25;
    state.filmThicknessUm = 0.25;
    state.columnTemperatureC = 100;
    state.inletPressureInUnit = 100;
    state.outletPressureInUnit = kStandardAtmosphereDyn / PressureUnitFactor(PressureUnit::Kpa);
    state.inletTemperatureC = 0;
    state.splitRatio = 50;
    state.splitRatioHeld = true;
    // Has to come after the inputs, since flows, velocity and hold-up time are derived here. The
    // expected texts agree with each other: 3000 cm at 27.6 cm/s takes about 108.7 s, or 1.812
    // min, and the held ratio 50 times the outlet flow of about 1.001 gives 50.052.
    state.Recalculate();
}

const TextScenario kScenarios[] = {
    {"DefaultsOnly",
     [](ColumnState&) {},
     {"0.1", "0.01", "0.00", "-85", "1.0", "0.000", "0.0", "0.0", "0.000", "0.0", "0.000", "0",
      "0.000"}},
    {"FirstDisplay",
     FirstDisplay,
     {"0.1", "0.01", "0.00", "-85", "1.0", "0.000", "0.2", "101.3", "0.000", "0.0", "0.759", "0",
      "0.000"}},
    {"ColumnOf30Metres",
     ColumnOf30Metres,
     {"30.0", "0.25", "0.25", "100", "100.0", "1.001", "27.6", "101.3", "50.052", "50.0", "1.812",
      "0", "0.462"}},
};

class FormatFieldsTest : public LocaleFixture,
                         public ::testing::TestWithParam<std::tuple<std::string, TextScenario>> {
protected:
    // The C locale belongs to the whole process, so a test that left it changed would affect the
    // ones after it. TearDown also runs when the body is skipped or ends early.
    void TearDown() override { RestoreLocale(); }
};

TEST_P(FormatFieldsTest, RendersEveryField) {
    const auto& [locale, scenario] = GetParam();
    USE_LOCALE_OR_SKIP(locale);
    ColumnState state;
    scenario.prepare(state);
    state.FormatFields();
    for (std::size_t i = 0; i < kFieldsOfState.size(); ++i) {
        EXPECT_EQ(state.*kFieldsOfState[i].text, scenario.texts[i]) << kFieldsOfState[i].name;
    }
}

INSTANTIATE_TEST_SUITE_P(Scenarios, FormatFieldsTest,
                         ::testing::Combine(::testing::ValuesIn(kLocales),
                                            ::testing::ValuesIn(kScenarios)),
                         [](const auto& info) {
                             // The tuple holds the locale first and the scenario second, while the
                             // name is built the other way round.
                             return NameWithLocale(std::get<1>(info.param).name,
                                                   std::get<0>(info.param));
                         });

class PressureFormatTest : public LocaleFixture, public ::testing::TestWithParam<std::string> {
protected:
    void TearDown() override { RestoreLocale(); }
};

TEST_P(PressureFormatTest, OneAtmosphereInEachUnit) {
    USE_LOCALE_OR_SKIP(GetParam());
    // The number of decimals depends on the unit: one for kPa and psi, three for bar and kgf/cm².
    // One atmosphere is 14.696 psi, shown as "14.7", but 1.01325 bar, shown as "1.013".
    const std::pair<PressureUnit, const char*> cases[] = {{PressureUnit::Kpa, "101.3"},
                                                          {PressureUnit::Psi, "14.7"},
                                                          {PressureUnit::Bar, "1.013"},
                                                          {PressureUnit::KgfPerCm2, "1.033"}};
    for (const auto& [unit, text] : cases) {
        ColumnState state;
        state.pressureUnit = unit;
        state.outletPressureInUnit = kStandardAtmosphereDyn / PressureUnitFactor(unit);
        state.inletPressureInUnit = state.outletPressureInUnit;
        state.FormatFields();
        EXPECT_EQ(state.outletPressureText, text);
        EXPECT_EQ(state.inletPressureText, text);
    }
}

TEST_P(PressureFormatTest, FixedNotationForLargeAndNegativeValues) {
    USE_LOCALE_OR_SKIP(GetParam());
    ColumnState state;
    // A double holds 1e20 exactly, so all the digits of the fixed notation are determined and no
    // exponent may appear.
    state.columnLengthM = 1e20;
    state.columnTemperatureC = -0.4;
    state.holdupTimeMin = 0.0625;  // exact ties go to even, as printf does
    // Also an exact tie, at no decimals: 2.5 lies halfway between 2 and 3 and goes to the even 2.
    state.inletTemperatureC = 2.5;
    state.FormatFields();
    EXPECT_EQ(state.columnLengthText, "100000000000000000000.0");
    EXPECT_EQ(state.columnTemperatureText, "0");  // no negative zero
    EXPECT_EQ(state.holdupTimeText, "0.062");
    EXPECT_EQ(state.inletTemperatureText, "2");
}

INSTANTIATE_TEST_SUITE_P(Locales, PressureFormatTest, ::testing::ValuesIn(kLocales),
                         [](const auto& info) { return NameWithLocale("", info.param); });

class ParseFieldsTest : public LocaleFixture, public ::testing::TestWithParam<std::string> {
protected:
    void TearDown() override { RestoreLocale(); }
};

// Each field its own text, so that a field read from another's text or not read at all shows.
TEST_P(ParseFieldsTest, ReadsEachFieldFromItsOwnText) {
    USE_LOCALE_OR_SKIP(GetParam());
    ColumnState state;
    for (std::size_t i = 0; i < kFieldsOfState.size(); ++i) {
        // Field 3 gets "3.5 unit" and must read as 3.5: the number at the front counts and the
        // rest is ignored. A parser that expected a decimal comma would stop at the point and
        // return 3.
        state.*kFieldsOfState[i].text = std::to_string(i) + ".5 unit";
        // None of the expected values, 0.5 upwards, equals -1, so a field that was skipped cannot
        // pass by chance.
        state.*kFieldsOfState[i].value = -1;
    }
    state.ParseFields();
    for (std::size_t i = 0; i < kFieldsOfState.size(); ++i) {
        EXPECT_EQ(state.*kFieldsOfState[i].value, static_cast<double>(i) + 0.5)
            << kFieldsOfState[i].name;
    }
}

TEST_P(ParseFieldsTest, TextsWithoutANumberReadAsZero) {
    USE_LOCALE_OR_SKIP(GetParam());
    ColumnState state;
    for (const auto& field : kFieldsOfState) {
        state.*field.text = "abc";
        // A nonzero start tells a zero that was written from an old value left in place.
        state.*field.value = 12345;
    }
    state.ParseFields();
    for (const auto& field : kFieldsOfState) {
        EXPECT_EQ(state.*field.value, 0) << field.name;
    }
}

INSTANTIATE_TEST_SUITE_P(Locales, ParseFieldsTest, ::testing::ValuesIn(kLocales),
                         [](const auto& info) { return NameWithLocale("", info.param); });

}  // namespace
}  // namespace ostrel
