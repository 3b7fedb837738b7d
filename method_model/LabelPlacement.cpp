/*
 * Settles label baselines one label at a time, lifting a label until it clears those already
 * settled. PlaceLabels passes over the labels twice, marked first, and PlaceOne appends each box
 * it settles to a shared list that later labels are tested against. A settled label never moves
 * again, so the order of placement decides who keeps its wanted place.
 */
#include "LabelPlacement.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

namespace ostrel {

namespace {

constexpr double kLabelGapPx = 3;  // kept between two names side by side

struct Placed {
    double left;
    double right;
    double baseline;
};

bool Overlaps(const Placed& a, const Placed& b, double lineHeightPx) {
    // The comparisons are strict: a box ending at 20 overlaps one starting at 22 but not one
    // starting at 23.
    return a.left < b.right + kLabelGapPx && b.left < a.right + kLabelGapPx &&
           std::fabs(a.baseline - b.baseline) < lineHeightPx;
}

// The baseline a line above the highest label it overlaps; none when it overlaps nothing.
std::optional<double> BaselineAboveOverlaps(const Placed& candidate,
                                            const std::vector<Placed>& placed,
                                            double lineHeightPx) {
    std::optional<double> above;
    for (const Placed& other : placed) {
        if (!Overlaps(candidate, other, lineHeightPx)) continue;
        const double baseline = other.baseline - lineHeightPx;
        above = above ? std::min(*above, baseline) : baseline;
    }
    return above;
}

std::optional<double> PlaceOne(const LabelBox& label, std::vector<Placed>& placed,
                               double lineHeightPx, double topPx) {
    Placed candidate{label.centreXPx - label.widthPx / 2, label.centreXPx + label.widthPx / 2,
                     label.baselineYPx};
    // With lines of 12 and labels placed at 100 and 95, one wanted at 100 goes to min(88, 83) = 83
    // and is tested again there. An overlapped label is less than a line away, so each lift goes
    // strictly upwards.
    while (candidate.baseline - lineHeightPx >= topPx) {
        const std::optional<double> above = BaselineAboveOverlaps(candidate, placed, lineHeightPx);
        if (!above) {
            placed.push_back(candidate);
            return candidate.baseline;
        }
        candidate.baseline = *above;
    }
    return std::nullopt;
}

}  // namespace

std::vector<std::optional<double>> PlaceLabels(const std::vector<LabelBox>& labels,
                                               double lineHeightPx, double topPx) {
    std::vector<std::optional<double>> baselines(labels.size());
    // The negated test also catches NaN. With a height of zero or less nothing would count as
    // overlapping.
    if (!(lineHeightPx > 0)) return baselines;
    std::vector<Placed> placed;
    for (const bool marked : {true, false}) {
        for (std::size_t index = 0; index < labels.size(); ++index) {
            const LabelBox& label = labels[index];
            if (label.marked != marked || !std::isfinite(label.centreXPx) ||
                !std::isfinite(label.baselineYPx)) {
                continue;
            }
            baselines[index] = PlaceOne(label, placed, lineHeightPx, topPx);
        }
    }
    return baselines;
}

}  // namespace ostrel
