// The plot drawn with GDI+: the texts at points of the plot.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "win32/GdiPlot.h"
#include "win32/GdiPlusApi.h"
#include "win32/Handles.h"
#include "win32/WindowDc.h"

namespace ostrel::win32 {
namespace {

constexpr int kWidth = 600;
constexpr int kHeight = 400;

struct Pixels {
    std::vector<Gdiplus::ARGB> rgb;  // row by row, without alpha

    Gdiplus::ARGB At(int x, int y) const {
        return rgb[static_cast<std::size_t>(y) * kWidth + static_cast<std::size_t>(x)];
    }
};

class GdiPlotTest : public ::testing::Test {
protected:
    // The plot with its labels drawn, and where they went.
    Pixels Draw(const PlotContent& plot) {
        Gdiplus::Bitmap image(kWidth, kHeight, PixelFormat32bppARGB);
        {
            Gdiplus::Graphics graphics(&image);
            area = DrawPlotFrame(graphics, Gdiplus::RectF(0, 0, kWidth, kHeight), plot, *font);
            DrawPlotCurves(graphics, area, plot);
            DrawPlotLabels(graphics, area, plot, *font);
            lineHeight = font->GetHeight(&graphics);
        }
        Pixels pixels;
        for (int y = 0; y < kHeight; ++y) {
            for (int x = 0; x < kWidth; ++x) {
                Gdiplus::Color colour;
                image.GetPixel(x, y, &colour);
                pixels.rgb.push_back(colour.GetValue() & 0xffffff);
            }
        }
        return pixels;
    }

    double ScreenX(const PlotContent& plot, double x) const {
        return area.left + (x - plot.x.low) / (plot.x.high - plot.x.low) * (area.right - area.left);
    }

    double ScreenY(const PlotContent& plot, double y) const {
        return area.bottom -
               (y - plot.y.low) / (plot.y.high - plot.y.low) * (area.bottom - area.top);
    }

    GdiPlusSession session;
    GdiObject bold{CreateFontW(-24, 0, 0, 0, FW_BOLD, FALSE, FALSE, FALSE, DEFAULT_CHARSET,
                               OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY,
                               DEFAULT_PITCH, L"Tahoma")};
    WindowDc screen{nullptr};
    std::unique_ptr<Gdiplus::Font> font =
        std::make_unique<Gdiplus::Font>(screen.Get(), static_cast<HFONT>(bold.Get()));
    PlotBox area;
    float lineHeight = 0;
};

// A plain label on the left, a marked one on the right: every pixel they change lies just above
// its point, and only the marked one takes the warning colour.
TEST_F(GdiPlotTest, DrawsEachLabelJustAboveItsPointAndAMarkedOneInTheWarningColour) {
    ASSERT_EQ(font->GetLastStatus(), Gdiplus::Ok);
    PlotContent plot =
        ComposePlot("t", "s", {{"trace", 0x1f5fbf, {{0, 0}, {10, 0}, {10, 100}}}}, {});
    const Pixels bare = Draw(plot);
    plot.labels = {{2, 50, "WMW", false}, {8, 50, "WMW", true}};
    const Pixels labelled = Draw(plot);
    const double pointY = ScreenY(plot, 50);
    const double middleX = (area.left + area.right) / 2;
    int changed = 0;
    int markedLeft = 0;
    int markedRight = 0;
    for (int y = 0; y < kHeight; ++y) {
        for (int x = 0; x < kWidth; ++x) {
            if (labelled.At(x, y) == bare.At(x, y)) continue;
            ++changed;
            EXPECT_LE(y, pointY) << x << ',' << y;
            EXPECT_GE(y, pointY - kPlotLabelGapPx - 2 * lineHeight) << x << ',' << y;
            if (labelled.At(x, y) == kMarkedLabelRgb) ++(x < middleX ? markedLeft : markedRight);
        }
    }
    EXPECT_GT(changed, 100);
    EXPECT_EQ(markedLeft, 0);
    EXPECT_GT(markedRight, 20);
}

// A label at no finite place is left out, and the others are drawn.
TEST_F(GdiPlotTest, LeavesOutALabelAtNoFinitePlace) {
    PlotContent plot = ComposePlot("t", "s", {{"trace", 0x1f5fbf, {{0, 0}, {10, 100}}}}, {});
    const Pixels bare = Draw(plot);
    plot.labels = {{NAN, 50, "WMW", true}, {5, INFINITY, "WMW", true}};
    EXPECT_EQ(Draw(plot).rgb, bare.rgb);
}

// Narrow peaks at xs, each as high as its height, about a pixel wide at its foot, on a flat
// baseline from 0 to 10; each apex named.
PlotContent Spikes(const std::vector<double>& xs, const std::vector<double>& heights,
                   const std::vector<std::string>& names) {
    std::vector<PlotPoint> trace{{0, 0}};
    std::vector<PlotLabel> labels;
    for (std::size_t i = 0; i < xs.size(); ++i) {
        for (int step = -8; step <= 8; ++step) {
            trace.push_back({xs[i] + step * 0.0011, heights[i] * std::exp(-step * step / 8.0)});
        }
        if (i < names.size()) labels.push_back({xs[i], heights[i], names[i], i == 2});
    }
    trace.push_back({10, 0});
    PlotContent plot = ComposePlot("t", "s", {{"trace", 0x1f5fbf, trace}}, {});
    SetXRange(plot, 0, 10);
    SetYRange(plot, -3, 145);
    plot.labels = std::move(labels);
    return plot;
}

// A crowd of long names over close peaks: every one placed, drawn in its box, and each lifted
// one's leader drawn down to just above its apex.
TEST_F(GdiPlotTest, DrawsEveryPlacedLabelWithItsLeader) {
    std::vector<double> xs;
    std::vector<double> heights;
    std::vector<std::string> names;
    for (int i = 0; i < 8; ++i) {
        xs.push_back(4 + 0.12 * i);
        heights.push_back(100 - 4.0 * i);
        names.push_back("Peak " + std::to_string(i + 1));
    }
    PlotContent plot = Spikes(xs, heights, names);
    std::vector<PlotLabel> labels = std::move(plot.labels);
    const Pixels bare = Draw(plot);
    plot.labels = labels;
    const Pixels labelled = Draw(plot);
    std::vector<PlacedLabel> placed;
    {
        Gdiplus::Bitmap image(kWidth, kHeight, PixelFormat32bppARGB);
        Gdiplus::Graphics graphics(&image);
        placed = PlaceDrawnLabels(graphics, area, plot, *font);
    }
    ASSERT_EQ(placed.size(), labels.size());
    int leaders = 0;
    for (const PlacedLabel& label : placed) {
        SCOPED_TRACE(labels[label.request].text);
        int changed = 0;
        for (int y = static_cast<int>(label.box.top); y < static_cast<int>(label.box.bottom); ++y) {
            for (int x = static_cast<int>(label.box.left); x < static_cast<int>(label.box.right);
                 ++x) {
                changed += labelled.At(x, y) != bare.At(x, y);
            }
        }
        EXPECT_GT(changed, 20);
        if (label.leader.empty()) continue;
        ++leaders;
        const int x = static_cast<int>(std::lround(label.leader.back().x));
        const int y = static_cast<int>(label.leader.back().y) - 1;
        int leaderPixels = 0;
        for (int dx = -1; dx <= 1; ++dx)
            leaderPixels += labelled.At(x + dx, y) != bare.At(x + dx, y);
        EXPECT_GT(leaderPixels, 0) << x << ',' << y;
    }
    EXPECT_GT(leaders, 4);
}

// A peak a pixel wide: every row of it covers the same columns, one line with no
// notch, where its two edges drawn as sampled fell in different columns.
TEST_F(GdiPlotTest, DrawsANarrowPeakAsOneCleanLine) {
    for (const double at : {3.3, 4.37, 5.5, 6.013, 7.77}) {
        SCOPED_TRACE(at);
        const PlotContent plot = Spikes({at}, {100}, {});
        const Pixels drawn = Draw(plot);
        const int middle = static_cast<int>(ScreenX(plot, at));
        const int top = static_cast<int>(ScreenY(plot, 100)) + 4;
        const int bottom = static_cast<int>(ScreenY(plot, 5));  // clear of the ticks
        std::optional<std::pair<int, int>> columns;
        for (int y = top; y < bottom; ++y) {
            int left = kWidth;
            int right = -1;
            for (int x = middle - 8; x <= middle + 8; ++x) {
                if (drawn.At(x, y) == 0xffffff) continue;
                left = std::min(left, x);
                right = std::max(right, x);
            }
            ASSERT_GE(right, left) << y;
            if (!columns) columns = std::pair{left, right};
            EXPECT_EQ(std::pair(left, right), *columns) << y;
        }
        EXPECT_LE(columns->second - columns->first, 2);
    }
}

}  // namespace
}  // namespace ostrel::win32
