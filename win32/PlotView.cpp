#include "PlotView.h"

#include <cstdint>
#include <utility>

#include "GdiPlot.h"

namespace ostrel::win32 {

namespace {

constexpr wchar_t kClassName[] = L"OstrelPlotView";

void RegisterClassOnce(HINSTANCE instance, WNDPROC procedure) {
    WNDCLASSEXW known{};
    known.cbSize = sizeof known;
    if (GetClassInfoExW(instance, kClassName, &known)) return;
    WNDCLASSEXW kind{};
    kind.cbSize = sizeof kind;
    kind.lpfnWndProc = procedure;
    kind.hInstance = instance;
    kind.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    kind.lpszClassName = kClassName;
    RegisterClassExW(&kind);
}

}  // namespace

PlotView::PlotView(HWND parent, int id, HINSTANCE instance) {
    RegisterClassOnce(instance, WindowProc);
    window = CreateWindowExW(0, kClassName, L"", WS_CHILD | WS_VISIBLE, 0, 0, 0, 0, parent,
                             reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), instance, nullptr);
    SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
}

PlotView::~PlotView() {
    if (IsWindow(window)) SetWindowLongPtrW(window, GWLP_USERDATA, 0);
}

void PlotView::Show(const PlotContent& plot) {
    content = plot;
    InvalidateRect(window, nullptr, FALSE);
}

void PlotView::SetFont(HFONT newFont) {
    font = newFont;
    InvalidateRect(window, nullptr, FALSE);
}

LRESULT CALLBACK PlotView::WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    auto* view = reinterpret_cast<PlotView*>(GetWindowLongPtrW(window, GWLP_USERDATA));
    if (view != nullptr && message == WM_PAINT) {
        view->OnPaint();
        return 0;
    }
    if (message == WM_ERASEBKGND) return 1;  // the paint covers every pixel
    return DefWindowProcW(window, message, wParam, lParam);
}

namespace {

// Everything the frame shows, as one text: the frame is drawn again when this changes.
std::string FrameKeyOf(const PlotContent& plot, int width, int height, HFONT font) {
    std::string key = std::to_string(width) + 'x' + std::to_string(height) + ' ' +
                      std::to_string(reinterpret_cast<std::uintptr_t>(font));
    for (const AxisRange& range : {plot.x, plot.y}) {
        for (const double value : {range.low, range.high, range.step}) {
            key += ' ' + std::to_string(value);
        }
    }
    key += '\n' + plot.xTitle + '\n' + plot.yTitle;
    for (const auto* ticks : {&plot.xTicks, &plot.yTicks}) {
        for (const AxisTick& tick : *ticks) key += '\n' + tick.text;
    }
    for (const PlotSeries& series : plot.series) {
        key += '\n' + series.name + ' ' + std::to_string(series.rgb);
    }
    return key;
}

}  // namespace

void PlotView::UpdateFrame(HDC device, int width, int height) {
    std::string key = FrameKeyOf(content, width, height, font);
    if (frame != nullptr && key == frameKey) return;
    frame = std::make_unique<Gdiplus::Bitmap>(width, height, PixelFormat32bppPARGB);
    Gdiplus::Graphics graphics(frame.get());
    const Gdiplus::Font textFont(device, font);
    frameArea = DrawPlotFrame(
        graphics, Gdiplus::RectF(0, 0, static_cast<float>(width), static_cast<float>(height)),
        content, textFont);
    frameKey = std::move(key);
}

void PlotView::OnPaint() {
    PAINTSTRUCT paint;
    const HDC device = BeginPaint(window, &paint);
    RECT client;
    GetClientRect(window, &client);
    if (client.right > 0 && client.bottom > 0) {
        UpdateFrame(device, client.right, client.bottom);
        // Made again only with a new size: a keystroke repaints into the same buffer.
        if (buffer == nullptr || static_cast<LONG>(buffer->GetWidth()) != client.right ||
            static_cast<LONG>(buffer->GetHeight()) != client.bottom) {
            buffer = std::make_unique<Gdiplus::Bitmap>(client.right, client.bottom,
                                                       PixelFormat32bppPARGB);
        }
        {
            Gdiplus::Graphics graphics(buffer.get());
            graphics.DrawImage(frame.get(), 0, 0);
            DrawPlotCurves(graphics, frameArea, content);
            if (!content.labels.empty()) {
                DrawPlotLabels(graphics, frameArea, content, Gdiplus::Font(device, font));
            }
        }
        Gdiplus::Graphics screen(device);
        screen.DrawImage(buffer.get(), 0, 0);
    }
    EndPaint(window, &paint);
}

}  // namespace ostrel::win32
