// Where a window goes to sit centred over another, kept on the work area.
#include <gtest/gtest.h>

#include "win32/WindowPlacement.h"

namespace ostrel::win32 {
namespace {

// Half the difference in size is added to the owner's corner, then the result is moved onto the
// work area. For "inside", x is 100 + (400 - 200) / 2 = 200; for a width of 201 the half of 199 is
// cut to 99, giving 199.
TEST(WindowPlacementTest, CentresOverTheOwnerAndStaysOnTheWorkArea) {
    constexpr RECT kScreen{0, 0, 1280, 1024};
    // A second monitor to the right, its taskbar along the top.
    constexpr RECT kRightMonitor{1280, 40, 2560, 1024};
    // Where a window does not fit, the top-left corner wins: a width of 1400 centres at -400, the
    // right edge would ask for 1280 - 1400 = -120, and 0 is expected. On the second monitor the
    // centred y of 0 becomes 40, the top of its work area.
    const struct {
        const char* name;
        SIZE window;
        RECT owner;
        RECT workArea;
        POINT expected;
    } cases[] = {
        {"inside", {200, 100}, {100, 100, 500, 400}, kScreen, {200, 200}},
        {"odd difference rounds up-left", {201, 101}, {100, 100, 500, 400}, kScreen, {199, 199}},
        {"owner past the right edge", {400, 100}, {1100, 100, 1500, 400}, kScreen, {880, 200}},
        {"owner past the top-left corner", {200, 100}, {-300, -200, 100, 100}, kScreen, {0, 0}},
        {"owner past the bottom", {200, 300}, {100, 900, 500, 1200}, kScreen, {200, 724}},
        {"larger than the work area", {1400, 1100}, {100, 100, 500, 400}, kScreen, {0, 0}},
        {"second monitor", {200, 100}, {1300, 0, 1500, 100}, kRightMonitor, {1300, 40}},
    };
    for (const auto& c : cases) {
        const POINT corner = CentredOver(c.window, c.owner, c.workArea);
        EXPECT_EQ(corner.x, c.expected.x) << c.name;
        EXPECT_EQ(corner.y, c.expected.y) << c.name;
    }
}

// Width and height are limited separately, without keeping the proportions: 2400 x 700 loses width
// only.
TEST(WindowPlacementTest, AWindowIsNoLargerThanTheWorkArea) {
    constexpr RECT kScreen{0, 0, 1600, 960};  // 1600 x 1000 less a taskbar
    const struct {
        SIZE wanted;
        SIZE expected;
    } cases[] = {
        {{1200, 720}, {1200, 720}},   // at 100 %
        {{1800, 1080}, {1600, 960}},  // at 150 %
        {{2400, 700}, {1600, 700}},
    };
    for (const auto& c : cases) {
        const SIZE fitted = FittedTo(c.wanted, kScreen);
        EXPECT_EQ(fitted.cx, c.expected.cx) << c.wanted.cx;
        EXPECT_EQ(fitted.cy, c.expected.cy) << c.wanted.cy;
    }
}

}  // namespace
}  // namespace ostrel::win32
