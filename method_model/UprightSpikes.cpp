/*
 * Straightens narrow peaks by walking outward from each unclaimed turning point, left and then
 * right, until a point is already claimed or no longer fits the spike. The tests read the unmoved
 * copy, so that one spike's shift cannot change what counts as a turn or as steep for the next.
 */
#include "UprightSpikes.h"

#include <cmath>
#include <cstddef>

namespace ostrel {

namespace {

bool Turns(const std::vector<PlotPoint>& pixels, std::size_t i) {
    const double before = pixels[i].y - pixels[i - 1].y;
    const double after = pixels[i + 1].y - pixels[i].y;
    return (before < 0 && after > 0) || (before > 0 && after < 0);
}

// A point joins the spike's column while the curve to it is steeper than this: a broad peak's
// rounded top is no spike.
constexpr double kSpikeSteepness = 4;

// A point 1 px aside must lie at least 4 px above or below the top; one straight under it joins at
// any height.
bool JoinsSpike(const PlotPoint& top, const PlotPoint& point) {
    const double aside = std::fabs(point.x - top.x);
    return aside <= kSpikeHalfWidthPx && std::fabs(point.y - top.y) >= kSpikeSteepness * aside;
}

}  // namespace

std::vector<PlotPoint> UprightSpikes(std::vector<PlotPoint> pixels) {
    if (pixels.size() < 3) return pixels;
    const std::vector<PlotPoint> sampled = pixels;
    std::vector<bool> claimed(pixels.size(), false);
    for (std::size_t i = 1; i + 1 < sampled.size(); ++i) {
        if (claimed[i] || !Turns(sampled, i)) continue;
        const double x = sampled[i].x;
        claimed[i] = true;
        // The index is tested before it is decremented, so the walk starts at i - 1 and ends after
        // point 0 without the unsigned index wrapping into the body.
        for (std::size_t j = i; j-- > 0 && !claimed[j] && JoinsSpike(sampled[i], sampled[j]);) {
            pixels[j].x = x;
            claimed[j] = true;
        }
        for (std::size_t j = i + 1;
             j < sampled.size() && !claimed[j] && JoinsSpike(sampled[i], sampled[j]); ++j) {
            pixels[j].x = x;
            claimed[j] = true;
        }
    }
    return pixels;
}

}  // namespace ostrel
