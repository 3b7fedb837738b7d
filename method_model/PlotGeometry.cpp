/*
 * Tests in pixel coordinates, y growing downwards, whether boxes and segments meet.
 * SegmentMeetsBox builds on the other tests: it checks the segment's ends first, then the box's
 * edges through SegmentsCross, which rests on the sign of Turn.
 */
#include "PlotGeometry.h"

namespace ostrel {

namespace {

bool Inside(const PlotPoint& point, const PlotBox& box) {
    return point.x >= box.left && point.x <= box.right && point.y >= box.top &&
           point.y <= box.bottom;
}

// Cross product of ab and ac: its sign tells on which side of the line through a and b the point c
// lies, and it is 0 on the line.
double Turn(const PlotPoint& a, const PlotPoint& b, const PlotPoint& c) {
    return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
}

}  // namespace

bool BoxesMeet(const PlotBox& a, const PlotBox& b, double gapPx) {
    // The gap counts sideways only: with a.right 10 and gapPx 4, a box starting at 13 meets, one
    // at 14 does not.
    return a.left < b.right + gapPx && b.left < a.right + gapPx && a.top < b.bottom &&
           b.top < a.bottom;
}

// Each segment's ends must lie on different sides of the other; two segments on one line give four
// zeros and do not cross.
bool SegmentsCross(const PlotSegment& s, const PlotSegment& t) {
    const double d1 = Turn(t.a, t.b, s.a);
    const double d2 = Turn(t.a, t.b, s.b);
    const double d3 = Turn(s.a, s.b, t.a);
    const double d4 = Turn(s.a, s.b, t.b);
    return ((d1 < 0) != (d2 < 0)) && ((d3 < 0) != (d4 < 0));
}

bool SegmentMeetsBox(const PlotSegment& s, const PlotBox& box) {
    const PlotBox grown{box.left - 1, box.top - 1, box.right + 1, box.bottom + 1};
    if (Inside(s.a, grown) || Inside(s.b, grown)) return true;
    const PlotPoint corners[] = {{grown.left, grown.top},
                                 {grown.right, grown.top},
                                 {grown.right, grown.bottom},
                                 {grown.left, grown.bottom}};
    // The modulo joins the last corner to the first, closing the outline.
    for (int i = 0; i < 4; ++i) {
        if (SegmentsCross(s, {corners[i], corners[(i + 1) % 4]})) return true;
    }
    return false;
}

}  // namespace ostrel
