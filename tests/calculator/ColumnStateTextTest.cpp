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

// Texts must not depend on the process locale: every case runs under locales whose decimal
// separator is a comma as well as under C.
namespace ostrel {
namespace {

using testing::kFieldsOfState;

constexpr double kInfinity = std::numeric_limits<double>::infinity();

const char* const kLocales[] = {"C", "ru_RU.UTF-8", "de_DE.UTF-8"};

class LocaleFixture {
protected:
    // Returns false when the locale is not installed.
    static bool UseLocale(const char* name) { return std::setlocale(LC_ALL, name) != nullptr; }
    static void RestoreLocale() { std::setlocale(LC_ALL, "C"); }
};

#define USE_LOCALE_OR_SKIP(name)                                    \
    do {                                                            \
        if (!UseLocale(name)) GTEST_SKIP() << (name) << " missing"; \
    } while (false)

struct TextScenario {
    const char* name;
    std::function<void(ColumnState&)> prepare;
    std::array<const char*, 13> texts;  // in exchange order
};

void FirstDisplay(ColumnState& state) {
    state.carrierGas = CarrierGasTable::Entry(0);
    state.pressureUnit = PressureUnit::Kpa;
    state.outletPressure = 101.325;
    state.Recalculate();
}

void ColumnOf30Metres(ColumnState& state) {
    state.carrierGas = CarrierGasTable::Entry(0);
    state.pressureUnit = PressureUnit::Kpa;
    state.columnLength = 30;
    state.innerDiameter = 0.25;
    state.filmThickness = 0.25;
    state.columnTemperature = 100;
    state.inletPressure = 100;
    state.outletPressure = 101.325;
    state.inletTemperature = 0;
    state.splitRatio = 50;
    state.splitRatioHeld = true;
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
                         public ::testing::TestWithParam<std::tuple<const char*, TextScenario>> {
protected:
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
                             std::string name = std::get<1>(info.param).name;
                             for (const char c : std::string(std::get<0>(info.param))) {
                                 if (std::isalnum(static_cast<unsigned char>(c))) name += c;
                             }
                             return name;
                         });

class PressureFormatTest : public LocaleFixture, public ::testing::TestWithParam<const char*> {
protected:
    void TearDown() override { RestoreLocale(); }
};

TEST_P(PressureFormatTest, OneAtmosphereInEachUnit) {
    USE_LOCALE_OR_SKIP(GetParam());
    const std::pair<PressureUnit, const char*> cases[] = {{PressureUnit::Kpa, "101.3"},
                                                          {PressureUnit::Psi, "14.7"},
                                                          {PressureUnit::Bar, "1.013"},
                                                          {PressureUnit::KgfPerCm2, "1.033"}};
    for (const auto& [unit, text] : cases) {
        ColumnState state;
        state.pressureUnit = unit;
        state.outletPressure = kStandardAtmosphereDyn / PressureUnitFactor(unit);
        state.inletPressure = state.outletPressure;
        state.FormatFields();
        EXPECT_EQ(state.outletPressureText, text);
        EXPECT_EQ(state.inletPressureText, text);
    }
}

TEST_P(PressureFormatTest, FixedNotationForLargeAndNegativeValues) {
    USE_LOCALE_OR_SKIP(GetParam());
    ColumnState state;
    state.columnLength = 1e20;
    state.columnTemperature = -0.4;
    state.holdupTime = 0.0625;  // exact ties go to even, as printf does
    state.inletTemperature = 2.5;
    state.FormatFields();
    EXPECT_EQ(state.columnLengthText, "100000000000000000000.0");
    EXPECT_EQ(state.columnTemperatureText, "-0");
    EXPECT_EQ(state.holdupTimeText, "0.062");
    EXPECT_EQ(state.inletTemperatureText, "2");
}

INSTANTIATE_TEST_SUITE_P(Locales, PressureFormatTest, ::testing::ValuesIn(kLocales));

struct ParseCase {
    const char* name;
    std::string text;
    double value;  // NaN: not a number expected
};

std::string ManyDigits(const std::string& before, char digit, const std::string& after) {
    return before + std::string(10000, digit) + after;
}

const ParseCase kParseCases[] = {
    {"Letters", "abc", 0},
    {"Empty", "", 0},
    {"OnlyBlanks", " \t ", 0},
    {"NotANumber", "nan", std::numeric_limits<double>::quiet_NaN()},
    {"NotANumberWithPayload", "NAN(12)x", std::numeric_limits<double>::quiet_NaN()},
    {"Infinity", "inf", kInfinity},
    {"InfinitySpelledOut", "Infinity", kInfinity},
    {"NegativeInfinity", "-inf", -kInfinity},
    {"HugeExponent", "1e99999", kInfinity},
    {"HugeNegativeExponentNegative", "-1e-99999", -0.0},
    {"HugeNegativeExponent", "1e-99999", 0.0},
    {"ExponentBeyondAnyInteger", "-1e999999999999999999999999", -kInfinity},
    {"ZeroWithHugeExponent", "0e99999", 0.0},
    {"FractionOverflows", "0.5e400", kInfinity},
    {"WholeNumberUnderflows", "123.4e-330", 0.0},
    {"JustAboveTheLargest", "1.7976931348623159e308", kInfinity},
    {"SmallestSubnormal", "4e-324", std::numeric_limits<double>::denorm_min()},
    {"TenThousandDigits", ManyDigits("", '9', ""), kInfinity},
    {"TenThousandDigitsThenExponent", ManyDigits("", '1', "e-9990"), 1.1111111111111111e9},
    {"TenThousandFractionZeros", ManyDigits("0.", '0', "1"), 0.0},
    {"TenThousandFractionZerosScaledUp", ManyDigits("0.", '0', "25e10003"), 2.5e2},
    {"BlanksThenUnit", " 2.5 kPa", 2.5},
    {"CommaEndsTheNumber", "1,5", 1},
    {"Exponent", "1e2", 100},
    {"ExponentWithoutDigits", "1e", 1},
    {"ExponentSignWithoutDigits", "1e+", 1},
    {"PlusSign", "+3", 3},
    {"LeadingPoint", ".5", 0.5},
    {"TrailingPoint", "5.", 5},
    {"NegativeFraction", "-0.25", -0.25},
    {"OnlyMinus", "-", 0},
    {"OnlyPoint", ".", 0},
    {"ExponentAlone", "e5", 0},
    {"TwoSigns", "+-3", 0},
    {"SignThenBlank", "- 3", 0},
    {"LeadingWhiteSpaceKinds", "\t\n\v\f\r 7", 7},
    {"HexIsNotRead", "0x10", 0},
};

class ParseFieldsTest : public LocaleFixture,
                        public ::testing::TestWithParam<std::tuple<const char*, ParseCase>> {
protected:
    void TearDown() override { RestoreLocale(); }
};

TEST_P(ParseFieldsTest, ReadsTheLeadingNumberIntoEveryField) {
    const auto& [locale, c] = GetParam();
    USE_LOCALE_OR_SKIP(locale);
    ColumnState state;
    for (const auto& field : kFieldsOfState) {
        state.*field.text = c.text;
        state.*field.value = 12345;
    }
    state.ParseFields();
    for (const auto& field : kFieldsOfState) {
        const double value = state.*field.value;
        if (std::isnan(c.value)) {
            EXPECT_TRUE(std::isnan(value)) << field.name << " " << value;
        } else {
            EXPECT_DOUBLE_EQ(value, c.value) << field.name;
            EXPECT_EQ(std::signbit(value), std::signbit(c.value)) << field.name;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Texts, ParseFieldsTest,
                         ::testing::Combine(::testing::ValuesIn(kLocales),
                                            ::testing::ValuesIn(kParseCases)),
                         [](const auto& info) {
                             std::string name = std::get<1>(info.param).name;
                             for (const char c : std::string(std::get<0>(info.param))) {
                                 if (std::isalnum(static_cast<unsigned char>(c))) name += c;
                             }
                             return name;
                         });

// Under C, where strtod itself reads '.', the two must agree on every text; hexadecimal is
// left out because only decimal numbers are read.
TEST(ParseFieldsAgreementTest, MatchesStrtodUnderTheCLocale) {
    std::setlocale(LC_ALL, "C");
    const std::string alphabet = " \t+-.0123456789eEinfatyINF,(";
    std::mt19937 random(20261215);
    std::uniform_int_distribution<std::size_t> pick(0, alphabet.size() - 1);
    std::uniform_int_distribution<int> length(0, 14);
    for (int sample = 0; sample < 20000; ++sample) {
        std::string text;
        for (int n = length(random); n > 0; --n) {
            text += alphabet[pick(random)];
        }
        ColumnState state;
        state.splitFlowText = text;
        state.ParseFields();
        const double expected = std::strtod(text.c_str(), nullptr);
        if (std::isnan(expected)) {
            ASSERT_TRUE(std::isnan(state.splitFlow)) << '"' << text << '"';
        } else {
            ASSERT_EQ(state.splitFlow, expected) << '"' << text << '"';
            ASSERT_EQ(std::signbit(state.splitFlow), std::signbit(expected)) << '"' << text << '"';
        }
    }
}

}  // namespace
}  // namespace ostrel
