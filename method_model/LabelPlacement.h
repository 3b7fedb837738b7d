#pragma once

#include <cstddef>
#include <optional>
#include <vector>

#include "PlotContent.h"
#include "PlotMargins.h"

// Where the names of a plot's points go, such as peaks' names at their apexes: decided here once
// for the screen, the PNG image and the SVG file, which only draw the result. Pixels, y growing
// downwards.
namespace ostrel {

// A name wanted just above a point.
struct LabelRequest {
    PlotPoint pointPx;
    double widthPx = 0;
    bool marked = false;
};

// A name's line of text fills box. A name that is not right above its point has a leader: a line
// from the box's bottom edge through its points to just above the point, straight down where
// the name is right above it, else aside first, along a band just under the name.
struct PlacedLabel {
    std::size_t request = 0;  // which of the requests
    PlotBox box;
    std::vector<PlotPoint> leader;  // none, or two to four points

    bool operator==(const PlacedLabel&) const = default;
};

// Between a point and the bottom of its name, as between a tick and its label.
inline constexpr double kLabelPointGapPx = kPlotLabelGapPx;
// Between a name and the frame of the area, so that no name touches an axis.
inline constexpr double kLabelEdgeGapPx = 2;
// Between two names side by side.
inline constexpr double kLabelGapPx = 3;

// Each name inside the area, clear of its frame, of every other name and leader, and of the
// curves (so never over another peak): right above its point where that is free; names that
// would meet are set side by side in a row, in the order of their points, as near to their
// points as the row allows, above the curves beneath them, with leaders down to their points.
// Where a row cannot fit in the area, names are left out (never printed over another): unmarked
// before marked, the most crowded first. A name whose point is not inside the area is left out.
// In request order.
std::vector<PlacedLabel> PlaceLabels(const std::vector<LabelRequest>& requests, const PlotBox& area,
                                     double lineHeightPx,
                                     const std::vector<std::vector<PlotPoint>>& curvesPx);

// The plot's labels (widthsPx, one per label, measured in the font they are drawn in) placed in
// the area that the plot's axes span, around its curves.
std::vector<PlacedLabel> PlacePlotLabels(const PlotContent& plot, const PlotBox& area,
                                         const std::vector<double>& widthsPx, double lineHeightPx);

}  // namespace ostrel
