#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "numerics/ChebyshevSeries.h"

namespace ostrel {
namespace {

using Series1 = ChebyshevSeries<1>;

// The largest error of a fit against the function over many points of its interval, as a
// share of the function's largest magnitude there.
template <typename Function>
double WorstRelativeError(const Series1& series, Function f, double start, double end) {
    double worst = 0;
    double largest = 0;
    for (int i = 0; i <= 1000; ++i) {
        const double x = start + (end - start) * i / 1000;
        worst = std::max(worst, std::abs(series.At(x)[0] - f(x)));
        largest = std::max(largest, std::abs(f(x)));
    }
    return worst / largest;
}

// Smooth functions are met everywhere, not only at the points of the fit, to the tolerance;
// a polynomial of low degree and a constant take the first degree tried.
TEST(ChebyshevSeriesTest, SmoothFunctionsAreMetAcrossTheirInterval) {
    struct Case {
        const char* label;
        double (*f)(double);
        double start;
        double end;
        int maxDegree;
    };
    const Case cases[] = {
        {"viscosity-like power", [](double t) { return std::pow(313 + t / 6, 0.68); }, 60, 1620,
         16},
        {"exponential", [](double x) { return std::exp(3 * x); }, -1, 2, 32},
        {"pole near the interval", [](double x) { return 1 / (x + 1.2); }, -1, 1, 256},
        {"cubic", [](double x) { return 2 - x + 0.5 * x * x * x; }, 10, 20, 8},
        {"constant", [](double) { return 4.1e6; }, 0, 60, 8},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        for (const double tolerance : {1e-8, 1e-12}) {
            const auto f = [&c](double x) { return Series1::Values{c.f(x)}; };
            const auto series = Series1::Fit(f, c.start, c.end, tolerance, 256);
            ASSERT_TRUE(series);
            EXPECT_LE(series->Degree(), c.maxDegree);
            EXPECT_LT(WorstRelativeError(*series, c.f, c.start, c.end), 10 * tolerance);
        }
    }
}

// Each function of a set is held to its own scale: a small one beside a large one is not
// lost in the large one's rounding.
// The derivative series meets the functions' derivatives: a cubic exactly, smooth functions to
// a small multiple of the fit's tolerance.
TEST(ChebyshevSeriesTest, DerivativeMeetsTheFunctionsDerivatives) {
    struct Case {
        const char* label;
        double (*f)(double);
        double (*derivative)(double);
        double start;
        double end;
    };
    const Case cases[] = {
        {"cubic", [](double x) { return 2 * x * x * x - x + 4; },
         [](double x) { return 6 * x * x - 1; }, -1, 3},
        {"exponential", [](double x) { return std::exp(3 * x); },
         [](double x) { return 3 * std::exp(3 * x); }, -1, 2},
        {"viscosity-like power", [](double t) { return std::pow(313 + t / 6, 0.68); },
         [](double t) { return 0.68 / 6 * std::pow(313 + t / 6, -0.32); }, 60, 1620},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        const auto series = Series1::Fit([&](double x) { return Series1::Values{c.f(x)}; }, c.start,
                                         c.end, 1e-12, 64);
        ASSERT_TRUE(series);
        const Series1 derivative = series->Derivative();
        double largest = 0;
        for (int i = 0; i <= 100; ++i) {
            largest =
                std::max(largest, std::abs(c.derivative(c.start + (c.end - c.start) * i / 100)));
        }
        for (int i = 0; i <= 100; ++i) {
            const double x = c.start + (c.end - c.start) * i / 100;
            EXPECT_NEAR(derivative.At(x)[0], c.derivative(x), 1e-9 * largest) << x;
        }
    }
}

TEST(ChebyshevSeriesTest, EachFunctionIsHeldToItsOwnScale) {
    const auto f = [](double x) {
        return ChebyshevSeries<2>::Values{1e7 * (1 + x * x), 1e-4 * std::exp(x)};
    };
    const auto series = ChebyshevSeries<2>::Fit(f, 0, 1, 1e-12, 128);
    ASSERT_TRUE(series);
    for (const double x : {0.013, 0.5, 0.77, 1.0}) {
        EXPECT_NEAR(series->At(x)[1] / f(x)[1], 1, 1e-11) << x;
    }
}

// A kink, a jump or a value that is not a number cannot be followed: no series rather than a
// poor one.
TEST(ChebyshevSeriesTest, RefusesWhatItCannotFollow) {
    const auto kink = [](double x) { return Series1::Values{std::abs(x - 0.3)}; };
    EXPECT_FALSE(Series1::Fit(kink, -1, 1, 1e-10, 128));
    const auto jump = [](double x) { return Series1::Values{x < 0.1 ? 1.0 : 2.0}; };
    EXPECT_FALSE(Series1::Fit(jump, -1, 1, 1e-10, 128));
    const auto notANumber = [](double x) {
        return Series1::Values{x > 0.5 ? std::numeric_limits<double>::quiet_NaN() : x};
    };
    EXPECT_FALSE(Series1::Fit(notANumber, 0, 1, 1e-10, 128));
}

// Outside its interval a series holds the value at the nearer end rather than extrapolating.
TEST(ChebyshevSeriesTest, HoldsTheEndValuesOutsideItsInterval) {
    const auto f = [](double x) { return Series1::Values{std::exp(x)}; };
    const auto series = Series1::Fit(f, 1, 2, 1e-12, 64);
    ASSERT_TRUE(series);
    EXPECT_NEAR(series->At(2.5)[0], std::exp(2.0), 1e-11 * std::exp(2.0));
    EXPECT_NEAR(series->At(-7)[0], std::exp(1.0), 1e-11 * std::exp(1.0));
}

}  // namespace
}  // namespace ostrel
