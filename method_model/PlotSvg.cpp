/*
 * Writes plots as one SVG document, built up as a string. For each plot FrameOf first fixes the
 * layout, and the drawing functions then map data through that Frame, each returning a group of
 * its own or nothing. No font is available to measure, so widths are estimated from character
 * counts. PlotSvg is the stack of one; in a taller stack each plot is laid out from its own origin
 * and shifted down as a whole.
 */
#include "PlotSvg.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "LabelPlacement.h"
#include "PlotMargins.h"
#include "display/NumberText.h"

namespace ostrel {

namespace {

constexpr double kFontPx = 12;
// Height of a line of text, used for both layout and line spacing.
constexpr double kLinePx = 15;
// From the top of a line to its baseline; SVG places text by the baseline, so box tops need this
// added.
constexpr double kAscentPx = 11;
constexpr double kCharWidthPx = 7.7;  // a figure of a common sans-serif face at kFontPx, or more

// Where the axes and the legend go, and how data maps into the axes.
struct Frame {
    PlotBox image;  // the plot's part of the image, above the caption
    PlotBox area;
    AxisRange x;
    AxisRange y;
    LegendPlacement legend;

    // Linear from the axis range to the area's width; x.high must differ from x.low. With an area
    // from 60 to 460 and a range of 0 to 10, the value 2.5 lands at 160.
    double MapX(double value) const {
        return area.left + (value - x.low) / (x.high - x.low) * (area.right - area.left);
    }
    // Measured up from the bottom edge, because SVG's y grows downwards while values grow upwards.
    double MapY(double value) const {
        return area.bottom - (value - y.low) / (y.high - y.low) * (area.bottom - area.top);
    }
};

std::string Number(double value) {
    return FormatFixed(value, 2);
}

std::string Colour(std::uint32_t rgb) {
    constexpr char kDigits[] = "0123456789abcdef";
    std::string text = "#";
    // Six hex digits from the highest down; bits above the lower 24 are ignored, so 0xc03020 gives
    // "#c03020".
    for (int shift = 20; shift >= 0; shift -= 4) {
        text += kDigits[(rgb >> shift) & 0xF];
    }
    return text;
}

// Text as XML character data; control characters, which XML does not allow, are left out.
std::string Escaped(const std::string& text) {
    std::string escaped;
    for (const char c : text) {
        switch (c) {
            case '&':
                escaped += "&amp;";
                break;
            case '<':
                escaped += "&lt;";
                break;
            case '>':
                escaped += "&gt;";
                break;
            case '"':
                escaped += "&quot;";
                break;
            case '\'':
                escaped += "&apos;";
                break;
            default:
                // The cast matters where char is signed: bytes of UTF-8 sequences would be
                // negative there and be dropped as control characters.
                if (static_cast<unsigned char>(c) >= 0x20) escaped += c;
        }
    }
    return escaped;
}

// Characters, not bytes, of UTF-8 text, times a character's width.
double TextWidth(const std::string& text) {
    // Continuation bytes have the form 10xxxxxx and are not counted: "°C" is three bytes but two
    // characters, so 15.4 px.
    const auto characters = std::count_if(text.begin(), text.end(), [](char c) {
        return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    });
    return static_cast<double>(characters) * kCharWidthPx;
}

double WidestOf(const std::vector<AxisTick>& ticks) {
    double widest = 0;
    for (const AxisTick& tick : ticks) widest = std::max(widest, TextWidth(tick.text));
    return widest;
}

Frame FrameOf(const PlotContent& plot) {
    const double lastWidth = plot.xTicks.empty() ? 0 : TextWidth(plot.xTicks.back().text);
    // The caption's height comes off the plot's part, so the whole image keeps its size: two lines
    // take 2 * 15 + 12 = 42 px.
    const PlotBox image{0, 0, kPlotImageWidthPx,
                        kPlotImageHeightPx - PlotCaptionHeight(plot.caption.size(), kLinePx)};
    std::vector<double> nameWidths;
    for (const PlotSeries& series : plot.series) nameWidths.push_back(TextWidth(series.name));
    // The legend goes before the area, whose top depends on the legend's bottom. Both calls leave
    // the title at its default of one line, as AxisTexts draws it, and so agree on the left edge.
    LegendPlacement legend = PlaceLegend(image, PlotAreaLeft(image, kLinePx, WidestOf(plot.yTicks)),
                                         kLinePx, nameWidths);
    const PlotBox area = PlotAreaIn(image, kLinePx, WidestOf(plot.yTicks), lastWidth, legend.box);
    return {image, area, plot.x, plot.y, std::move(legend)};
}

std::string Line(double x1, double y1, double x2, double y2) {
    return "<line x1=\"" + Number(x1) + "\" y1=\"" + Number(y1) + "\" x2=\"" + Number(x2) +
           "\" y2=\"" + Number(y2) + "\"/>\n";
}

// Attributes only, without the element, so that callers can add fill and stroke or use it in a
// clip path.
std::string Rectangle(const PlotBox& box) {
    return "x=\"" + Number(box.left) + "\" y=\"" + Number(box.top) + "\" width=\"" +
           Number(box.right - box.left) + "\" height=\"" + Number(box.bottom - box.top) + "\"";
}

// Escapes the text itself: callers pass it raw, since escaping twice would show the entities.
std::string Label(double x, double baseline, const char* anchor, const std::string& text) {
    return "<text x=\"" + Number(x) + "\" y=\"" + Number(baseline) + "\" text-anchor=\"" + anchor +
           "\">" + Escaped(text) + "</text>\n";
}

std::string Axes(const PlotContent& plot, const Frame& frame) {
    // The lines and the frame carry no stroke of their own and take it from this group.
    std::string svg = "<g stroke=\"#000000\" stroke-width=\"1\" fill=\"none\">\n<rect " +
                      Rectangle(frame.area) + "/>\n";
    for (const AxisTick& tick : plot.xTicks) {
        const double x = frame.MapX(tick.value);
        // Ticks point inwards from the frame, leaving the space outside to the labels.
        svg += Line(x, frame.area.bottom, x, frame.area.bottom - kPlotTickLengthPx);
    }
    for (const AxisTick& tick : plot.yTicks) {
        const double y = frame.MapY(tick.value);
        svg += Line(frame.area.left, y, frame.area.left + kPlotTickLengthPx, y);
    }
    return svg + "</g>\n";
}

std::string AxisTexts(const PlotContent& plot, const Frame& frame) {
    std::string svg = "<g fill=\"#000000\">\n";
    for (const AxisTick& tick : plot.xTicks) {
        svg += Label(frame.MapX(tick.value), frame.area.bottom + kPlotLabelGapPx + kAscentPx,
                     "middle", tick.text);
    }
    for (const AxisTick& tick : plot.yTicks) {
        // Lowers the baseline by 4.5 px, a little under half the ascent, so that the figures sit
        // centred on their tick.
        svg += Label(frame.area.left - kPlotLabelGapPx, frame.MapY(tick.value) + kAscentPx / 2 - 1,
                     "end", tick.text);
    }
    const double middleX = (frame.area.left + frame.area.right) / 2;
    // The title's line ends kPlotEdgePx above the image's bottom; its baseline is a further 4 px
    // up, the part of a line below the ascent.
    svg += Label(middleX, frame.image.bottom - kPlotEdgePx - (kLinePx - kAscentPx), "middle",
                 plot.xTitle);
    const double middleY = (frame.area.top + frame.area.bottom) / 2;
    // Moved first and turned afterwards, so the title rotates about its own middle and reads
    // upwards. The 15 px across is where its baseline lies after the turn.
    svg += "<text transform=\"translate(" + Number(kPlotEdgePx + kAscentPx) + " " +
           Number(middleY) + ") rotate(-90)\" text-anchor=\"middle\">" + Escaped(plot.yTitle) +
           "</text>\n";
    return svg + "</g>\n";
}

// A point that is not finite breaks the curve: the next finite one starts it again.
std::string CurvePath(const PlotSeries& series, const Frame& frame) {
    std::string path;
    bool broken = true;
    for (const PlotPoint& point : series.points) {
        if (!std::isfinite(point.x) || !std::isfinite(point.y)) {
            broken = true;
            continue;
        }
        // M starts a new stretch without drawing, L draws on from the last point. Two finite
        // points, a NaN and a finite one give M, L, M, leaving a gap instead of a line across it.
        path +=
            (broken ? "M" : " L") + Number(frame.MapX(point.x)) + " " + Number(frame.MapY(point.y));
        broken = false;
    }
    // A series without finite points adds no element, though its legend entry remains.
    if (path.empty()) return {};
    return "<path stroke=\"" + Colour(series.rgb) + "\" d=\"" + path + "\"/>\n";
}

// clipId names the plotting area, one per plot of the document.
std::string Curves(const PlotContent& plot, const Frame& frame, const std::string& clipId) {
    // Curves are cut at the frame because SetXRange and SetYRange can make the axes narrower than
    // the data.
    std::string svg = "<defs><clipPath id=\"" + clipId + "\"><rect " + Rectangle(frame.area) +
                      "/></clipPath></defs>\n"
                      "<g clip-path=\"url(#" +
                      clipId +
                      ")\" fill=\"none\" stroke-width=\"2\" "
                      "stroke-linejoin=\"round\">\n";
    for (const PlotSeries& series : plot.series) svg += CurvePath(series, frame);
    // Inside the clipped group, so a marker beyond the axis range does not show.
    if (plot.markerX) {
        const double x = frame.MapX(*plot.markerX);
        svg += "<g stroke=\"#808080\" stroke-width=\"1\" stroke-dasharray=\"4 2\">\n" +
               Line(x, frame.area.bottom, x, frame.area.top) + "</g>\n";
    }
    return svg + "</g>\n";
}

// Each label where the placement puts it, as on screen, with its leader; a marked one in the
// warning colour.
std::string Labels(const PlotContent& plot, const Frame& frame) {
    if (plot.labels.empty()) return {};
    std::vector<double> widths;
    // One width per label in the order of plot.labels; placed.request below is used as an index
    // into that same list.
    for (const PlotLabel& label : plot.labels) widths.push_back(TextWidth(label.text));
    std::string svg = "<g fill=\"#000000\" stroke-width=\"1\">\n";
    for (const PlacedLabel& placed : PlacePlotLabels(plot, frame.area, widths, kLinePx)) {
        const PlotLabel& label = plot.labels[placed.request];
        const std::string colour = Colour(label.marked ? kMarkedLabelRgb : 0);
        // Centred on its box: a face narrower than the estimate keeps the name over its place.
        std::string text = Label((placed.box.left + placed.box.right) / 2,
                                 placed.box.top + kAscentPx, "middle", label.text);
        if (!placed.leader.empty()) {
            std::string points;
            for (const PlotPoint& point : placed.leader) {
                points += (points.empty() ? "" : " ") + Number(point.x) + "," + Number(point.y);
            }
            // The leader goes ahead of the text, so that the name is painted over it. It carries
            // its own stroke, as the surrounding group sets only a fill and a stroke width.
            text = "<polyline fill=\"none\" stroke=\"" + colour + "\" points=\"" + points +
                   "\"/>\n" + text;
        }
        // An unmarked label inherits the outer group's black; a marked one needs a group to
        // override it.
        svg += label.marked ? "<g fill=\"" + colour + "\">" + text + "</g>\n" : text;
    }
    return svg + "</g>\n";
}

// A line of each curve's colour and its name.
std::string Legend(const PlotContent& plot, const Frame& frame) {
    if (plot.series.empty()) return {};
    std::string svg = "<g>\n<rect " + Rectangle(frame.legend.box) +
                      " fill=\"#ffffff\" fill-opacity=\"0.9\" stroke=\"#a0a0a4\"/>\n";
    // Must equal the row height in PlaceLegend, or samples and names drift from the rows laid out
    // there.
    const double rowHeight = kLinePx + kLegendRowGapPx;
    for (std::size_t index = 0; index < plot.series.size(); ++index) {
        const PlotSeries& series = plot.series[index];
        // The entries run parallel to the series, since FrameOf passes one name width for each.
        const PlotPoint entry = frame.legend.entries[index];
        const double middle = entry.y + rowHeight / 2;
        const double sample = entry.x + kLegendSampleLeftPx;
        svg += "<g stroke=\"" + Colour(series.rgb) + "\" stroke-width=\"2\">\n" +
               Line(sample, middle, sample + kLegendLinePx, middle) + "</g>\n" +
               Label(entry.x + kLegendTextLeftPx, middle + kAscentPx / 2 - 1, "start", series.name);
    }
    return svg + "</g>\n";
}

// The caption's lines from the left edge, under the plot's part of the image.
std::string Caption(const PlotContent& plot, const Frame& frame) {
    if (plot.caption.empty()) return {};
    std::string svg = "<g fill=\"#000000\">\n";
    // Starts where the plot's part ends; FrameOf has reserved exactly these lines and the gap on
    // both sides.
    double baseline = frame.image.bottom + kPlotCaptionGapPx + kAscentPx;
    for (const std::string& line : plot.caption) {
        svg += Label(kPlotEdgePx, baseline, "start", line);
        baseline += kLinePx;
    }
    return svg + "</g>\n";
}

}  // namespace

std::string PlotSvg(const PlotContent& plot, const std::string& title) {
    return StackedPlotSvg({plot}, title);
}

std::string StackedPlotSvg(const std::vector<PlotContent>& plots, const std::string& title) {
    const std::string width = std::to_string(kPlotImageWidthPx);
    // An empty list still gives a blank image one plot high, not one of zero height.
    const std::string height = std::to_string(
        kPlotImageHeightPx * static_cast<int>(std::max<std::size_t>(plots.size(), 1)));
    // The font size set here is inherited by every text and must stay kFontPx, on which the width
    // estimate rests.
    std::string svg =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" +
        width + "\" height=\"" + height + "\" viewBox=\"0 0 " + width + " " + height +
        "\" font-family=\"sans-serif\" font-size=\"" + FormatFixed(kFontPx, 0) + "\">\n<title>" +
        Escaped(title) + "</title>\n<rect width=\"" + width + "\" height=\"" + height +
        "\" fill=\"#ffffff\"/>\n";
    for (std::size_t index = 0; index < plots.size(); ++index) {
        const PlotContent& plot = plots[index];
        const Frame frame = FrameOf(plot);
        // Later parts paint over earlier ones: labels lie above the curves, and the legend above
        // both. Clip ids must differ within a document, so a stack has "area", "area2", "area3".
        const std::string body =
            Axes(plot, frame) + AxisTexts(plot, frame) +
            Curves(plot, frame, index == 0 ? "area" : "area" + std::to_string(index + 1)) +
            Labels(plot, frame) + Legend(plot, frame) + Caption(plot, frame);
        // The first plot needs no shift; the third, at index 2, moves down by two image heights.
        svg += index == 0 ? body
                          : "<g transform=\"translate(0 " +
                                std::to_string(kPlotImageHeightPx * static_cast<int>(index)) +
                                ")\">\n" + body + "</g>\n";
    }
    return svg + "</svg>\n";
}

}  // namespace ostrel
