/*
 * Checks that numbers are written and read with a decimal point under each of kLocales. Tables of
 * cases are crossed with the locales; a test sets its locale, calls the function and compares
 * value and sign, or text. ParseLeadingNumber takes the number a text starts with, ignores what
 * follows and gives 0 where there is none. ReadNumberText wants the whole text to be one number
 * and otherwise returns a fault with NaN. Random texts compared with strtod add to the tables.
 */
#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <random>
#include <string>
#include <tuple>

#include "display/NumberText.h"
#include "tests/support/TestLocales.h"

namespace ostrel {
namespace {

using testing::kLocales;
using testing::LocaleFixture;
using testing::NameWithLocale;

constexpr double kInfinity = std::numeric_limits<double>::infinity();

class FormatFixedTest : public LocaleFixture, public ::testing::TestWithParam<std::string> {
protected:
    // The locale belongs to the whole process, so one left set would reach later tests. TearDown
    // runs even when the body ends early through a skip or a failed assertion.
    void TearDown() override { RestoreLocale(); }
};

// printf under C is the reference: the same digits, a point whatever the locale.
TEST_P(FormatFixedTest, MatchesPrintfUnderTheCLocale) {
    struct Case {
        double value;
        int decimals;
    };
    // 0.0625, 2.5 and 0.125 are exact in binary and lie halfway between two results, so ties must
    // break as printf breaks them. No row may be a negative that rounds to zero: there printf
    // writes a minus sign and FormatFixed does not.
    const Case cases[] = {{0.0625, 3},     {2.5, 0},
                          {-0.6, 0},       {1e20, 1},
                          {101.325, 1},    {1.0010428, 3},
                          {-85, 0},        {1.0005, 3},
                          {0.125, 2},      {1e-7, 3},
                          {123456.789, 3}, {kInfinity, 1},
                          {-kInfinity, 3}, {1.7976931348623157e308, 1}};
    for (const Case& c : cases) {
        // The round before left the tested locale set. With a decimal comma there, snprintf would
        // make a reference such as 0,062 instead of 0.062.
        RestoreLocale();
        // The longest text is the largest double: 309 digits, the point, one decimal and the
        // terminator make 312 characters.
        char expected[512];
        std::snprintf(expected, sizeof expected, "%.*f", c.decimals, c.value);
        USE_LOCALE_OR_SKIP(GetParam());
        EXPECT_EQ(FormatFixed(c.value, c.decimals), expected) << c.value << " " << c.decimals;
    }
}

// Where printf writes "-0.000", nothing is below zero to show: the sign goes.
TEST(FormatFixed, NeverWritesANegativeZero) {
    EXPECT_EQ(FormatFixed(-0.0, 2), "0.00");
    EXPECT_EQ(FormatFixed(-0.4, 0), "0");
    EXPECT_EQ(FormatFixed(-0.0004, 3), "0.000");
    // The sign goes only when all the digits shown are zero. This value is just past half of
    // 0.001, so it rounds to a nonzero digit and stays negative.
    EXPECT_EQ(FormatFixed(-0.0005001, 3), "-0.001");
    EXPECT_EQ(FormatFixed(-1e-300, 1), "0.0");
}

INSTANTIATE_TEST_SUITE_P(Locales, FormatFixedTest, ::testing::ValuesIn(kLocales),
                         [](const auto& info) { return NameWithLocale("", info.param); });

struct ParseCase {
    const char* name;
    std::string text;
    double value;  // NaN: not a number expected
};

// GoogleTest finds this through the namespace of ParseCase and prints the name in messages, not a
// text of ten thousand digits.
void PrintTo(const ParseCase& c, std::ostream* out) {
    *out << c.name;
}

// Digit runs far beyond the range of a double, where the exponent may bring the value back. Ten
// thousand ones are about 1.1e9999, and e-9990 makes that 1.1e9; a reader that made a double of
// the digits first would already be at infinity.
std::string ManyDigits(const std::string& before, char digit, const std::string& after) {
    return before + std::string(10000, digit) + after;
}

// Overflow gives infinity and underflow a zero that keeps its sign. An exponent counts only if it
// has digits, so "1e+" reads as 1. 123.4e-330 is far below half the smallest subnormal, hence 0,
// while 4e-324 is nearer to that subnormal than to zero.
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

class ParseLeadingNumberTest : public LocaleFixture,
                               public ::testing::TestWithParam<std::tuple<std::string, ParseCase>> {
protected:
    void TearDown() override { RestoreLocale(); }
};

TEST_P(ParseLeadingNumberTest, ReadsTheLeadingNumber) {
    const auto& [locale, c] = GetParam();
    USE_LOCALE_OR_SKIP(locale);
    const double value = ParseLeadingNumber(c.text);
    // NaN compares unequal even to itself, so it needs a check of its own.
    if (std::isnan(c.value)) {
        EXPECT_TRUE(std::isnan(value)) << value;
    } else {
        EXPECT_DOUBLE_EQ(value, c.value);
        // -0.0 equals 0.0 in a comparison, so only the sign bit tells them apart: "-1e-99999" must
        // give -0, a lone "-" plain 0.
        EXPECT_EQ(std::signbit(value), std::signbit(c.value));
    }
}

// Combine runs every text under every locale. The tuple holds the locale first, the order in which
// the test body and the naming function take it apart.
INSTANTIATE_TEST_SUITE_P(Texts, ParseLeadingNumberTest,
                         ::testing::Combine(::testing::ValuesIn(kLocales),
                                            ::testing::ValuesIn(kParseCases)),
                         [](const auto& info) {
                             return NameWithLocale(std::get<1>(info.param).name,
                                                   std::get<0>(info.param));
                         });

// Under C, where strtod itself reads '.', the two must agree on every text; hexadecimal is
// left out because only decimal numbers are read.
TEST(ParseLeadingNumberAgreementTest, MatchesStrtodUnderTheCLocale) {
    // strtod takes its decimal mark from the current locale, so the reference holds only once this
    // is set.
    std::setlocale(LC_ALL, "C");
    // Has the letters of inf, infinity and nan, but no x, so no hexadecimal text can arise. The
    // comma and the bracket make texts where a number must end.
    const std::string alphabet = " \t+-.0123456789eEinfatyINF,(";
    // The fixed seed repeats the same texts on each run with the same standard library, so a
    // failure can be reproduced.
    std::mt19937 random(20261215);
    std::uniform_int_distribution<std::size_t> pick(0, alphabet.size() - 1);
    // Both bounds are included, so the empty text is tried too.
    std::uniform_int_distribution<int> length(0, 14);
    for (int sample = 0; sample < 20000; ++sample) {
        std::string text;
        for (int n = length(random); n > 0; --n) {
            text += alphabet[pick(random)];
        }
        const double value = ParseLeadingNumber(text);
        char* end = nullptr;
        double expected = std::strtod(text.c_str(), &end);
        // No number reads as zero; the Windows C library's strtod returns -0 for a lone sign.
        if (end == text.c_str()) expected = 0.0;
        if (std::isnan(expected)) {
            ASSERT_TRUE(std::isnan(value)) << '"' << text << '"';
        } else {
            // Exact equality, not the few units in the last place that EXPECT_DOUBLE_EQ allows:
            // both must round to the same double. The first mismatch ends the test and shows its
            // text.
            ASSERT_EQ(value, expected) << '"' << text << '"';
            ASSERT_EQ(std::signbit(value), std::signbit(expected)) << '"' << text << '"';
        }
    }
}

struct TypedCase {
    const char* name;
    std::string text;
    double value;  // of a number; ignored otherwise
    NumberTextFault fault;
};

void PrintTo(const TypedCase& c, std::ostream* out) {
    *out << c.name;
}

// Does not promise a finite value: "inf" and "1e999" both read as infinity without a fault.
constexpr auto kNumber = NumberTextFault::None;
// Also the answer for "nan", which ParseLeadingNumber does read as a value.
constexpr auto kNoNumber = NumberTextFault::NotANumber;
// For a text that would be one number if its single comma were a point: "1,5e3" would be 1.5e3.
// "1,000.5" would get two points and "0,3x" still ends in a letter, so both are kNoNumber.
constexpr auto kComma = NumberTextFault::DecimalComma;

// What a user types into a number field: all of it one number, or none.
const TypedCase kTypedCases[] = {
    {"Whole", "30", 30, kNumber},
    {"Blanks", " \t29.996 ", 29.996, kNumber},
    {"Plus", "+3", 3, kNumber},
    {"Minus", "-0.25", -0.25, kNumber},
    {"Exponent", "1e2", 100, kNumber},
    {"LeadingPoint", ".5", 0.5, kNumber},
    {"Infinity", "inf", kInfinity, kNumber},
    {"Overflow", "1e999", kInfinity, kNumber},
    {"Underflow", "-1e-999", -0.0, kNumber},
    {"Letters", "abc", 0, kNoNumber},
    {"LettersAfter", "27abc", 0, kNoNumber},
    {"Unit", "2.5 kPa", 0, kNoNumber},
    {"Empty", "", 0, kNoNumber},
    {"Blank", "  ", 0, kNoNumber},
    {"NotANumber", "nan", 0, kNoNumber},
    {"OnlyMinus", "-", 0, kNoNumber},
    {"TwoSigns", "+-3", 0, kNoNumber},
    {"Hex", "0x10", 0, kNoNumber},
    {"DecimalComma", "0,32", 0, kComma},
    {"CommaFirst", ",5", 0, kComma},
    {"CommaAndExponent", "1,5e3", 0, kComma},
    {"ThousandsAndPoint", "1,000.5", 0, kNoNumber},
    {"TwoCommas", "1,2,3", 0, kNoNumber},
    {"CommaAndLetters", "0,3x", 0, kNoNumber},
};

class ReadNumberTextTest : public LocaleFixture,
                           public ::testing::TestWithParam<std::tuple<std::string, TypedCase>> {
protected:
    void TearDown() override { RestoreLocale(); }
};

TEST_P(ReadNumberTextTest, ReadsAllOfTheTextOrSaysWhyNot) {
    const auto& [locale, c] = GetParam();
    USE_LOCALE_OR_SKIP(locale);
    const NumberReading reading = ReadNumberText(c.text);
    EXPECT_EQ(reading.fault, c.fault);
    if (c.fault == kNumber) {
        EXPECT_EQ(reading.value, c.value);
        EXPECT_EQ(std::signbit(reading.value), std::signbit(c.value));
    } else {
        // A fault comes with NaN, not with the 0 that ParseLeadingNumber gives for such text as
        // "abc", so the value can't pass for a typed zero.
        EXPECT_TRUE(std::isnan(reading.value)) << reading.value;
    }
}

INSTANTIATE_TEST_SUITE_P(Texts, ReadNumberTextTest,
                         ::testing::Combine(::testing::ValuesIn(kLocales),
                                            ::testing::ValuesIn(kTypedCases)),
                         [](const auto& info) {
                             return NameWithLocale(std::get<1>(info.param).name,
                                                   std::get<0>(info.param));
                         });

}  // namespace
}  // namespace ostrel
