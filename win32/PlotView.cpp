/*
 * Draws a plot in two layers of pixels and copies the result to the screen. Show stores the
 * content and marks part of the window invalid. The next WM_PAINT reaches OnPaint, which redraws
 * the frame layer if its key changed, copies it over the old curves in the buffer, then draws
 * curves and labels on top. Drawing the frame also sets the plotting area, which later partial
 * repaints and label placement reuse. GDI+ must be running before the first paint.
 */
#include "PlotView.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <utility>

#include "GdiPlot.h"
#include "WindowDc.h"

namespace ostrel::win32 {

namespace {

constexpr wchar_t kClassName[] = L"OstrelPlotView";

// A window class can be registered once per process, so a second view finds the class and returns
// early.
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

// Everything the frame shows, as one text: the frame is drawn again when this changes.
std::string FrameKeyOf(const PlotContent& plot, int width, int height, HFONT font) {
    // The key starts like "640x480 " and the font handle's value. Curve points and point labels
    // are left out because they are drawn over the frame: moving a curve keeps the key, renaming
    // or recolouring a series changes it.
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

PlotView::PlotView(HWND parent, int id, HINSTANCE instance) {
    RegisterClassOnce(instance, WindowProc);
    window = CreateWindowExW(0, kClassName, L"", WS_CHILD | WS_VISIBLE, 0, 0, 0, 0, parent,
                             reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), instance, nullptr);
    // Messages sent during CreateWindowExW arrive before this pointer is set, so WindowProc finds
    // null and leaves them to DefWindowProcW.
    SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
}

PlotView::~PlotView() {
    // The parent may already have destroyed its child window. If the window is still there,
    // clearing the pointer keeps later messages from reaching a dead object.
    if (IsWindow(window)) SetWindowLongPtrW(window, GWLP_USERDATA, 0);
}

// Curves are clipped to the plotting area: with the frame unchanged, nothing outside it moves.
void PlotView::Show(const PlotContent& plot) {
    content = plot;
    RECT client;
    GetClientRect(window, &client);
    // Before the first paint there is no bitmap, so the whole window is invalidated. An equal key
    // means frameArea still fits the new content.
    const bool sameFrame = frame.bitmap != nullptr &&
                           FrameKeyOf(content, client.right, client.bottom, font) == frameKey;
    if (sameFrame) {
        const RECT area = AreaRect();
        InvalidateRect(window, &area, FALSE);
    } else {
        InvalidateRect(window, nullptr, FALSE);
    }
}

// As the last paint placed them, in the frame's area with the window's font.
std::vector<PlacedLabel> PlotView::ShownLabels() const {
    if (frame.bitmap == nullptr) return {};
    Gdiplus::Graphics graphics(frame.bitmap.get());
    const WindowDc device(window);
    return PlaceDrawnLabels(graphics, frameArea, content, Gdiplus::Font(device.Get(), font));
}

void PlotView::SetFont(HFONT newFont) {
    // The font handle is part of the frame key, so a different handle makes the next paint redraw
    // the frame.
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

void PlotView::Pixels::Resize(int newWidth, int newHeight) {
    if (bitmap != nullptr && width == newWidth && height == newHeight) return;
    bitmap.reset();
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = newWidth;
    info.bmiHeader.biHeight = -newHeight;  // top row first
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    void* bits = nullptr;
    dib = GdiObject(CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0));
    data = dib ? static_cast<std::uint32_t*>(bits) : nullptr;
    // On failure the size goes back to zero and the bitmap stays null, so the next call tries
    // again.
    width = data != nullptr ? newWidth : 0;
    height = data != nullptr ? newHeight : 0;
    if (data != nullptr) {
        // Rows of 32-bit pixels need no padding: 300 pixels take exactly 1200 bytes. CopyFrame
        // relies on this when it indexes by width.
        bitmap = std::make_unique<Gdiplus::Bitmap>(width, height, width * 4, PixelFormat32bppPARGB,
                                                   reinterpret_cast<BYTE*>(data));
    }
}

bool PlotView::UpdateFrame(HDC device, int width, int height) {
    std::string key = FrameKeyOf(content, width, height, font);
    if (frame.bitmap != nullptr && key == frameKey && frame.width == width &&
        frame.height == height) {
        return false;
    }
    frame.Resize(width, height);
    // Reports a new frame although none was drawn; OnPaint then stops at its null check.
    if (frame.bitmap == nullptr) return true;
    Gdiplus::Graphics graphics(frame.bitmap.get());
    const Gdiplus::Font textFont(device, font);
    frameArea = DrawPlotFrame(
        graphics, Gdiplus::RectF(0, 0, static_cast<float>(width), static_cast<float>(height)),
        content, textFont);
    frameKey = std::move(key);
    return true;
}

// The plotting area in whole pixels, with the one its antialiased edge may touch.
RECT PlotView::AreaRect() const {
    // Edges 40.3 and 299.2 give 40 and 301. The right side of a RECT is exclusive, so column 300
    // is still included.
    return {static_cast<LONG>(std::floor(frameArea.left)),
            static_cast<LONG>(std::floor(frameArea.top)),
            static_cast<LONG>(std::ceil(frameArea.right)) + 1,
            static_cast<LONG>(std::ceil(frameArea.bottom)) + 1};
}

void PlotView::CopyFrame(const RECT& part) {
    const LONG left = std::clamp<LONG>(part.left, 0, frame.width);
    // Using left as the lower bound keeps the width from going negative.
    const LONG right = std::clamp<LONG>(part.right, left, frame.width);
    const auto width = static_cast<std::size_t>(right - left);
    for (LONG row = std::max<LONG>(part.top, 0); row < std::min<LONG>(part.bottom, frame.height);
         ++row) {
        // With a width of 300, row 2 and left 40 give pixel 640. One offset serves both layers, so
        // they must have the same width.
        const std::size_t at =
            static_cast<std::size_t>(row) * static_cast<std::size_t>(frame.width) +
            static_cast<std::size_t>(left);
        std::memcpy(buffer.data + at, frame.data + at, width * sizeof(std::uint32_t));
    }
}

void PlotView::PutOnScreen(HDC device, const RECT& part) const {
    const MemoryDc memory(CreateCompatibleDC(device));
    if (!memory) return;
    const HGDIOBJ previous = SelectObject(memory.Get(), buffer.dib.Get());
    BitBlt(device, part.left, part.top, part.right - part.left, part.bottom - part.top,
           memory.Get(), part.left, part.top, SRCCOPY);
    // The buffer's bitmap is deselected before the memory DC goes, leaving it free for the next
    // paint.
    SelectObject(memory.Get(), previous);
}

// Only what the paint asks for is drawn again: after a keystroke, the plotting area.
void PlotView::OnPaint() {
    PAINTSTRUCT paint;
    const HDC device = BeginPaint(window, &paint);
    RECT client;
    GetClientRect(window, &client);
    if (client.right > 0 && client.bottom > 0) {
        const bool newFrame = UpdateFrame(device, client.right, client.bottom);
        const bool newSize = buffer.width != client.right || buffer.height != client.bottom;
        buffer.Resize(client.right, client.bottom);
        // EndPaint must follow BeginPaint on this path too.
        if (frame.data == nullptr || buffer.data == nullptr) {
            EndPaint(window, &paint);
            return;
        }
        // A resized buffer holds no earlier picture and a new frame may differ anywhere, so both
        // need a full copy. Otherwise copying the plotting area is enough to wipe the old curves.
        CopyFrame(newFrame || newSize ? client : AreaRect());
        {
            // The inner block ends the GDI+ drawing before GDI reads the same pixels.
            Gdiplus::Graphics graphics(buffer.bitmap.get());
            DrawPlotCurves(graphics, frameArea, content);
            if (!content.labels.empty()) {
                DrawPlotLabels(graphics, frameArea, content, Gdiplus::Font(device, font));
            }
        }
        // The buffer holds the complete picture, so a part of the window that was merely uncovered
        // is also right.
        PutOnScreen(device, paint.rcPaint);
    }
    EndPaint(window, &paint);
}

}  // namespace ostrel::win32
