#pragma once

#include "PlotContent.h"
#include "PlotMargins.h"

// Whether boxes and lines drawn on a plot meet, in pixels: what keeps names and their leaders
// clear of each other.
namespace ostrel {

struct PlotSegment {
    PlotPoint a;
    PlotPoint b;
};

// Overlapping, or side by side less than gapPx apart.
bool BoxesMeet(const PlotBox& a, const PlotBox& b, double gapPx);
// Crossing each other, not only touching at an end.
bool SegmentsCross(const PlotSegment& s, const PlotSegment& t);
// Running through the box or within a pixel of it.
bool SegmentMeetsBox(const PlotSegment& s, const PlotBox& box);

}  // namespace ostrel
