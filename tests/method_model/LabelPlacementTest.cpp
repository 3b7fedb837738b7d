// Names of crowded peaks: lifted clear of each other, or left out, never printed over another.
#include "method_model/LabelPlacement.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <vector>

namespace ostrel {
namespace {

// Checks PlaceLabels, which takes boxes, a line height and a top limit and returns one optional
// baseline per box, in the order given. Y grows downwards, so lifting a label lowers its number,
// and an empty entry means the label is left out. Small crowds are compared with exact baselines;
// a large one is checked only for the rules that any placement must keep.
constexpr double kLinePx = 15;
constexpr double kTopPx = 10;

using Baselines = std::vector<std::optional<double>>;

TEST(LabelPlacementTest, EachLabelGoesToTheLowestLineThatClearsTheOthers) {
    const struct {
        const char* name;
        // A box is centre x, baseline y, width and an optional mark. Boxes 20 wide at 50 and 70
        // meet at 60, and touching counts as a clash, so the second rises one line: 100 - 15 = 85.
        std::vector<LabelBox> labels;
        // A label's top edge is its baseline less the line height: 25 just fits, as 25 - 15 = 10,
        // but a third line at 10 would reach -5. A marked label keeps its place even against an
        // earlier unmarked one.
        Baselines expected;
    } cases[] = {
        {"apart", {{50, 100, 20}, {100, 100, 20}}, {100.0, 100.0}},
        {"side by side, touching", {{50, 100, 20}, {70, 100, 20}}, {100.0, 85.0}},
        {"one above the other's line", {{50, 100, 20}, {55, 80, 20}}, {100.0, 80.0}},
        {"three crowded", {{50, 100, 20}, {60, 100, 20}, {70, 100, 20}}, {100.0, 85.0, 70.0}},
        {"the third fits beside the first",
         {{50, 100, 20}, {60, 100, 20}, {80, 100, 20}},
         {100.0, 85.0, 100.0}},
        {"lifted over a taller neighbour", {{50, 40, 20}, {60, 50, 20}}, {40.0, 25.0}},
        {"no room left below the top",
         {{50, 40, 20}, {60, 40, 20}, {70, 40, 20}},
         {40.0, 25.0, std::nullopt}},
        {"a marked one keeps its place", {{50, 100, 20}, {60, 100, 20, true}}, {85.0, 100.0}},
        {"no place to go",
         {{NAN, 100, 20}, {50, INFINITY, 20}, {50, 100, 20}},
         {std::nullopt, std::nullopt, 100.0}},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.name);
        EXPECT_EQ(PlaceLabels(test.labels, kLinePx, kTopPx), test.expected);
    }
}

// Forty names 4 px apart below a top that leaves room for some of them.
TEST(LabelPlacementTest, PlacedLabelsNeverOverlap) {
    constexpr double kLowTopPx = 120;
    std::vector<LabelBox> labels;
    for (int index = 0; index < 40; ++index) {
        // The wanted baseline of label 33 is 134, whose top edge of 119 is already above 120, so
        // labels from there on cannot be shown.
        labels.push_back({100 + 4.0 * index, 200 - 2.0 * index, 24, index % 7 == 0});
    }
    const Baselines baselines = PlaceLabels(labels, kLinePx, kLowTopPx);
    int shown = 0;
    for (std::size_t a = 0; a < labels.size(); ++a) {
        if (!baselines[a]) continue;
        ++shown;
        EXPECT_GE(*baselines[a] - kLinePx, kLowTopPx);
        // Labels are only ever lifted, never lowered.
        EXPECT_LE(*baselines[a], labels[a].baselineYPx);
        for (std::size_t b = a + 1; b < labels.size(); ++b) {
            if (!baselines[b]) continue;
            // All widths are 24 here, so half of one plus half of the other is a single width.
            const bool apartInX =
                std::fabs(labels[a].centreXPx - labels[b].centreXPx) >= labels[a].widthPx;
            const bool apartInY = std::fabs(*baselines[a] - *baselines[b]) >= kLinePx;
            EXPECT_TRUE(apartInX || apartInY) << a << " and " << b;
        }
    }
    // The marked ones are 28 px apart: each keeps its place where that is below the top.
    for (std::size_t index = 0; index < labels.size(); index += 7) {
        if (labels[index].baselineYPx - kLinePx < kLowTopPx) continue;
        EXPECT_EQ(baselines[index], labels[index].baselineYPx) << "marked " << index;
    }
    // Without these bounds, a placement that dropped every label would pass the loops above.
    EXPECT_GT(shown, 10);
    EXPECT_LT(shown, 40);
}

TEST(LabelPlacementTest, NoLineHeightPlacesNothing) {
    EXPECT_EQ(PlaceLabels({{50, 100, 20}}, 0, kTopPx), Baselines{std::nullopt});
}

}  // namespace
}  // namespace ostrel
