#include "PlotView.h"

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

void PlotView::OnPaint() {
    PAINTSTRUCT paint;
    const HDC device = BeginPaint(window, &paint);
    RECT client;
    GetClientRect(window, &client);
    if (client.right > 0 && client.bottom > 0) {
        Gdiplus::Bitmap buffer(client.right, client.bottom, PixelFormat32bppPARGB);
        {
            Gdiplus::Graphics graphics(&buffer);
            const Gdiplus::Font textFont(device, font);
            DrawPlot(graphics,
                     Gdiplus::RectF(0, 0, static_cast<float>(client.right),
                                    static_cast<float>(client.bottom)),
                     content, textFont);
        }
        Gdiplus::Graphics screen(device);
        screen.DrawImage(&buffer, 0, 0);
    }
    EndPaint(window, &paint);
}

}  // namespace ostrel::win32
