/*
 * Draws a plot with GDI+ in layers and encodes finished plots as PNG bytes. DrawPlotFrame measures
 * the texts, settles the margins and gives back the plotting area; the curves and the labels must
 * then be drawn with that same area and plot, or they no longer line up with the ticks. Data
 * values become pixels through Mapping, and text is measured and drawn through Texts, so both
 * follow one rule throughout. For an image, StackedPlotsPng runs the same drawing on a bitmap and
 * passes it through a memory stream. GDI+ must be started before any of this is called.
 */
#include "GdiPlot.h"

#include <cmath>
#include <memory>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include "WideText.h"
#include "method_model/CurveCorners.h"
#include "method_model/LabelPlacement.h"
#include "method_model/PlotMargins.h"
#include "method_model/PlotSvg.h"
#include "method_model/UprightSpikes.h"

namespace ostrel::win32 {

namespace {

using Gdiplus::Color;
using Gdiplus::PointF;
using Gdiplus::RectF;

// The casts keep the low eight bits, so 0x3366CC gives red 0x33, green 0x66 and blue 0xCC, fully
// opaque.
Color ColorOf(std::uint32_t rgb) {
    return Color(255, static_cast<BYTE>(rgb >> 16), static_cast<BYTE>(rgb >> 8),
                 static_cast<BYTE>(rgb));
}

// The typographic format leaves out the padding GDI+ otherwise adds around a string. Texts::Draw
// uses the same format; with another one here, centred and right-aligned texts would sit off their
// places.
float TextWidth(Gdiplus::Graphics& graphics, const Gdiplus::Font& font, const std::wstring& text) {
    RectF bounds;
    graphics.MeasureString(text.c_str(), static_cast<INT>(text.size()), &font, PointF(0, 0),
                           Gdiplus::StringFormat::GenericTypographic(), &bounds);
    return bounds.Width;
}

// Where data values fall inside the plotting area.
struct Mapping {
    PlotBox area;
    AxisRange x;
    AxisRange y;

    // Linear in both directions, with y turned round because pixels count downwards: for x from 0
    // to 10 over pixels 50 to 250, the value 2.5 lies at 0.25 of the way, pixel 100. The span
    // divides, so low and high must differ. Values outside the range give pixels outside the area;
    // DrawCurves clips those.
    PlotPoint Pixel(double xValue, double yValue) const {
        const double across = (xValue - x.low) / (x.high - x.low);
        const double up = (yValue - y.low) / (y.high - y.low);
        return {area.left + across * (area.right - area.left),
                area.bottom - up * (area.bottom - area.top)};
    }
    // Narrowed to float only here, for GDI+; DrawCurves takes the doubles of Pixel to thin its
    // points first.
    PointF Map(double xValue, double yValue) const {
        const PlotPoint pixel = Pixel(xValue, yValue);
        return {static_cast<float>(pixel.x), static_cast<float>(pixel.y)};
    }
};

// Borrows the graphics and the font, so it must not outlive the call that made it. The line height
// comes from the font on this very graphics, and thus follows its resolution.
struct Texts {
    Gdiplus::Graphics& graphics;
    const Gdiplus::Font& font;
    float lineHeight;

    float Width(const std::wstring& text) const { return TextWidth(graphics, font, text); }
    void Draw(const std::wstring& text, float left, float top) const {
        const Gdiplus::SolidBrush black(Color(255, 0, 0, 0));
        graphics.DrawString(text.c_str(), static_cast<INT>(text.size()), &font, PointF(left, top),
                            Gdiplus::StringFormat::GenericTypographic(), &black);
    }
};

float WidestLabel(const Texts& texts, const std::vector<AxisTick>& ticks) {
    float widest = 0;
    for (const AxisTick& tick : ticks) widest = std::max(widest, texts.Width(ToWide(tick.text)));
    return widest;
}

void DrawAxes(const Texts& texts, const Mapping& map, const PlotContent& plot, const PlotBox& whole,
              const std::vector<std::string>& yTitle) {
    Gdiplus::Graphics& graphics = texts.graphics;
    const Gdiplus::Pen frame(Color(255, 0, 0, 0), 1);
    // Without smoothing the one-pixel frame and ticks stay sharp instead of spreading over two
    // grey pixels.
    graphics.SetSmoothingMode(Gdiplus::SmoothingModeNone);
    const PlotBox& area = map.area;
    graphics.DrawRectangle(&frame, static_cast<float>(area.left), static_cast<float>(area.top),
                           static_cast<float>(area.right - area.left),
                           static_cast<float>(area.bottom - area.top));
    const auto tickLength = static_cast<float>(kPlotTickLengthPx);
    for (const AxisTick& tick : plot.xTicks) {
        // Ticks start on the frame and point into the area, upwards here and to the right on the y
        // axis; their labels stand outside it.
        const PointF at = map.Map(tick.value, plot.y.low);
        graphics.DrawLine(&frame, at.X, at.Y, at.X, at.Y - tickLength);
        const std::wstring text = ToWide(tick.text);
        texts.Draw(text, at.X - texts.Width(text) / 2, at.Y + static_cast<float>(kPlotLabelGapPx));
    }
    for (const AxisTick& tick : plot.yTicks) {
        const PointF at = map.Map(plot.x.low, tick.value);
        graphics.DrawLine(&frame, at.X, at.Y, at.X + tickLength, at.Y);
        const std::wstring text = ToWide(tick.text);
        // Right-aligned: each label ends one gap left of the frame, however wide it is.
        texts.Draw(text, at.X - static_cast<float>(kPlotLabelGapPx) - texts.Width(text),
                   at.Y - texts.lineHeight / 2);
    }
    const std::wstring xTitle = ToWide(plot.xTitle);
    texts.Draw(xTitle, static_cast<float>((area.left + area.right) / 2) - texts.Width(xTitle) / 2,
               static_cast<float>(whole.bottom - kPlotEdgePx) - texts.lineHeight);
    // The transform is saved because everything drawn later on this graphics would otherwise be
    // shifted and turned too.
    const Gdiplus::GraphicsState state = graphics.Save();
    graphics.TranslateTransform(static_cast<float>(whole.left + kPlotEdgePx),
                                static_cast<float>((area.top + area.bottom) / 2));
    // After the quarter turn x runs up the page and y runs to the right. A text starting at minus
    // half its width is therefore centred on the axis, and a growing top moves the next line
    // towards the plot.
    graphics.RotateTransform(-90);
    // Each line centred along the axis, the first the farthest from it.
    float top = 0;
    for (const std::string& line : yTitle) {
        const std::wstring text = ToWide(line);
        texts.Draw(text, -texts.Width(text) / 2, top);
        top += texts.lineHeight;
    }
    graphics.Restore(state);
}

void DrawCurves(Gdiplus::Graphics& graphics, const Mapping& map, const PlotContent& plot) {
    const PlotBox& area = map.area;
    graphics.SetSmoothingMode(Gdiplus::SmoothingModeAntiAlias);
    // Keeps curves and marker inside the frame where their values leave the axis ranges.
    graphics.SetClip(RectF(static_cast<float>(area.left), static_cast<float>(area.top),
                           static_cast<float>(area.right - area.left),
                           static_cast<float>(area.bottom - area.top)));
    for (const PlotSeries& series : plot.series) {
        std::vector<PlotPoint> pixels;
        for (const PlotPoint& point : series.points) {
            // A value that is not finite has no pixel and is dropped; the points on either side of
            // it become neighbours, so the line runs on without a gap.
            if (std::isfinite(point.x) && std::isfinite(point.y)) {
                pixels.push_back(map.Pixel(point.x, point.y));
            }
        }
        // A narrow peak upright, one line rather than two edges a pixel apart; then every sample
        // would cost the antialiased stroke more than it shows.
        std::vector<PointF> points;
        for (const PlotPoint& corner : CurveCorners(UprightSpikes(std::move(pixels)))) {
            points.emplace_back(static_cast<float>(corner.x), static_cast<float>(corner.y));
        }
        // A line needs two points. A series with fewer draws no curve but keeps its row in the
        // legend.
        if (points.size() < 2) continue;
        const Gdiplus::Pen pen(ColorOf(series.rgb), 2);
        graphics.DrawLines(&pen, points.data(), static_cast<INT>(points.size()));
    }
    // Comes after the curves, so the dashed line lies on top of them.
    if (plot.markerX) {
        Gdiplus::Pen dashed(Color(255, 96, 96, 96), 1);
        dashed.SetDashStyle(Gdiplus::DashStyleDash);
        const PointF low = map.Map(*plot.markerX, plot.y.low);
        const PointF high = map.Map(*plot.markerX, plot.y.high);
        graphics.DrawLine(&dashed, low, high);
    }
    // Removes the clip altogether, so labels drawn afterwards may reach past the plotting area.
    graphics.ResetClip();
}

void DrawLegend(const Texts& texts, const LegendPlacement& legend, const PlotContent& plot) {
    if (plot.series.empty()) return;
    Gdiplus::Graphics& graphics = texts.graphics;
    const PlotBox& box = legend.box;
    // An alpha of 230 out of 255 lets about a tenth of what lies beneath show through.
    const Gdiplus::SolidBrush paper(Color(230, 255, 255, 255));
    const Gdiplus::Pen edge(Color(255, 160, 160, 160), 1);
    // GDI+ draws a rectangle's right and bottom edges at left plus width and top plus height. One
    // pixel less keeps them inside the box: from 10 to 60 the width is 49 and the last column 59.
    const RectF rect(static_cast<float>(box.left), static_cast<float>(box.top),
                     static_cast<float>(box.right - box.left - 1),
                     static_cast<float>(box.bottom - box.top - 1));
    graphics.SetSmoothingMode(Gdiplus::SmoothingModeNone);
    graphics.FillRectangle(&paper, rect);
    graphics.DrawRectangle(&edge, rect);
    graphics.SetSmoothingMode(Gdiplus::SmoothingModeAntiAlias);
    const float rowHeight = texts.lineHeight + static_cast<float>(kLegendRowGapPx);
    // Series and entries are paired by index, so the placement must come from the names in the
    // series' order; the shorter list ends the loop.
    for (std::size_t i = 0; i < plot.series.size() && i < legend.entries.size(); ++i) {
        const auto left = static_cast<float>(legend.entries[i].x);
        // An entry's y is the top of its row; the line sample and the text are both centred on the
        // row's middle.
        const float middle = static_cast<float>(legend.entries[i].y) + rowHeight / 2;
        const float sample = left + static_cast<float>(kLegendSampleLeftPx);
        const Gdiplus::Pen pen(ColorOf(plot.series[i].rgb), 2);
        graphics.DrawLine(&pen, sample, middle, sample + static_cast<float>(kLegendLinePx), middle);
        texts.Draw(ToWide(plot.series[i].name), left + static_cast<float>(kLegendTextLeftPx),
                   middle - texts.lineHeight / 2);
    }
}

// One width per label in the order of plot.labels, as the placement receives both side by side.
std::vector<double> TextWidths(const Texts& texts, const PlotContent& plot) {
    std::vector<double> widths;
    for (const PlotLabel& label : plot.labels) widths.push_back(texts.Width(ToWide(label.text)));
    return widths;
}

// Where the placement of every drawing of the plot puts them, each lifted one with its leader;
// one it leaves out is not drawn.
void DrawLabels(const Texts& texts, const PlotContent& plot,
                const std::vector<PlacedLabel>& placement) {
    texts.graphics.SetSmoothingMode(Gdiplus::SmoothingModeAntiAlias);
    for (const PlacedLabel& placed : placement) {
        // request is an index into plot.labels, so the placement must have been made for this same
        // plot. Unmarked labels are black, and a leader takes its label's colour.
        const Color colour = ColorOf(plot.labels[placed.request].marked ? kMarkedLabelRgb : 0);
        if (!placed.leader.empty()) {
            std::vector<PointF> points;
            for (const PlotPoint& point : placed.leader) {
                points.emplace_back(static_cast<float>(point.x), static_cast<float>(point.y));
            }
            const Gdiplus::Pen pen(colour, 1);
            texts.graphics.DrawLines(&pen, points.data(), static_cast<INT>(points.size()));
        }
        const std::wstring text = ToWide(plot.labels[placed.request].text);
        const Gdiplus::SolidBrush brush(colour);
        texts.graphics.DrawString(
            text.c_str(), static_cast<INT>(text.size()), &texts.font,
            PointF(static_cast<float>(placed.box.left), static_cast<float>(placed.box.top)),
            Gdiplus::StringFormat::GenericTypographic(), &brush);
    }
}

}  // namespace

PlotBox DrawPlotFrame(Gdiplus::Graphics& graphics, const RectF& whole, const PlotContent& plot,
                      const Gdiplus::Font& font) {
    graphics.SetTextRenderingHint(Gdiplus::TextRenderingHintAntiAliasGridFit);
    const Gdiplus::SolidBrush white(Color(255, 255, 255, 255));
    graphics.FillRectangle(&white, whole);
    // Everything below is measured before anything but the background is drawn, since the margins
    // depend on the widths of the texts.
    const Texts texts{graphics, font, font.GetHeight(&graphics)};
    const PlotBox box{whole.X, whole.Y, whole.X + whole.Width, whole.Y + whole.Height};
    const float widestY = WidestLabel(texts, plot.yTicks);
    // The last x label is centred on its tick and can reach past the area's right edge by half its
    // width.
    const float lastX = plot.xTicks.empty() ? 0 : texts.Width(ToWide(plot.xTicks.back().text));
    std::vector<double> nameWidths;
    for (const PlotSeries& series : plot.series) {
        nameWidths.push_back(texts.Width(ToWide(series.name)));
    }
    // The y title on one line where the axis is long enough for it, else on two.
    LegendPlacement legend;
    PlotBox area;
    std::vector<std::string> yTitle;
    // The area depends on the lines reserved for the title, and the title's breaks depend on the
    // area's height, so each count is tried in full. A title that comes back in two lines when one
    // was reserved fails 2 <= 1 and goes round again with two. Legend, area and title are all from
    // the same pass; the second pass stands whatever it gives.
    for (const int lines : {1, 2}) {
        legend = PlaceLegend(box, PlotAreaLeft(box, texts.lineHeight, widestY, lines),
                             texts.lineHeight, nameWidths);
        area = PlotAreaIn(box, texts.lineHeight, widestY, lastX, legend.box, lines);
        yTitle = TitleLines(plot.yTitle, area.bottom - area.top, [&texts](const std::string& text) {
            return texts.Width(ToWide(text));
        });
        if (static_cast<int>(yTitle.size()) <= lines) break;
    }
    const Mapping map{area, plot.x, plot.y};
    DrawAxes(texts, map, plot, box, yTitle);
    DrawLegend(texts, legend, plot);
    return map.area;
}

// Paints no background, so it can go over a frame drawn earlier.
void DrawPlotCurves(Gdiplus::Graphics& graphics, const PlotBox& area, const PlotContent& plot) {
    DrawCurves(graphics, Mapping{area, plot.x, plot.y}, plot);
}

std::vector<PlacedLabel> PlaceDrawnLabels(Gdiplus::Graphics& graphics, const PlotBox& area,
                                          const PlotContent& plot, const Gdiplus::Font& font) {
    if (plot.labels.empty()) return {};
    // Measured with the graphics' present settings, so a caller wanting the places DrawPlotLabels
    // uses needs the same font and text rendering.
    const Texts texts{graphics, font, font.GetHeight(&graphics)};
    return PlacePlotLabels(plot, area, TextWidths(texts, plot), texts.lineHeight);
}

void DrawPlotLabels(Gdiplus::Graphics& graphics, const PlotBox& area, const PlotContent& plot,
                    const Gdiplus::Font& font) {
    if (plot.labels.empty()) return;
    // Set before the placement, as the rendering hint can affect the measured widths as well as
    // the drawing.
    graphics.SetTextRenderingHint(Gdiplus::TextRenderingHintAntiAliasGridFit);
    DrawLabels(Texts{graphics, font, font.GetHeight(&graphics)}, plot,
               PlaceDrawnLabels(graphics, area, plot, font));
}

void DrawPlot(Gdiplus::Graphics& graphics, const RectF& whole, const PlotContent& plot,
              const Gdiplus::Font& font) {
    // The frame must come first: it fills the whole rectangle white and would wipe out the other
    // layers. The labels come last, over the curves.
    const PlotBox area = DrawPlotFrame(graphics, whole, plot, font);
    DrawPlotCurves(graphics, area, plot);
    DrawPlotLabels(graphics, area, plot, font);
}

void DrawPlotWithCaption(Gdiplus::Graphics& graphics, const RectF& whole, const PlotContent& plot,
                         const Gdiplus::Font& font) {
    const Texts texts{graphics, font, font.GetHeight(&graphics)};
    const auto captionHeight =
        static_cast<float>(PlotCaptionHeight(plot.caption.size(), texts.lineHeight));
    const Gdiplus::SolidBrush white(Color(255, 255, 255, 255));
    // DrawPlot paints only its own part, so the strip under it needs its white here; on a new
    // bitmap it would stay transparent.
    graphics.FillRectangle(&white, whole);
    DrawPlot(graphics, RectF(whole.X, whole.Y, whole.Width, whole.Height - captionHeight), plot,
             font);
    graphics.SetTextRenderingHint(Gdiplus::TextRenderingHintAntiAliasGridFit);
    // The caption starts one gap below the plot: with a height of 600 and a caption height of 40,
    // the plot takes 560 and the text begins at 560 plus the gap.
    float top = whole.Y + whole.Height - captionHeight + static_cast<float>(kPlotCaptionGapPx);
    for (const std::string& line : plot.caption) {
        texts.Draw(ToWide(line), whole.X + static_cast<float>(kPlotEdgePx), top);
        top += texts.lineHeight;
    }
}

namespace {

// The encoder GDI+ offers for a MIME type, if any.
std::optional<CLSID> EncoderFor(const wchar_t* mimeType) {
    UINT count = 0;
    UINT bytes = 0;
    if (Gdiplus::GetImageEncodersSize(&count, &bytes) != Gdiplus::Ok || bytes == 0) return {};
    // Sized in bytes, not by the count, because GDI+ puts the strings the entries point to behind
    // the entries in the same buffer. The class id is returned as a copy, as the buffer goes with
    // the function.
    std::vector<BYTE> buffer(bytes);
    auto* encoders = reinterpret_cast<Gdiplus::ImageCodecInfo*>(buffer.data());
    if (Gdiplus::GetImageEncoders(count, bytes, encoders) != Gdiplus::Ok) return {};
    for (UINT i = 0; i < count; ++i) {
        // The view makes this a comparison of characters; two bare pointers would compare
        // addresses.
        if (std::wstring_view(encoders[i].MimeType) == mimeType) return encoders[i].Clsid;
    }
    return {};
}

// The image encoded into memory, not into a file: the bytes go through the one writer of files.
std::string EncodedBytes(Gdiplus::Image& image, const CLSID& encoder) {
    IStream* opened = nullptr;
    // TRUE hands the memory to the stream, which frees it on its last release, so each early
    // return below cleans up through the pointer's deleter.
    if (CreateStreamOnHGlobal(nullptr, TRUE, &opened) != S_OK || opened == nullptr) return {};
    const std::unique_ptr<IStream, void (*)(IStream*)> stream(
        opened, [](IStream* held) { held->Release(); });
    if (image.Save(stream.get(), &encoder, nullptr) != Gdiplus::Ok) return {};
    STATSTG about{};
    if (stream->Stat(&about, STATFLAG_NONAME) != S_OK) return {};
    std::string bytes(static_cast<std::size_t>(about.cbSize.QuadPart), '\0');
    // Saving leaves the stream's position behind the image; reading from there would not give its
    // bytes.
    const LARGE_INTEGER start{};
    if (stream->Seek(start, STREAM_SEEK_SET, nullptr) != S_OK) return {};
    ULONG read = 0;
    // A short read counts as a failure, so the caller gets the whole image or an empty string.
    if (FAILED(stream->Read(bytes.data(), static_cast<ULONG>(bytes.size()), &read)) ||
        read != bytes.size()) {
        return {};
    }
    return bytes;
}

}  // namespace

std::string PlotPng(const PlotContent& plot, const Gdiplus::Font& font) {
    // A stack of one, so a single plot and a stacked one are drawn and encoded alike.
    return StackedPlotsPng({plot}, font);
}

std::string StackedPlotsPng(const std::vector<PlotContent>& plots, const Gdiplus::Font& font) {
    const std::optional<CLSID> png = EncoderFor(L"image/png");
    // Checked before the bitmap is made: no plots would mean a height of zero.
    if (!png || plots.empty()) return {};
    const int height = kPlotImageHeightPx * static_cast<int>(plots.size());
    Gdiplus::Bitmap image(kPlotImageWidthPx, height, PixelFormat32bppARGB);
    {
        // The inner scope ends the graphics before the image is encoded, so that all drawing has
        // reached the bitmap by then.
        Gdiplus::Graphics graphics(&image);
        for (std::size_t index = 0; index < plots.size(); ++index) {
            // Plot 0 starts at the top, plot 1 one image height lower, and so on; the bands touch
            // without overlapping.
            const auto top =
                static_cast<Gdiplus::REAL>(kPlotImageHeightPx * static_cast<int>(index));
            DrawPlotWithCaption(graphics, RectF(0, top, kPlotImageWidthPx, kPlotImageHeightPx),
                                plots[index], font);
        }
    }
    return EncodedBytes(image, *png);
}

}  // namespace ostrel::win32
