#include "LabelPlacement.h"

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
constexpr double kLeaderBandLines = 1;
constexpr double kLeaderRoomLines = 0.5;

struct Segment {
    PlotPoint a;
    PlotPoint b;
};

// The highest curve (the least y) over each pixel column of the area.
class Skyline {
public:
    Skyline(const PlotBox& area, const std::vector<std::vector<PlotPoint>>& curves)
        : left(std::floor(area.left)),
          tops(static_cast<std::size_t>(std::max(0.0, std::ceil(area.right) - left)) + 1,
               std::numeric_limits<double>::infinity()) {
        for (const std::vector<PlotPoint>& curve : curves) {
            for (std::size_t i = 0; i < curve.size(); ++i) {
                const PlotPoint& b = curve[i];
                if (!std::isfinite(b.x) || !std::isfinite(b.y)) continue;
                const PlotPoint& a =
                    i > 0 && std::isfinite(curve[i - 1].x) && std::isfinite(curve[i - 1].y)
                        ? curve[i - 1]
                        : b;
                Raise(a, b);
            }
        }
    }

    // The least y of the curves from x `from` to x `to`; infinity where there is none.
    double Highest(double from, double to) const {
        double highest = std::numeric_limits<double>::infinity();
        const auto [first, last] = Columns(from, to);
        for (std::size_t c = first; c < last; ++c) highest = std::min(highest, tops[c]);
        return highest;
    }

private:
    std::pair<std::size_t, std::size_t> Columns(double from, double to) const {
        const double count = static_cast<double>(tops.size());
        const double first = std::clamp(std::floor(from) - left, 0.0, count);
        const double last = std::clamp(std::floor(to) - left + 1, first, count);
        return {static_cast<std::size_t>(first), static_cast<std::size_t>(last)};
    }

    // Each column the segment crosses, by the least y of the segment's part in it.
    void Raise(const PlotPoint& a, const PlotPoint& b) {
        const auto [first, last] = Columns(std::min(a.x, b.x), std::max(a.x, b.x));
        for (std::size_t c = first; c < last; ++c) {
            const double from = std::max(left + static_cast<double>(c), std::min(a.x, b.x));
            const double to = std::min(left + static_cast<double>(c) + 1, std::max(a.x, b.x));
            tops[c] = std::min({tops[c], At(a, b, from), At(a, b, to)});
        }
    }

    static double At(const PlotPoint& a, const PlotPoint& b, double x) {
        if (!(std::fabs(b.x - a.x) > 0)) return std::min(a.y, b.y);
        return a.y + (x - a.x) / (b.x - a.x) * (b.y - a.y);
    }

    double left;
    std::vector<double> tops;
};

bool Inside(const PlotPoint& point, const PlotBox& box) {
    return point.x >= box.left && point.x <= box.right && point.y >= box.top &&
           point.y <= box.bottom;
}

double Turn(const PlotPoint& a, const PlotPoint& b, const PlotPoint& c) {
    return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
}

bool SegmentsCross(const Segment& s, const Segment& t) {
    const double d1 = Turn(t.a, t.b, s.a);
    const double d2 = Turn(t.a, t.b, s.b);
    const double d3 = Turn(s.a, s.b, t.a);
    const double d4 = Turn(s.a, s.b, t.b);
    return ((d1 < 0) != (d2 < 0)) && ((d3 < 0) != (d4 < 0));
}

bool SegmentMeetsBox(const Segment& s, const PlotBox& box) {
    const PlotBox grown{box.left - 1, box.top - 1, box.right + 1, box.bottom + 1};
    if (Inside(s.a, grown) || Inside(s.b, grown)) return true;
    const PlotPoint corners[] = {{grown.left, grown.top},
                                 {grown.right, grown.top},
                                 {grown.right, grown.bottom},
                                 {grown.left, grown.bottom}};
    for (int i = 0; i < 4; ++i) {
        if (SegmentsCross(s, {corners[i], corners[(i + 1) % 4]})) return true;
    }
    return false;
}

struct Candidate {
    std::size_t request;
    PlotPoint point;
    double width;
    bool marked;
};

// Names side by side in one row: members in the order of their points, each kGap apart.
struct Row {
    std::vector<std::size_t> members;  // of the candidates
    double left = 0;
    double width = 0;
    double bottom = 0;
};

class Layout {
public:
    Layout(const PlotBox& area, double lineHeightPx, const Skyline& skyline)
        : area(area), lineHeight(lineHeightPx), skyline(skyline) {}

    // The names placed, or which of the candidates to leave out and try again without.
    std::variant<std::vector<PlacedLabel>, std::size_t> Place(
        const std::vector<Candidate>& candidates) const {
        const std::vector<Row> rows = RowsOf(candidates);
        std::vector<std::vector<PlacedLabel>> placed;
        for (const Row& row : rows) {
            if (!Fits(row)) return Weakest(candidates, row);
            placed.push_back(LabelsOf(candidates, row));
        }
        for (std::size_t r = 0; r < rows.size(); ++r) {
            if (!ClearOfOthers(placed, r)) return Weakest(candidates, rows[r]);
        }
        std::vector<PlacedLabel> labels;
        for (const auto& row : placed) labels.insert(labels.end(), row.begin(), row.end());
        return labels;
    }

private:
    double Lowest() const { return area.left + kLabelEdgeGapPx; }
    double Highest(double width) const { return area.right - kLabelEdgeGapPx - width; }

    // Each name centred on its point, then each pair of rows that meet made one, centred on
    // its points as a whole, until none meet.
    std::vector<Row> RowsOf(const std::vector<Candidate>& candidates) const {
        std::vector<Row> rows;
        for (std::size_t index = 0; index < candidates.size(); ++index) {
            Row row{{index}, 0, candidates[index].width, 0};
            row.left = IdealLeft(candidates, row);
            rows.push_back(row);
            while (rows.size() >= 2 &&
                   rows[rows.size() - 2].left + rows[rows.size() - 2].width + kLabelGapPx >
                       rows.back().left) {
                Row& merged = rows[rows.size() - 2];
                merged.members.insert(merged.members.end(), rows.back().members.begin(),
                                      rows.back().members.end());
                merged.width += kLabelGapPx + rows.back().width;
                rows.pop_back();
                merged.left = IdealLeft(candidates, merged);
            }
        }
        for (Row& row : rows) row.bottom = BottomOf(candidates, row);
        return rows;
    }

    // Where the row's names lie nearest their points on the whole, kept inside the area.
    double IdealLeft(const std::vector<Candidate>& candidates, const Row& row) const {
        double offset = 0;
        double sum = 0;
        for (const std::size_t member : row.members) {
            sum += candidates[member].point.x - candidates[member].width / 2 - offset;
            offset += candidates[member].width + kLabelGapPx;
        }
        const double ideal = sum / static_cast<double>(row.members.size());
        return std::max(Lowest(), std::min(ideal, Highest(row.width)));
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
        double from = row.left;
        double to = row.left + row.width;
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
                under.x >= row.left - kLabelGapPx &&
                under.x <= row.left + row.width + kLabelGapPx) {
                bottom =
                    std::min(bottom, under.y - kLabelPointGapPx - kLeaderRoomLines * lineHeight);
            }
        }
        return bottom;
    }

    double Band() const { return kLeaderBandLines * lineHeight; }

    bool Fits(const Row& row) const {
        return row.left >= Lowest() - 1e-9 && row.left + row.width <= Highest(0) + 1e-9 &&
               row.bottom - lineHeight >= area.top + kLabelEdgeGapPx;
    }

    std::vector<PlacedLabel> LabelsOf(const std::vector<Candidate>& candidates,
                                      const Row& row) const {
        std::vector<PlacedLabel> labels;
        double left = row.left;
        for (const std::size_t member : row.members) {
            const Candidate& candidate = candidates[member];
            const PlotBox box{left, row.bottom - lineHeight, left + candidate.width, row.bottom};
            labels.push_back({candidate.request, box, LeaderOf(box, candidate.point)});
            left += candidate.width + kLabelGapPx;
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
        const PlotPoint to{point.x, point.y - kLeaderGapPx};
        const double elbowY = from.y + Band();
        if (std::fabs(from.x - to.x) < 0.5 || elbowY >= to.y) return {from, to};
        return {from, {point.x, elbowY}, to};
    }

    // A row's leaders clear of the other rows' names and leaders.
    static bool ClearOfOthers(const std::vector<std::vector<PlacedLabel>>& placed, std::size_t r) {
        for (const PlacedLabel& label : placed[r]) {
            for (std::size_t i = 1; i < label.leader.size(); ++i) {
                const Segment segment{label.leader[i - 1], label.leader[i]};
                for (std::size_t other = 0; other < placed.size(); ++other) {
                    if (other == r) continue;
                    for (const PlacedLabel& them : placed[other]) {
                        if (SegmentMeetsBox(segment, them.box)) return false;
                        for (std::size_t j = 1; j < them.leader.size(); ++j) {
                            if (SegmentsCross(segment, {them.leader[j - 1], them.leader[j]})) {
                                return false;
                            }
                        }
                    }
                }
            }
        }
        return true;
    }

    // The row's member to leave out first: an unmarked one before a marked one, the lowest
    // point's first.
    static std::size_t Weakest(const std::vector<Candidate>& candidates, const Row& row) {
        std::size_t weakest = row.members.front();
        for (const std::size_t member : row.members) {
            const Candidate& a = candidates[member];
            const Candidate& b = candidates[weakest];
            if (a.marked != b.marked ? !a.marked : a.point.y > b.point.y) weakest = member;
        }
        return weakest;
    }

    PlotBox area;
    double lineHeight;
    const Skyline& skyline;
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
    const Skyline skyline(area, curvesPx);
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
