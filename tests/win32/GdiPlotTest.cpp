// The plot drawn with GDI+: the texts at points of the plot.
#include <gtest/gtest.h>

#include <cmath>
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

}  // namespace
}  // namespace ostrel::win32
