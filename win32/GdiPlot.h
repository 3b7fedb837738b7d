#pragma once

#include <string>
#include <vector>

#include "GdiPlusApi.h"
#include "method_model/LabelPlacement.h"
#include "method_model/PlotContent.h"
#include "method_model/PlotMargins.h"

namespace ostrel::win32 {

// The plot without its curves and marker: background, frame, ticks and their labels, titles and
// legend. Gives the plotting area, where DrawPlotCurves draws the rest.
PlotBox DrawPlotFrame(Gdiplus::Graphics& graphics, const Gdiplus::RectF& whole,
                      const PlotContent& plot, const Gdiplus::Font& font);
void DrawPlotCurves(Gdiplus::Graphics& graphics, const PlotBox& area, const PlotContent& plot);
// The texts at points of the plot, such as the peaks' names, where the model's placement puts
// them in the area for this font: the ones drawn, and where.
std::vector<PlacedLabel> PlaceDrawnLabels(Gdiplus::Graphics& graphics, const PlotBox& area,
                                          const PlotContent& plot, const Gdiplus::Font& font);
// Those texts drawn, each lifted one with its leader down to its point.
void DrawPlotLabels(Gdiplus::Graphics& graphics, const PlotBox& area, const PlotContent& plot,
                    const Gdiplus::Font& font);

// The plot drawn with GDI+ into whole: frame, ticks and their labels, titles, the curves
// antialiased, the marker, the labels at points and the legend, placed as every other drawing of
// the plot places them.
void DrawPlot(Gdiplus::Graphics& graphics, const Gdiplus::RectF& whole, const PlotContent& plot,
              const Gdiplus::Font& font);

// The plot over its caption's lines, as every saved image of it has them: the plot takes what the
// caption leaves.
void DrawPlotWithCaption(Gdiplus::Graphics& graphics, const Gdiplus::RectF& whole,
                         const PlotContent& plot, const Gdiplus::Font& font);

// The bytes of the plot as a PNG image of kPlotImageWidthPx by kPlotImageHeightPx, with its
// caption; empty when it cannot be made. The model writes them to the file.
std::string PlotPng(const PlotContent& plot, const Gdiplus::Font& font);
// The plots one above the other in one PNG image, each of the saved plot's size.
std::string StackedPlotsPng(const std::vector<PlotContent>& plots, const Gdiplus::Font& font);

}  // namespace ostrel::win32
