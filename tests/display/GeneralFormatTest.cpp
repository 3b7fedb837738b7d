/*
 * Compares FormatGeneral with the C library's %g on chosen and random doubles, then checks that a
 * locale with a decimal comma does not change its output. The comparisons rely on the C locale
 * that a program starts in, so the locale test must put back what it changes.
 */
#include <gtest/gtest.h>

#include <bit>
#include <clocale>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <limits>
#include <random>
#include <string>

#include "display/NumberText.h"

namespace ostrel {
namespace {

std::string PrintfGeneral(double value) {
    // %g writes at most six significant digits, a sign, a point and an exponent, so 64 characters
    // are ample.
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%g", value);
    return buffer;
}

TEST(FormatGeneral, MatchesPrintfOnChosenValues) {
    // Several values sit where %g changes its form: 1e-4 stays 0.0001 but 1e-5 becomes 1e-05, and
    // 999999.5 rounds up to seven digits and is written 1e+06.
    const double values[] = {16,
                             38,
                             5,
                             0.5,
                             2.25,
                             123456,
                             1234567,
                             999999.5,
                             1e-4,
                             1e-5,
                             0.0001234567,
                             100000,
                             1e21,
                             -2.5,
                             0,
                             -0.0,
                             1e-310,
                             1.7976931348623157e308,
                             0.1 + 0.2,
                             std::numeric_limits<double>::infinity(),
                             -std::numeric_limits<double>::infinity()};
    for (const double value : values) {
        EXPECT_EQ(FormatGeneral(value), PrintfGeneral(value)) << value;
    }
    EXPECT_EQ(FormatGeneral(16), "16");
    EXPECT_EQ(FormatGeneral(2.5e-5), "2.5e-05");
}

TEST(FormatGeneral, MatchesPrintfOnRandomValues) {
    // The fixed seed repeats the same values on every run, so a failing index can be tried again.
    std::mt19937_64 random(20261215);
    std::uniform_real_distribution<double> velocities(0, 1000);
    for (int i = 0; i < 20000; ++i) {
        // Random bits cover the whole range of exponents. NaNs are skipped because their printed
        // form differs between C libraries.
        const double anyBits = std::bit_cast<double>(random());
        if (!std::isnan(anyBits)) {
            ASSERT_EQ(FormatGeneral(anyBits), PrintfGeneral(anyBits)) << i;
        }
        const double velocity = velocities(random);
        ASSERT_EQ(FormatGeneral(velocity), PrintfGeneral(velocity)) << i;
    }
}

TEST(FormatGeneral, WritesAPointUnderACommaLocale) {
    // Copied into a string, since the next setlocale call may overwrite the text the pointer
    // refers to.
    const std::string previous = std::setlocale(LC_NUMERIC, nullptr);
    if (std::setlocale(LC_NUMERIC, "ru_RU.UTF-8") == nullptr) {
        GTEST_SKIP() << "ru_RU.UTF-8 is not installed";
    }
    const std::string text = FormatGeneral(0.5);
    // The locale is restored before the check, so a failure cannot leave it changed for later
    // tests.
    std::setlocale(LC_NUMERIC, previous.c_str());
    EXPECT_EQ(text, "0.5");
}

}  // namespace
}  // namespace ostrel
