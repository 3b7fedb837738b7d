#pragma once

#include <vector>

#include "PlotContent.h"

// A peak narrower than a pixel or two, drawn as it was sampled, rises on one edge and falls on
// the other a fraction of a pixel aside: a stroke without antialiasing (GDI+ under Wine, or a
// printer's) shows two lines where they fall in different columns, with notches where the
// columns change. Made upright, it is one clean line.
namespace ostrel {

// Of a turning point, the farthest a point moved onto its column may lie, px.
inline constexpr double kSpikeHalfWidthPx = 1.5;

// The curve in pixels with the points next to a turning point (a top or a bottom, not a flat)
// moved onto the turning point's x, out to kSpikeHalfWidthPx while the curve is steep; the first
// turning points claim their neighbours first. The points keep their order along x and their y.
std::vector<PlotPoint> UprightSpikes(std::vector<PlotPoint> pixels);

}  // namespace ostrel
