#include "LabelPlacement.h"

#include "CurveSkyline.h"
#include "PlotGeometry.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>
#include <variant>

namespace ostrel {

namespace {

// A leader ends this far above its point, and is drawn only for a name lifted more than
// kLeaderLiftPx or moved off its point.
constexpr double kLeaderGapPx = 2;
constexpr double kLeaderLiftPx = 1;
// A point within this of a name's edge still counts as right under it.
constexpr double kUnderSlackPx = kLabelEdgeGapPx + 1;
// Of a line's height, the band under a row where leaders go aside; and the room kept above
// another name's point, for its leader to come in under a name.
constexpr double kLeaderBandLines = 0.5;
constexpr double kLeaderRoomLines = 0.5;
// Between two lower names with an upper name's leader between them; between the two lines.
constexpr double kPassageGapPx = 9;
constexpr double kTierGapPx = 2;

struct Candidate {
    std::size_t request;
    PlotPoint point;
    double width;
    bool marked;
};

// Where a row's names go from its origin: side by side in one line, or, for a row too wide for
// the area, in two: every other name in the lower line, apart enough for the upper line's
// leaders to pass down between them, each upper name over its passage.
struct Shape {
    std::vector<double> lefts;     // of each member's box, from the origin
    std::vector<bool> upper;       // in the upper line
    std::vector<double> passages;  // of an upper member, where its leader goes down
    double from = 0;               // the extent of both lines, from the origin
    double to = 0;
};

// Names side by side in a row: members in the order of their points.
struct Row {
    std::vector<std::size_t> members;  // of the candidates
    bool split = false;
    Shape shape;
    double left = 0;    // the origin
    double bottom = 0;  // of the lower line
};

class Layout {
public:
    Layout(const PlotBox& area, double lineHeightPx, const CurveSkyline& skyline)
        : area(area), lineHeight(lineHeightPx), skyline(skyline) {}

    // The names placed, or which of the candidates to leave out and try again without.
    std::variant<std::vector<PlacedLabel>, std::size_t> Place(
        const std::vector<Candidate>& candidates) const {
        const std::vector<Row> rows = RowsOf(candidates);
        std::vector<std::vector<PlacedLabel>> placed;
        for (const Row& row : rows) {
            if (!Fits(candidates, row)) return Weakest(candidates, row);
            placed.push_back(LabelsOf(candidates, row));
        }
        // Two rows in each other's way: the weakest of both gives way.
        for (std::size_t r = 0; r < rows.size(); ++r) {
            for (std::size_t other = r + 1; other < rows.size(); ++other) {
                if (Apart(placed[r], placed[other])) continue;
                Row both = rows[r];
                both.members.insert(both.members.end(), rows[other].members.begin(),
                                    rows[other].members.end());
                return Weakest(candidates, both);
            }
        }
        std::vector<PlacedLabel> labels;
        for (const auto& row : placed) labels.insert(labels.end(), row.begin(), row.end());
        return labels;
    }

private:
    double Lowest() const { return area.left + kLabelEdgeGapPx; }
    double Highest() const { return area.right - kLabelEdgeGapPx; }

    // Each name centred on its point, then each pair of rows whose names or leaders would meet
    // made one, centred on its points as a whole, until none meet; a row wider than the area then
    // split in two.
    std::vector<Row> RowsOf(const std::vector<Candidate>& candidates) const {
        std::vector<Row> rows;
        for (std::size_t index = 0; index < candidates.size(); ++index) {
            rows.push_back(Shaped(candidates, {index}));
            while (rows.size() >= 2 && !Apart(LabelsOf(candidates, rows[rows.size() - 2]),
                                              LabelsOf(candidates, rows.back()))) {
                if (Row aside = rows.back(); aside.members.size() == 1) {
                    aside.left = ClearOfOtherPoints(candidates, aside.members[0], aside.left);
                    aside.bottom = BottomOf(candidates, aside);
                    if (aside.left != rows.back().left &&
                        Apart(LabelsOf(candidates, rows[rows.size() - 2]),
                              LabelsOf(candidates, aside))) {
                        rows.back() = aside;
                        break;
                    }
                }
                std::vector<std::size_t> members = rows[rows.size() - 2].members;
                members.insert(members.end(), rows.back().members.begin(),
                               rows.back().members.end());
                rows.pop_back();
                rows.back() = Shaped(candidates, std::move(members));
            }
        }
        for (Row& row : rows) {
            if (row.shape.to - row.shape.from > Highest() - Lowest() && row.members.size() >= 3) {
                row = Shaped(candidates, row.members, true);
            }
        }
        return rows;
    }

    Row Shaped(const std::vector<Candidate>& candidates, std::vector<std::size_t> members,
               bool split = false) const {
        Row row;
        row.members = std::move(members);
        row.split = split;
        row.shape = split ? TwoLines(candidates, row.members) : OneLine(candidates, row.members);
        row.left = IdealLeft(candidates, row);
        row.bottom = BottomOf(candidates, row);
        return row;
    }

    // A name alone moved aside off the other names' points, as far as its own stays under it:
    // a leader coming down from the row before to one of them would cross it. Tried before the
    // two are made one row.
    double ClearOfOtherPoints(const std::vector<Candidate>& candidates, std::size_t self,
                              double left) const {
        const Candidate& own = candidates[self];
        for (std::size_t other = 0; other < candidates.size(); ++other) {
            const double x = candidates[other].point.x;
            if (other == self || x < left - kLabelGapPx || x > left + own.width + kLabelGapPx) {
                continue;
            }
            const double moved =
                x < own.point.x ? x + kLabelGapPx + 1 : x - kLabelGapPx - 1 - own.width;
            if (moved >= Lowest() && moved + own.width <= Highest() && RightAbove(own, moved)) {
                left = moved;
            }
        }
        return left;
    }

    static Shape OneLine(const std::vector<Candidate>& candidates,
                         const std::vector<std::size_t>& members) {
        Shape shape;
        double left = 0;
        for (const std::size_t member : members) {
            shape.lefts.push_back(left);
            shape.upper.push_back(false);
            shape.passages.push_back(NAN);
            left += candidates[member].width + kLabelGapPx;
        }
        shape.to = left - kLabelGapPx;
        return shape;
    }

    // The upper names each centred on its passage, pushed apart where they meet and then moved
    // back together by the mean push.
    static Shape TwoLines(const std::vector<Candidate>& candidates,
                          const std::vector<std::size_t>& members) {
        Shape shape;
        double left = 0;
        for (std::size_t i = 0; i < members.size(); ++i) {
            const double width = candidates[members[i]].width;
            shape.upper.push_back(i % 2 == 1);
            if (i % 2 == 0) {
                shape.lefts.push_back(left);
                shape.passages.push_back(NAN);
                left += width + (i + 1 < members.size() ? kPassageGapPx : 0);
            } else {
                const double passage = left - kPassageGapPx / 2;
                shape.passages.push_back(i + 1 < members.size() ? passage
                                                                : left + kPassageGapPx / 2);
                shape.lefts.push_back(shape.passages.back() - width / 2);
                if (i + 1 == members.size()) left += kPassageGapPx;
            }
        }
        shape.to = left;
        double previousRight = -INFINITY;
        double pushed = 0;
        int upper = 0;
        for (std::size_t i = 1; i < members.size(); i += 2) {
            const double wanted = shape.lefts[i];
            shape.lefts[i] = std::max(wanted, previousRight + kLabelGapPx);
            pushed += shape.lefts[i] - wanted;
            previousRight = shape.lefts[i] + candidates[members[i]].width;
            ++upper;
        }
        for (std::size_t i = 1; i < members.size(); i += 2) {
            shape.lefts[i] -= pushed / upper;
            shape.from = std::min(shape.from, shape.lefts[i]);
            shape.to = std::max(shape.to, shape.lefts[i] + candidates[members[i]].width);
        }
        return shape;
    }

    // Where the row's names lie nearest their points on the whole, kept inside the area.
    double IdealLeft(const std::vector<Candidate>& candidates, const Row& row) const {
        double sum = 0;
        for (std::size_t i = 0; i < row.members.size(); ++i) {
            const Candidate& candidate = candidates[row.members[i]];
            sum += candidate.point.x - candidate.width / 2 - row.shape.lefts[i];
        }
        const double ideal = sum / static_cast<double>(row.members.size());
        return std::max(Lowest() - row.shape.from, std::min(ideal, Highest() - row.shape.to));
    }

    bool RightAbove(const Candidate& candidate, double left) const {
        return candidate.point.x >= left - kUnderSlackPx &&
               candidate.point.x <= left + candidate.width + kUnderSlackPx;
    }

    // Above the curves under the row and under its leaders; for leaders that go aside, with a
    // band under the row for them; and with room above every other name's point under it for
    // that name's leader.
    double BottomOf(const std::vector<Candidate>& candidates, const Row& row) const {
        const Candidate& first = candidates[row.members.front()];
        const bool alone = row.members.size() == 1 && RightAbove(first, row.left);
        double from = row.left + row.shape.from;
        double to = row.left + row.shape.to;
        double highestPoint = INFINITY;
        for (const std::size_t member : row.members) {
            from = std::min(from, candidates[member].point.x);
            to = std::max(to, candidates[member].point.x);
            highestPoint = std::min(highestPoint, candidates[member].point.y);
        }
        const double band = alone ? 0 : Band();
        double bottom = std::min(
            highestPoint - kLabelPointGapPx - band,
            skyline.Highest(from - kLabelGapPx, to + kLabelGapPx) - kLabelPointGapPx - band);
        for (std::size_t other = 0; other < candidates.size(); ++other) {
            const PlotPoint& under = candidates[other].point;
            if (std::find(row.members.begin(), row.members.end(), other) == row.members.end() &&
                under.x >= row.left + row.shape.from - kLabelGapPx &&
                under.x <= row.left + row.shape.to + kLabelGapPx) {
                bottom =
                    std::min(bottom, under.y - kLabelPointGapPx - kLeaderRoomLines * lineHeight);
            }
        }
        return bottom;
    }

    double Band() const { return kLeaderBandLines * lineHeight; }
    double UpperBottom(const Row& row) const { return row.bottom - lineHeight - kTierGapPx; }

    // Inside the area, and every upper name over its passage.
    bool Fits(const std::vector<Candidate>& candidates, const Row& row) const {
        const double top = (row.split ? UpperBottom(row) : row.bottom) - lineHeight;
        if (row.left + row.shape.from < Lowest() - 1e-9 ||
            row.left + row.shape.to > Highest() + 1e-9 || top < area.top + kLabelEdgeGapPx) {
            return false;
        }
        for (std::size_t i = 0; i < row.members.size(); ++i) {
            if (!row.shape.upper[i]) continue;
            const double left = row.shape.lefts[i];
            const double right = left + candidates[row.members[i]].width;
            if (row.shape.passages[i] < left + 1 || row.shape.passages[i] > right - 1) return false;
        }
        return true;
    }

    std::vector<PlacedLabel> LabelsOf(const std::vector<Candidate>& candidates,
                                      const Row& row) const {
        std::vector<PlacedLabel> labels;
        for (std::size_t i = 0; i < row.members.size(); ++i) {
            const Candidate& candidate = candidates[row.members[i]];
            const double left = row.left + row.shape.lefts[i];
            const double bottom = row.shape.upper[i] ? UpperBottom(row) : row.bottom;
            const PlotBox box{left, bottom - lineHeight, left + candidate.width, bottom};
            labels.push_back({candidate.request, box,
                              row.shape.upper[i]
                                  ? UpperLeaderOf(box, row.left + row.shape.passages[i], row.bottom,
                                                  candidate.point)
                                  : LeaderOf(box, candidate.point)});
        }
        return labels;
    }

    std::vector<PlotPoint> LeaderOf(const PlotBox& box, const PlotPoint& point) const {
        const double lift = point.y - kLabelPointGapPx - box.bottom;
        const bool under =
            point.x >= box.left - kUnderSlackPx && point.x <= box.right + kUnderSlackPx;
        if (under && lift <= kLeaderLiftPx) return {};
        const PlotPoint from{
            std::clamp(point.x, box.left + 1, std::max(box.left + 1, box.right - 1)),
            box.bottom + 1};
        return Descent(from, point);
    }

    // Down through its passage between the lower names, then as a lower name's leader.
    std::vector<PlotPoint> UpperLeaderOf(const PlotBox& box, double passage, double lowerBottom,
                                         const PlotPoint& point) const {
        std::vector<PlotPoint> leader{{passage, box.bottom + 1}};
        const std::vector<PlotPoint> below = Descent({passage, lowerBottom + 1}, point);
        leader.insert(leader.end(), below.begin(), below.end());
        return leader;
    }

    // From a point just under a name to just above its point: aside along the band first.
    std::vector<PlotPoint> Descent(const PlotPoint& from, const PlotPoint& point) const {
        const PlotPoint to{point.x, point.y - kLeaderGapPx};
        const double elbowY = from.y + Band();
        if (std::fabs(from.x - to.x) < 0.5 || elbowY >= to.y) return {from, to};
        return {from, {point.x, elbowY}, to};
    }

    static bool Apart(const std::vector<PlacedLabel>& one, const std::vector<PlacedLabel>& other) {
        for (const PlacedLabel& a : one) {
            for (const PlacedLabel& b : other) {
                if (BoxesMeet(a.box, b.box, kLabelGapPx) || LeaderMeets(a, b) || LeaderMeets(b, a))
                    return false;
            }
        }
        return true;
    }

    // Whether a's leader passes through b's name or crosses b's leader.
    static bool LeaderMeets(const PlacedLabel& a, const PlacedLabel& b) {
        for (std::size_t i = 1; i < a.leader.size(); ++i) {
            const PlotSegment segment{a.leader[i - 1], a.leader[i]};
            if (SegmentMeetsBox(segment, b.box)) return true;
            for (std::size_t j = 1; j < b.leader.size(); ++j) {
                if (SegmentsCross(segment, {b.leader[j - 1], b.leader[j]})) return true;
            }
        }
        return false;
    }

    // The row's member to leave out first: an unmarked one before a marked one, then the most
    // crowded (its point nearest another's), then the lowest point's.
    static std::size_t Weakest(const std::vector<Candidate>& candidates, const Row& row) {
        const auto crowding = [&candidates](std::size_t index) {
            double nearest = INFINITY;
            if (index > 0) nearest = candidates[index].point.x - candidates[index - 1].point.x;
            if (index + 1 < candidates.size()) {
                nearest =
                    std::min(nearest, candidates[index + 1].point.x - candidates[index].point.x);
            }
            return nearest;
        };
        std::size_t weakest = row.members.front();
        for (const std::size_t member : row.members) {
            const Candidate& a = candidates[member];
            const Candidate& b = candidates[weakest];
            if (a.marked != b.marked) {
                if (!a.marked) weakest = member;
            } else if (crowding(member) != crowding(weakest)) {
                if (crowding(member) < crowding(weakest)) weakest = member;
            } else if (a.point.y > b.point.y) {
                weakest = member;
            }
        }
        return weakest;
    }

    PlotBox area;
    double lineHeight;
    const CurveSkyline& skyline;
};

}  // namespace

std::vector<PlacedLabel> PlaceLabels(const std::vector<LabelRequest>& requests, const PlotBox& area,
                                     double lineHeightPx,
                                     const std::vector<std::vector<PlotPoint>>& curvesPx) {
    if (!(lineHeightPx > 0) || !(area.right > area.left) || !(area.bottom > area.top)) return {};
    std::vector<Candidate> candidates;
    for (std::size_t index = 0; index < requests.size(); ++index) {
        const LabelRequest& request = requests[index];
        const PlotPoint& point = request.pointPx;
        if (std::isfinite(point.x) && std::isfinite(point.y) && request.widthPx >= 0 &&
            request.widthPx <= area.right - area.left - 2 * kLabelEdgeGapPx &&
            point.x >= area.left && point.x <= area.right && point.y <= area.bottom) {
            candidates.push_back({index, point, request.widthPx, request.marked});
        }
    }
    std::stable_sort(candidates.begin(), candidates.end(),
                     [](const Candidate& a, const Candidate& b) { return a.point.x < b.point.x; });
    const CurveSkyline skyline(area, curvesPx);
    const Layout layout(area, lineHeightPx, skyline);
    while (!candidates.empty()) {
        auto placed = layout.Place(candidates);
        if (auto* labels = std::get_if<std::vector<PlacedLabel>>(&placed)) {
            std::sort(
                labels->begin(), labels->end(),
                [](const PlacedLabel& a, const PlacedLabel& b) { return a.request < b.request; });
            return std::move(*labels);
        }
        candidates.erase(candidates.begin() +
                         static_cast<std::ptrdiff_t>(std::get<std::size_t>(placed)));
    }
    return {};
}

std::vector<PlacedLabel> PlacePlotLabels(const PlotContent& plot, const PlotBox& area,
                                         const std::vector<double>& widthsPx, double lineHeightPx) {
    const auto map = [&](const PlotPoint& point) {
        return PlotPoint{area.left + (point.x - plot.x.low) / (plot.x.high - plot.x.low) *
                                         (area.right - area.left),
                         area.bottom - (point.y - plot.y.low) / (plot.y.high - plot.y.low) *
                                           (area.bottom - area.top)};
    };
    std::vector<LabelRequest> requests;
    for (std::size_t index = 0; index < plot.labels.size(); ++index) {
        const PlotLabel& label = plot.labels[index];
        requests.push_back({map({label.x, label.y}),
                            index < widthsPx.size() ? widthsPx[index] : NAN, label.marked});
    }
    std::vector<std::vector<PlotPoint>> curves;
    for (const PlotSeries& series : plot.series) {
        std::vector<PlotPoint>& pixels = curves.emplace_back();
        for (const PlotPoint& point : series.points) pixels.push_back(map(point));
    }
    return PlaceLabels(requests, area, lineHeightPx, curves);
}

}  // namespace ostrel
