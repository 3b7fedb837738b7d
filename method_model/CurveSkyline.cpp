/*
 * Keeps, for each pixel column of a plot area, the smallest y the curves reach there, so that
 * Highest can tell how far up they come between two x without walking them again. Smaller y is
 * higher here, hence the minimums; an untouched column stays at +infinity.
 */
#include "CurveSkyline.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace ostrel {

namespace {

double At(const PlotPoint& a, const PlotPoint& b, double x) {
    if (!(std::fabs(b.x - a.x) > 0)) return std::min(a.y, b.y);
    return a.y + (x - a.x) / (b.x - a.x) * (b.y - a.y);
}

bool Finite(const PlotPoint& point) {
    return std::isfinite(point.x) && std::isfinite(point.y);
}

}  // namespace

CurveSkyline::CurveSkyline(const PlotBox& area, const std::vector<std::vector<PlotPoint>>& curves)
    : left(std::floor(area.left)),
      tops(static_cast<std::size_t>(std::max(0.0, std::ceil(area.right) - left)) + 1,
           std::numeric_limits<double>::infinity()) {
    for (const std::vector<PlotPoint>& curve : curves) {
        for (std::size_t i = 0; i < curve.size(); ++i) {
            if (!Finite(curve[i])) continue;
            // A point at the start or after a gap is raised alone, so that no segment spans a
            // non-finite point.
            Raise(i > 0 && Finite(curve[i - 1]) ? curve[i - 1] : curve[i], curve[i]);
        }
    }
}

double CurveSkyline::Highest(double from, double to) const {
    double highest = std::numeric_limits<double>::infinity();
    const auto [first, last] = Columns(from, to);
    for (std::size_t c = first; c < last; ++c) highest = std::min(highest, tops[c]);
    return highest;
}

std::pair<std::size_t, std::size_t> CurveSkyline::Columns(double from, double to) const {
    const double count = static_cast<double>(tops.size());
    const double first = std::clamp(std::floor(from) - left, 0.0, count);
    // The end is exclusive: with left at 10, the span 12.3 to 14.7 gives 2 and 5, that is columns
    // 2, 3 and 4.
    const double last = std::clamp(std::floor(to) - left + 1, first, count);
    return {static_cast<std::size_t>(first), static_cast<std::size_t>(last)};
}

void CurveSkyline::Raise(const PlotPoint& a, const PlotPoint& b) {
    const auto [first, last] = Columns(std::min(a.x, b.x), std::max(a.x, b.x));
    for (std::size_t c = first; c < last; ++c) {
        // Clipped to the segment's own ends, so that a steep line is not extended past them; being
        // straight, it is highest at one end of the clipped piece.
        const double from = std::max(left + static_cast<double>(c), std::min(a.x, b.x));
        const double to = std::min(left + static_cast<double>(c) + 1, std::max(a.x, b.x));
        tops[c] = std::min({tops[c], At(a, b, from), At(a, b, to)});
    }
}

}  // namespace ostrel
