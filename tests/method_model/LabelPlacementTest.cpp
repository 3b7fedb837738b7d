// Names of peaks: tied to their apex, inside the area, clear of the axes, of each other and of
// the curves; lifted or moved aside with a leader where crowded, left out rather than printed
// over another.
#include "method_model/LabelPlacement.h"

#include "method_model/ChromatogramContent.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <random>
#include <string>
#include <vector>

namespace ostrel {
namespace {

constexpr double kLinePx = 15;
const PlotBox kArea{50, 20, 650, 320};

using Curves = std::vector<std::vector<PlotPoint>>;

// A baseline along the area's bottom with a spike of one pixel's width up to each apex.
Curves SpikesTo(const std::vector<LabelRequest>& requests, double baseY = kArea.bottom - 5) {
    std::vector<PlotPoint> curve{{kArea.left, baseY}};
    for (const LabelRequest& request : requests) {
        const PlotPoint apex = request.pointPx;
        curve.push_back({apex.x - 0.5, baseY});
        curve.push_back(apex);
        curve.push_back({apex.x + 0.5, baseY});
    }
    curve.push_back({kArea.right, baseY});
    return {curve};
}

double Overlap(double a0, double a1, double b0, double b1) {
    return std::min(a1, b1) - std::max(a0, b0);
}

// Whether the leader passes through the box, or through a curve away from its own point.
bool LeaderMeets(const std::vector<PlotPoint>& leader, const PlotBox& box) {
    for (std::size_t i = 1; i < leader.size(); ++i) {
        for (int step = 0; step <= 100; ++step) {
            const double t = step / 100.0;
            const double x = leader[i - 1].x + t * (leader[i].x - leader[i - 1].x);
            const double y = leader[i - 1].y + t * (leader[i].y - leader[i - 1].y);
            if (x > box.left && x < box.right && y > box.top && y < box.bottom) return true;
        }
    }
    return false;
}

double Turn(const PlotPoint& a, const PlotPoint& b, const PlotPoint& c) {
    return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
}

bool LeadersCross(const std::vector<PlotPoint>& one, const std::vector<PlotPoint>& other) {
    for (std::size_t i = 1; i < one.size(); ++i) {
        for (std::size_t j = 1; j < other.size(); ++j) {
            const PlotPoint &a = one[i - 1], &b = one[i], &c = other[j - 1], &d = other[j];
            if ((Turn(c, d, a) < 0) != (Turn(c, d, b) < 0) &&
                (Turn(a, b, c) < 0) != (Turn(a, b, d) < 0)) {
                return true;
            }
        }
    }
    return false;
}

bool LeaderBelowCurve(const std::vector<PlotPoint>& leader, const Curves& curves, double ownX) {
    for (std::size_t i = 1; i < leader.size(); ++i) {
        const PlotPoint& a = leader[i - 1];
        const PlotPoint& b = leader[i];
        for (const auto& curve : curves) {
            for (const PlotPoint& point : curve) {
                if (std::fabs(point.x - ownX) <= 1.5 || point.x < std::min(a.x, b.x) ||
                    point.x > std::max(a.x, b.x) || a.x == b.x) {
                    continue;
                }
                if (a.y + (point.x - a.x) / (b.x - a.x) * (b.y - a.y) >= point.y) return true;
            }
        }
    }
    return false;
}

// Every rule a placement keeps, whatever the crowd.
void ExpectSoundPlacementIn(const PlotBox& area, double lineHeightPx,
                            const std::vector<LabelRequest>& requests,
                            const std::vector<PlacedLabel>& placed, const Curves& curves) {
    for (std::size_t i = 0; i < placed.size(); ++i) {
        const PlacedLabel& label = placed[i];
        const LabelRequest& request = requests[label.request];
        SCOPED_TRACE("label " + std::to_string(label.request));
        if (i > 0) {
            EXPECT_GT(label.request, placed[i - 1].request);  // in request order
        }
        EXPECT_NEAR(label.box.right - label.box.left, request.widthPx, 1e-9);
        EXPECT_NEAR(label.box.bottom - label.box.top, lineHeightPx, 1e-9);
        // Inside the area, clear of its frame: never cut, never over an axis.
        EXPECT_GE(label.box.left, area.left + kLabelEdgeGapPx - 1e-9);
        EXPECT_LE(label.box.right, area.right - kLabelEdgeGapPx + 1e-9);
        EXPECT_GE(label.box.top, area.top + kLabelEdgeGapPx);
        // Never below its own point, nor on a curve.
        EXPECT_LE(label.box.bottom, request.pointPx.y - kLabelPointGapPx + 1e-9);
        for (const auto& curve : curves) {
            for (const PlotPoint& point : curve) {
                const bool under = point.x > label.box.left && point.x < label.box.right;
                EXPECT_FALSE(under && point.y < label.box.bottom) << point.x << ',' << point.y;
            }
        }
        // Right above its point, or joined to it by a leader.
        const bool rightAbove = request.pointPx.x >= label.box.left - kLabelEdgeGapPx - 1 &&
                                request.pointPx.x <= label.box.right + kLabelEdgeGapPx + 1 &&
                                label.box.bottom >= request.pointPx.y - kLabelPointGapPx - 1;
        ASSERT_EQ(label.leader.empty(), rightAbove);
        if (!label.leader.empty()) {
            ASSERT_GE(label.leader.size(), 2u);
            ASSERT_LE(label.leader.size(), 4u);
            EXPECT_EQ(label.leader.back().x, request.pointPx.x);
            EXPECT_NEAR(label.leader.back().y, request.pointPx.y, kLabelPointGapPx);
            EXPECT_LT(label.leader.back().y, request.pointPx.y);
            EXPECT_GE(label.leader.front().x, label.box.left);
            EXPECT_LE(label.leader.front().x, label.box.right);
            EXPECT_NEAR(label.leader.front().y, label.box.bottom, 1);
            EXPECT_FALSE(LeaderBelowCurve(label.leader, curves, request.pointPx.x));
        }
        for (std::size_t j = 0; j < placed.size(); ++j) {
            if (j == i) continue;
            const PlacedLabel& other = placed[j];
            const bool apart =
                Overlap(label.box.left, label.box.right, other.box.left, other.box.right) <=
                    -kLabelGapPx + 1e-9 ||
                Overlap(label.box.top, label.box.bottom, other.box.top, other.box.bottom) <= 1e-9;
            EXPECT_TRUE(apart) << "over label " << other.request;
            if (!label.leader.empty()) {
                EXPECT_FALSE(LeaderMeets(label.leader, other.box))
                    << "leader across label " << other.request;
                EXPECT_FALSE(LeadersCross(label.leader, other.leader))
                    << "leader across the leader of " << other.request;
            }
        }
    }
}

void ExpectSoundPlacement(const std::vector<LabelRequest>& requests,
                          const std::vector<PlacedLabel>& placed, const Curves& curves) {
    ExpectSoundPlacementIn(kArea, kLinePx, requests, placed, curves);
}

TEST(LabelPlacementTest, ANameGoesRightAboveItsApexKeptInsideTheArea) {
    const struct {
        const char* name;
        LabelRequest request;
        PlotBox expected;
    } cases[] = {
        {"free", {{300, 200}, 40}, {280, 181, 320, 196}},
        {"at the y axis, shifted inward", {{51, 200}, 40}, {52, 181, 92, 196}},
        {"at the right end, shifted inward", {{648, 200}, 80}, {568, 181, 648, 196}},
        {"wider than its distance to the edge", {{60, 200}, 90}, {52, 181, 142, 196}},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.name);
        const std::vector<LabelRequest> requests{test.request};
        const std::vector<PlacedLabel> placed =
            PlaceLabels(requests, kArea, kLinePx, SpikesTo(requests));
        ASSERT_EQ(placed.size(), 1u);
        EXPECT_EQ(placed[0].box, test.expected);
        EXPECT_TRUE(placed[0].leader.empty());
    }
}

// Beside a taller peak, a name that would cross it rises above it, with a leader down.
TEST(LabelPlacementTest, ANameBesideATallerPeakRisesOverItWithALeader) {
    const std::vector<LabelRequest> requests{{{300, 250}, 60}};
    Curves curves = SpikesTo(requests);
    curves.push_back({{309.5, 315}, {310, 150}, {310.5, 315}});
    const std::vector<PlacedLabel> placed = PlaceLabels(requests, kArea, kLinePx, curves);
    ASSERT_EQ(placed.size(), 1u);
    ASSERT_FALSE(placed[0].leader.empty());
    EXPECT_LE(placed[0].box.bottom, 150 - kLabelPointGapPx);
    ExpectSoundPlacement(requests, placed, curves);
}

TEST(LabelPlacementTest, ANameWithNoPlaceIsLeftOut) {
    const struct {
        const char* name;
        LabelRequest request;
    } cases[] = {
        {"point not a number", {{NAN, 200}, 40}},    {"point at infinity", {{300, INFINITY}, 40}},
        {"point left of the area", {{40, 200}, 20}}, {"point right of the area", {{660, 200}, 20}},
        {"point below the area", {{300, 330}, 20}},  {"no room above the point", {{300, 30}, 20}},
        {"wider than the area", {{300, 200}, 700}},  {"width not a number", {{300, 200}, NAN}},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.name);
        EXPECT_TRUE(PlaceLabels({test.request}, kArea, kLinePx, {}).empty());
    }
    EXPECT_TRUE(PlaceLabels({{{300, 200}, 40}}, kArea, 0, {}).empty());
    EXPECT_TRUE(PlaceLabels({{{300, 200}, 40}}, {50, 20, 50, 320}, kLinePx, {}).empty());
}

// Six peaks within 20 px, each name 60 px wide, room above: every one is shown, spread aside and
// up, each joined to its own apex; none stacked higher than the crowd needs.
TEST(LabelPlacementTest, ACrowdOfNamesFansOutWithLeaders) {
    std::vector<LabelRequest> requests;
    for (int index = 0; index < 6; ++index) {
        requests.push_back({{300 + 4.0 * index, 200 + 3.0 * index}, 60, index == 3});
    }
    const Curves curves = SpikesTo(requests);
    const std::vector<PlacedLabel> placed = PlaceLabels(requests, kArea, kLinePx, curves);
    ASSERT_EQ(placed.size(), requests.size());
    ExpectSoundPlacement(requests, placed, curves);
    int leaders = 0;
    for (const PlacedLabel& label : placed) {
        leaders += label.leader.empty() ? 0 : 1;
        EXPECT_GE(label.box.bottom, 200 - 4 * kLinePx) << label.request;
    }
    EXPECT_GE(leaders, 4);
}

// Where only one of two names fits, the marked one is shown.
TEST(LabelPlacementTest, AMarkedNameIsPlacedFirst) {
    for (const int marked : {0, 1}) {
        std::vector<LabelRequest> requests{{{300, 45}, 40}, {{300, 45}, 40}};
        requests[static_cast<std::size_t>(marked)].marked = true;
        const std::vector<PlacedLabel> placed =
            PlaceLabels(requests, kArea, kLinePx, SpikesTo(requests));
        ASSERT_EQ(placed.size(), 1u);
        EXPECT_EQ(placed[0].request, static_cast<std::size_t>(marked));
    }
}

// Many crowds at random, some with little room: whatever is shown keeps every rule, and a crowd
// too big for its room loses names rather than printing them over each other.
TEST(LabelPlacementTest, EveryPlacementKeepsTheRules) {
    std::mt19937 random(28);
    std::uniform_real_distribution<double> along(kArea.left - 5, kArea.right + 5);
    std::uniform_real_distribution<double> height(kArea.top + 10, kArea.bottom - 5);
    std::uniform_real_distribution<double> width(10, 110);
    std::size_t shown = 0;
    std::size_t asked = 0;
    for (int trial = 0; trial < 200; ++trial) {
        std::vector<LabelRequest> requests;
        const int count = 2 + trial % 40;
        for (int index = 0; index < count; ++index) {
            requests.push_back({{along(random), height(random)}, width(random), index % 5 == 0});
        }
        std::sort(requests.begin(), requests.end(),
                  [](const auto& a, const auto& b) { return a.pointPx.x < b.pointPx.x; });
        const Curves curves = SpikesTo(requests);
        const std::vector<PlacedLabel> placed = PlaceLabels(requests, kArea, kLinePx, curves);
        SCOPED_TRACE("trial " + std::to_string(trial));
        ExpectSoundPlacement(requests, placed, curves);
        shown += placed.size();
        asked += requests.size();
    }
    EXPECT_GT(shown, asked / 5);
    EXPECT_LT(shown, asked);
}

// Seventeen names of a test mix in a small plot (the Windows window as it opens, in its font's
// figures): those that cannot all be shown are taken from the crowd in the middle; the late
// peaks standing apart keep theirs, the last one whole at the right end.
TEST(LabelPlacementTest, TheMostCrowdedNamesAreLeftOutFirst) {
    const struct {
        const char* name;
        double retentionMin;
        double sigmaS;
        double resolution;
    } mix[] = {{"Heptane", 3.135, 0.373, 49.5},    {"Octane", 4.507, 0.458, 51.1},
               {"Nonane", 6.166, 0.516, 46.0},     {"2-Octanone", 7.817, 0.561, 3.6},
               {"Decane", 7.950, 0.553, 1.9},      {"2-Octanol", 8.020, 0.561, 31.9},
               {"1-Octanol", 9.238, 0.585, 8.4},   {"5-Nonanol", 9.564, 0.586, 4.5},
               {"Undecane", 9.738, 0.581, 0.77},   {"2-Nonanol", 9.768, 0.588, 29.2},
               {"1-Nonanol", 10.933, 0.610, 7.2},  {"5-Decanol", 11.225, 0.609, 1.0},
               {"2-Decanone", 11.266, 0.613, 3.4}, {"Dodecane", 11.403, 0.602, 38.1},
               {"Tridecane", 12.958, 0.621, 34.8}, {"Tetradecane", 14.422, 0.639, 31.0},
               {"Pentadecane", 15.80, 0.652, 0}};
    std::vector<Peak> peaks;
    for (const auto& peak : mix) {
        peaks.push_back({peak.name, true, ElutionStatus::Eluted, peak.retentionMin, peak.sigmaS, 0,
                         0, peak.resolution > 0 ? std::optional(peak.resolution) : std::nullopt});
    }
    const PlotContent plot = ChromatogramPlot(peaks, "t", "s", "trace");
    std::vector<double> widths;
    for (const PlotLabel& label : plot.labels) widths.push_back(6.0 * label.text.size());
    const PlotBox area{60, 40, 440, 190};
    const std::vector<PlacedLabel> placed = PlacePlotLabels(plot, area, widths, 13);
    ASSERT_LT(placed.size(), plot.labels.size());
    std::vector<std::string> shown;
    for (const PlacedLabel& label : placed) shown.push_back(plot.labels[label.request].text);
    for (const char* late : {"Tridecane", "Tetradecane", "Pentadecane"}) {
        EXPECT_NE(std::find(shown.begin(), shown.end(), late), shown.end()) << late;
    }
    EXPECT_LE(placed.back().box.right, area.right - kLabelEdgeGapPx + 1e-9);
    EXPECT_GE(placed.size(), 10u);
}

// The same mix in the Qt window on a laptop's screen: one row takes the middle, and a late name
// beside it steps off the point whose leader comes down from that row, rather than join it and
// be left out with the crowd.
TEST(LabelPlacementTest, ANameBesideARowStepsOffTheLeadersWay) {
    const PlotBox area{64.8, 32, 424, 229.1};
    const struct {
        const char* name;
        double x;
        double y;
    } apexes[] = {
        {"Heptane", 117.4, 91.9},      {"Octane", 141.4, 118.1},     {"Nonane", 172.3, 130.0},
        {"2-Octanone", 203.2, 136.9},  {"Decane", 205.7, 135.5},     {"2-Octanol", 207.0, 136.6},
        {"1-Octanol", 229.6, 139.8},   {"5-Nonanol", 235.6, 139.8},  {"Undecane", 238.8, 138.6},
        {"2-Nonanol", 239.3, 139.6},   {"1-Nonanol", 260.6, 142.9},  {"5-Decanol", 266.0, 142.6},
        {"2-Decanone", 266.7, 143.3},  {"Dodecane", 269.2, 141.7},   {"Tridecane", 297.3, 144.2},
        {"Tetradecane", 323.7, 146.4}, {"Pentadecane", 348.6, 148.4}};
    std::vector<LabelRequest> requests;
    for (const auto& apex : apexes) {
        const std::string name = apex.name;
        const bool marked = name == "Undecane" || name == "2-Nonanol" || name == "5-Decanol" ||
                            name == "2-Decanone";
        requests.push_back({{apex.x, apex.y}, 7.1 * static_cast<double>(name.size()), marked});
    }
    const Curves curves = SpikesTo(requests, 225);
    const std::vector<PlacedLabel> placed = PlaceLabels(requests, area, 14, curves);
    ExpectSoundPlacementIn(area, 14, requests, placed, curves);
    ASSERT_FALSE(placed.empty());
    EXPECT_EQ(placed.back().request, 16u);  // Pentadecane
    EXPECT_GE(placed.size(), 10u);
}

// The plot's own labels, mapped as every drawing maps its axes onto the area.
TEST(LabelPlacementTest, APlotsLabelsArePlacedAtTheirPointsInTheArea) {
    PlotContent plot = ComposePlot("t", "s", {{"trace", 0, {{0, 0}, {5, 50}, {10, 0}}}}, {});
    SetXRange(plot, 0, 10);
    SetYRange(plot, 0, 100);
    plot.labels = {{5, 50, "C9", false}, {7.5, 25, "C10", false}, {2, 0, "lost", false}};
    const std::vector<PlacedLabel> placed =
        PlacePlotLabels(plot, {100, 50, 500, 250}, {20, 30}, kLinePx);
    ASSERT_EQ(placed.size(), 2u);  // the third has no width measured
    EXPECT_EQ(placed[0].box, (PlotBox{290, 131, 310, 146}));
    EXPECT_EQ(placed[1].request, 1u);
    EXPECT_LE(placed[1].box.bottom, 200 - kLabelPointGapPx);
}

}  // namespace
}  // namespace ostrel
