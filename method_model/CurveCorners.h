#pragma once

#include <vector>

#include "PlotContent.h"

// A curve as it is drawn: in pixels, with the points on straight runs left out. A plot's curve
// holds a sample every pixel of its widest image; on screen most of them lie on straight runs,
// and drawing them costs the paint more than it shows.
namespace ostrel {

// Of a point left out, the farthest it may lie off the segment drawn in its place, px.
inline constexpr double kCornerTolerancePx = 0.02;

// The first and last point, and every point where the curve bends by more than
// kCornerTolerancePx; a point that repeats the one before is left out. A run is never extended
// backwards, so a curve that turns back keeps its turn.
std::vector<PlotPoint> CurveCorners(const std::vector<PlotPoint>& pixels);

}  // namespace ostrel
