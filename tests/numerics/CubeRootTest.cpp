#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "numerics/CubeRoot.h"

namespace ostrel {
namespace {

// Within a few units in the last place of std::cbrt from the smallest normal number to the
// largest, including every mantissa pattern a step through the decades meets, and exact cubes
// come back exactly or nearly so.
TEST(CubeRootTest, MeetsTheLibrarysCubeRootAcrossTheRange) {
    double worst = 0;
    for (double x = std::numeric_limits<double>::min(); x < 1e307; x *= 1.0173) {
        worst = std::max(worst, std::abs(CubeRoot(x) / std::cbrt(x) - 1));
    }
    EXPECT_LT(worst, 4 * std::numeric_limits<double>::epsilon());
    for (const double root : {1.0, 2.0, 3.0, 4.1e6 / 3, 1e-100}) {
        EXPECT_NEAR(CubeRoot(root * root * root) / root, 1, 4e-16) << root;
    }
}

// Zero, negative, subnormal and non-finite arguments are the library's.
TEST(CubeRootTest, LeavesWhatIsNotAPositiveNormalNumberToTheLibrary) {
    const double cases[] = {0.0,
                            -0.0,
                            -27.0,
                            std::numeric_limits<double>::denorm_min(),
                            std::numeric_limits<double>::min() / 8,
                            std::numeric_limits<double>::infinity(),
                            -std::numeric_limits<double>::infinity()};
    for (const double x : cases) {
        EXPECT_EQ(CubeRoot(x), std::cbrt(x)) << x;
    }
    EXPECT_TRUE(std::isnan(CubeRoot(std::numeric_limits<double>::quiet_NaN())));
}

}  // namespace
}  // namespace ostrel
