#pragma once

#include <memory>
#include <string>

#include "GdiPlusApi.h"
#include "method_model/PlotContent.h"
#include "method_model/PlotMargins.h"

namespace ostrel::win32 {

// A child window that shows a plot, drawn with GDI+ off screen and put on screen in one piece.
// A new plot repaints this window alone, and its frame (axes, labels, legend) only when the frame
// changes: a keystroke mostly moves the curves.
class PlotView {
public:
    PlotView(HWND parent, int id, HINSTANCE instance);
    ~PlotView();
    PlotView(const PlotView&) = delete;
    PlotView& operator=(const PlotView&) = delete;

    HWND Window() const { return window; }
    const PlotContent& Content() const { return content; }
    void Show(const PlotContent& plot);
    // The window's font, which must outlive its use here.
    void SetFont(HFONT font);

private:
    static LRESULT CALLBACK WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    void OnPaint();
    void UpdateFrame(HDC device, int width, int height);

    HWND window = nullptr;
    HFONT font = nullptr;
    PlotContent content;
    std::unique_ptr<Gdiplus::Bitmap> frame;
    std::string frameKey;  // what the frame was drawn from
    PlotBox frameArea;
    std::unique_ptr<Gdiplus::Bitmap> buffer;  // the frame and the curves, before the screen
};

}  // namespace ostrel::win32
