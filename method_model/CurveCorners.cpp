#include "CurveCorners.h"

#include <algorithm>
#include <cmath>
#include <tuple>
#include <utility>

namespace ostrel {

namespace {

struct Offset {
    double x = 0;
    double y = 0;
};

Offset Between(const PlotPoint& from, const PlotPoint& to) {
    return {to.x - from.x, to.y - from.y};
}

double Cross(Offset a, Offset b) {
    return a.x * b.y - a.y * b.x;
}

double Dot(Offset a, Offset b) {
    return a.x * b.x + a.y * b.y;
}

// The directions that pass within the tolerance of a point at off: off turned either way by the
// angle whose sine is the tolerance over its distance (clockwise first).
std::pair<Offset, Offset> Bounds(Offset off) {
    const double distance = std::hypot(off.x, off.y);
    const double sine = std::min(1.0, kCornerTolerancePx / distance);
    const double cosine = std::sqrt(1 - sine * sine);
    const Offset turned{-off.y * sine, off.x * sine};  // off a quarter turn left, scaled
    return {{off.x * cosine - turned.x, off.y * cosine - turned.y},
            {off.x * cosine + turned.x, off.y * cosine + turned.y}};
}

// The directions from a straight run's first point along which every point the run has passed
// lies within the tolerance, between two bounding directions. Each point narrows them, so that a
// slow bend, finely sampled, cannot drift from the run point by point. Vectors, not angles: a
// paint passes every point of every curve.
class Sleeve {
public:
    Sleeve() = default;
    Sleeve(const PlotPoint& from, const PlotPoint& to) : from(from) {
        std::tie(lowest, highest) = Bounds(Between(from, to));
    }

    // Whether the run may go on from its last point to next: next lies in the sleeve, ahead.
    bool Holds(const PlotPoint& last, const PlotPoint& next) {
        const Offset off = Between(from, next);
        if (Cross(lowest, off) < 0 || Cross(off, highest) < 0 ||
            Dot(Between(from, last), Between(last, next)) < 0) {
            return false;
        }
        const auto [right, left] = Bounds(off);
        if (Cross(lowest, right) > 0) lowest = right;
        if (Cross(left, highest) > 0) highest = left;
        return true;
    }

private:
    PlotPoint from;
    Offset lowest;   // the clockwise bound
    Offset highest;  // the counter-clockwise bound
};

}  // namespace

std::vector<PlotPoint> CurveCorners(const std::vector<PlotPoint>& pixels) {
    std::vector<PlotPoint> corners;
    Sleeve sleeve;
    for (const PlotPoint& point : pixels) {
        if (!corners.empty() && point == corners.back()) continue;
        if (corners.size() >= 2 && sleeve.Holds(corners.back(), point)) {
            corners.back() = point;
            continue;
        }
        if (!corners.empty()) sleeve = Sleeve(corners.back(), point);
        corners.push_back(point);
    }
    return corners;
}

}  // namespace ostrel
