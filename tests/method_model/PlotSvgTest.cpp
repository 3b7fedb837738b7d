// The plot as an SVG document: its structure, its texts, what it leaves out.
#include <gtest/gtest.h>

#include <cmath>
#include <regex>

#include "method_model/PlotSvg.h"

namespace ostrel {
namespace {

// The search resumes one character past each match's start, so overlapping matches count too: "aa"
// is found twice in "aaa".
std::size_t Count(const std::string& text, const std::string& part) {
    std::size_t count = 0;
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) {
        ++count;
    }
    return count;
}

// The first curve runs from firstY to lastY by minute 15 and stays there; the second is flat at
// firstY. The two arguments alone therefore set the value axis. The marker at 3 is finite, so it
// is kept and drawn.
PlotContent TwoCurves(double firstY, double lastY) {
    return ComposePlot("Time, min", "Flow, mL/min",
                       {{"Constant pressure", 0x1f5fbf, {{0, firstY}, {15, lastY}, {30, lastY}}},
                        {"Constant flow", 0xc03020, {{0, firstY}, {30, firstY}}}},
                       3.0);
}

TEST(PlotSvgTest, HoldsTheFrameTheCurvesTheMarkerAndTheLegend) {
    const PlotContent plot = TwoCurves(0.83, 1.27);
    const std::string svg = PlotSvg(plot, "Oven program");
    // With a start position of 0, rfind can match only at the very beginning, so a result of 0
    // means the document opens with exactly this text.
    EXPECT_EQ(svg.rfind("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<svg "
                        "xmlns=\"http://www.w3.org/2000/svg\" width=\"1200\" height=\"700\"",
                        0),
              0u);
    EXPECT_EQ(svg.substr(svg.size() - 7), "</svg>\n");
    EXPECT_NE(svg.find("<title>Oven program</title>"), std::string::npos);
    // Only curves may be path elements. A frame, grid or marker drawn as a path would raise this
    // count above two.
    EXPECT_EQ(Count(svg, "<path "), 2u);
    // The colour number has to come out as six lower-case hex digits, and the path data has to
    // open with a move, since SVG ignores path data that starts with anything else.
    EXPECT_EQ(Count(svg, "<path stroke=\"#1f5fbf\" d=\"M"), 1u);
    EXPECT_EQ(Count(svg, "<path stroke=\"#c03020\" d=\"M"), 1u);
    // The marker is the only dashed line, which lets its absence be tested by a count of zero.
    EXPECT_EQ(Count(svg, "stroke-dasharray"), 1u);
    // The labels come from the composed plot, so the document has to print those very texts. The
    // leading ">" keeps "0" from being found at the end of "10" or "20".
    for (const auto* ticks : {&plot.xTicks, &plot.yTicks}) {
        for (const AxisTick& tick : *ticks) {
            EXPECT_NE(svg.find(">" + tick.text + "</text>"), std::string::npos) << tick.text;
        }
    }
    for (const char* text : {">Time, min</text>", ">Flow, mL/min</text>",
                             ">Constant pressure</text>", ">Constant flow</text>"}) {
        EXPECT_EQ(Count(svg, text), 1u) << text;
    }
}

// Wide tick labels push the plotting area right, never a text or line off the image.
TEST(PlotSvgTest, EveryPositionLiesInTheImage) {
    for (const auto& [first, last] :
         {std::pair{0.0, 1.0}, {-0.0047, -0.0012}, {123456.0, 987654.0}}) {
        const std::string svg = PlotSvg(TwoCurves(first, last), "");
        // The word boundary and the quoted number restrict this to position attributes: width and
        // height do not match, nor do coordinates inside path data. The optional minus lets a
        // negative position match and then fail the check below.
        const std::regex position("\\b(x|y|x1|x2|y1|y2)=\"(-?[0-9.]+)\"");
        int checked = 0;
        for (auto match = std::sregex_iterator(svg.begin(), svg.end(), position);
             match != std::sregex_iterator(); ++match, ++checked) {
            const double value = std::stod((*match)[2]);
            // The attribute's first letter picks the limit: x, x1 and x2 are held to the image's
            // width, the y ones to its height.
            const double limit = (*match)[1].str()[0] == 'x' ? 1200 : 700;
            EXPECT_GE(value, 0) << match->str();
            EXPECT_LE(value, limit) << match->str();
        }
        // Without a minimum count, a change in how attributes are written would leave the loop
        // with nothing to check and the test would still pass.
        EXPECT_GT(checked, 40) << first;
    }
}

// The zero defaults give a box of no height, which RectAfter returns when nothing matches.
struct Box {
    double top = 0;
    double bottom = 0;
};

// The rectangle that follows `opening` in the document.
Box RectAfter(const std::string& svg, const std::string& opening) {
    // The opening becomes part of the pattern unescaped, so it must hold no characters that are
    // special in a regular expression. The rectangle has to follow it directly, as the group's
    // first child.
    const std::regex rect(opening +
                          "<rect x=\"[-0-9.]+\" y=\"([-0-9.]+)\" width=\"[-0-9.]+\" "
                          "height=\"([-0-9.]+)\"");
    std::smatch match;
    if (!std::regex_search(svg, match, rect)) return {};
    const double top = std::stod(match[1]);
    // SVG gives a top and a height, and y grows downwards, so the bottom is the larger number.
    return {top, top + std::stod(match[2])};
}

// The legend lies above the plotting area, as on screen: it covers no curve, whatever the curves.
TEST(PlotSvgTest, TheLegendLiesAboveThePlottingArea) {
    for (const auto& [first, last] : {std::pair{100.0, 197.9}, {197.9, 100.0}, {0.0, 1.0}}) {
        const std::string svg = PlotSvg(TwoCurves(first, last), "");
        const Box area =
            RectAfter(svg, "<g stroke=\"#000000\" stroke-width=\"1\" fill=\"none\">\n");
        const Box legend = RectAfter(svg, "<g>\n");
        ASSERT_GT(area.bottom, area.top) << first;
        ASSERT_GT(legend.bottom, legend.top) << first;
        EXPECT_LE(legend.bottom, area.top) << first;
    }
}

// The caption's lines lie under the plot's frame and its x title, inside the image; without a
// caption the frame keeps the whole height.
TEST(PlotSvgTest, TheCaptionLiesUnderThePlot) {
    const std::string frameOpening = "<g stroke=\"#000000\" stroke-width=\"1\" fill=\"none\">\n";
    PlotContent plot = TwoCurves(100, 197.9);
    // The frame's bottom is measured on the same plot before the caption is set, so the caption
    // alone can account for the difference.
    const double uncaptioned = RectAfter(PlotSvg(plot, ""), frameOpening).bottom;
    plot.caption = {"Column: 30 m × 0.25 mm", "Program: 50 °C & more"};
    const std::string svg = PlotSvg(plot, "");
    const Box area = RectAfter(svg, frameOpening);
    EXPECT_LT(area.bottom, uncaptioned);
    const std::regex title("y=\"([0-9.]+)\" text-anchor=\"middle\">Time, min</text>");
    std::smatch match;
    ASSERT_TRUE(std::regex_search(svg, match, title));
    // Starts at the x title's baseline and then moves to each caption line in turn, so the loop
    // checks the order of the lines as well as the distance between them.
    double above = std::stod(match[1]);
    for (const std::string text : {"Column: 30 m × 0.25 mm", "Program: 50 °C &amp; more"}) {
        const std::regex line("y=\"([0-9.]+)\" text-anchor=\"start\">" + text + "</text>");
        ASSERT_TRUE(std::regex_search(svg, match, line)) << text;
        const double baseline = std::stod(match[1]);
        EXPECT_GT(baseline, above + 10) << text;
        EXPECT_LE(baseline, 700) << text;
        above = baseline;
    }
}

// Texts from a language module are character data, whatever they hold.
TEST(PlotSvgTest, TextsAreEscaped) {
    // The curve name ends in a control character that XML 1.0 forbids even as a character
    // reference, so escaping cannot keep it and it has to be dropped.
    const PlotContent plot =
        ComposePlot("a < b & c", "\"quoted\" 'y'", {{"<script>\x01", 0x000000, {{0, 1}}}}, {});
    const std::string svg = PlotSvg(plot, "R&D");
    EXPECT_NE(svg.find(">a &lt; b &amp; c</text>"), std::string::npos);
    EXPECT_NE(svg.find(">&quot;quoted&quot; &apos;y&apos;</text>"), std::string::npos);
    // The closing tag directly after "&gt;" shows that the control character went without a
    // replacement.
    EXPECT_NE(svg.find(">&lt;script&gt;</text>"), std::string::npos);
    EXPECT_NE(svg.find("<title>R&amp;D</title>"), std::string::npos);
    EXPECT_EQ(svg.find("<script"), std::string::npos);
    EXPECT_EQ(svg.find('\x01'), std::string::npos);
}

// A point that is not finite breaks its curve; a curve without points draws nothing.
TEST(PlotSvgTest, NonFinitePointsBreakTheCurve) {
    // The NaN and the infinity leave three separate points, at 0, 2 and 4. Each starts a piece of
    // its own within the one path, hence three moves.
    const PlotContent plot =
        ComposePlot("x", "y",
                    {{"broken", 0x1f5fbf, {{0, 1}, {1, NAN}, {2, 2}, {INFINITY, 3}, {4, 4}}},
                     {"empty", 0xc03020, {}}},
                    NAN);
    const std::string svg = PlotSvg(plot, "");
    EXPECT_EQ(Count(svg, "<path "), 1u);
    const std::size_t path = svg.find("<path ");
    // Cut to the path element, so that an "M" elsewhere in the document is not counted.
    const std::string d = svg.substr(path, svg.find("/>", path) - path);
    EXPECT_EQ(Count(d, "M"), 3u) << d;
    // These are the spellings the standard library prints for numbers that are not finite; neither
    // is a valid SVG coordinate.
    EXPECT_EQ(svg.find("nan"), std::string::npos);
    EXPECT_EQ(svg.find("inf"), std::string::npos);
    EXPECT_EQ(Count(svg, "stroke-dasharray"), 0u);
}

// Labels escaped; a marked one in the warning colour; one at no finite place left out.
TEST(PlotSvgTest, LabelsAreEscapedAndMarkedOnesStandOut) {
    PlotContent plot = TwoCurves(0, 1);
    plot.labels = {{15, 1, "C<10>", false}, {20, 0.5, "Benzene", true}, {NAN, 1, "Lost", false}};
    const std::string svg = PlotSvg(plot, "");
    EXPECT_EQ(Count(svg, ">C&lt;10&gt;</text>"), 1u);
    EXPECT_EQ(Count(svg, "<g fill=\"#c03020\">"), 1u);
    const std::size_t marked = svg.find("<g fill=\"#c03020\">");
    EXPECT_NE(svg.find(">Benzene</text>\n</g>", marked), std::string::npos);
    // Lifted over the curve beside it, it keeps a leader of its colour.
    EXPECT_NE(svg.find("<polyline fill=\"none\" stroke=\"#c03020\"", marked), std::string::npos);
    EXPECT_EQ(svg.find("Lost"), std::string::npos);
}

}  // namespace
}  // namespace ostrel
