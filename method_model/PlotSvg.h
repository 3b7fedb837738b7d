#pragma once

#include <string>
#include <vector>

#include "PlotContent.h"

namespace ostrel {

// The size of a saved plot, as an SVG file and as a raster image.
inline constexpr int kPlotImageWidthPx = 1200;
inline constexpr int kPlotImageHeightPx = 700;

// The plot as an SVG document of kPlotImageWidthPx by kPlotImageHeightPx: a frame with its
// ticks, tick labels and axis titles, a path per curve, the marker and a legend, and the
// caption's lines under them. Texts are not
// measured: tick labels are anchored at their ticks, and the room for the widest is reckoned
// from its length in figures.
std::string PlotSvg(const PlotContent& plot, const std::string& title);

// The plots one above the other, each as PlotSvg draws it, in one document kPlotImageHeightPx
// taller per plot: the chromatograms of a translation, whose time axes line up.
std::string StackedPlotSvg(const std::vector<PlotContent>& plots, const std::string& title);

}  // namespace ostrel
