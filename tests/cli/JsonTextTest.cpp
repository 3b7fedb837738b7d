/*
 * Pins the exact text the JSON helpers produce: numbers that parse back to the same double,
 * escaped strings, and objects and arrays joined from values that are already JSON text.
 */
#include "cli/JsonText.h"

#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <limits>
#include <string>

namespace ostrel::cli {
namespace {

TEST(JsonTextTest, NumbersAreShortestAndReadBackExactly) {
    const struct {
        double value;
        std::string expected;
    } cases[] = {
        {100, "100"},
        {0.1, "0.1"},
        {1.0 / 3, "0.3333333333333333"},
        {-273.15, "-273.15"},
        {1e-7, "1e-07"},
        {101.325, "101.325"},
        {std::numeric_limits<double>::max(), "1.7976931348623157e+308"},
    };
    for (const auto& c : cases) {
        const std::string text = JsonNumber(c.value);
        EXPECT_EQ(text, c.expected);
        double back = 0;
        std::from_chars(text.data(), text.data() + text.size(), back);
        EXPECT_EQ(back, c.value) << text;
    }
    // JSON has no token for NaN or infinity, so both are written as null.
    EXPECT_EQ(JsonNumber(std::nan("")), "null");
    EXPECT_EQ(JsonNumber(-std::numeric_limits<double>::infinity()), "null");
}

TEST(JsonTextTest, StringsEscapeQuotesBackslashesAndControlCharacters) {
    EXPECT_EQ(JsonString("ramp 1"), "\"ramp 1\"");
    EXPECT_EQ(JsonString("a \"b\" \\ c"), "\"a \\\"b\\\" \\\\ c\"");
    EXPECT_EQ(JsonString("tab\there\nline"), "\"tab\\u0009here\\u000aline\"");
    EXPECT_EQ(JsonString("0.25µm"), "\"0.25µm\"");
    // Values go in as finished JSON text, so 1 and true stay unquoted; the keys are quoted here.
    EXPECT_EQ(JsonObject({{"a", "1"}, {"b", JsonArray({"true", "null"})}}),
              "{\"a\": 1, \"b\": [true, null]}");
}

}  // namespace
}  // namespace ostrel::cli
