#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "GdiPlusApi.h"
#include "Handles.h"
#include "method_model/LabelPlacement.h"
#include "method_model/PlotContent.h"
#include "method_model/PlotMargins.h"

namespace ostrel::win32 {

// A child window that shows a plot, drawn with GDI+ into pixels of its own and copied to the
// screen with GDI. A new plot repaints this window alone, and its frame (axes, labels, legend)
// only when the frame changes: a keystroke mostly moves the curves, and then only the plotting
// area is drawn again and put on screen.
class PlotView {
public:
    PlotView(HWND parent, int id, HINSTANCE instance);
    ~PlotView();
    PlotView(const PlotView&) = delete;
    PlotView& operator=(const PlotView&) = delete;

    HWND Window() const { return window; }
    const PlotContent& Content() const { return content; }
    void Show(const PlotContent& plot);
    // The texts at points drawn now, such as the peaks' names, and where.
    std::vector<PlacedLabel> ShownLabels() const;
    // The window's font, which must outlive its use here.
    void SetFont(HFONT font);

private:
    // A DIB section of 32-bit pixels, top row first, that GDI+ draws into in place and GDI
    // copies to the screen.
    struct Pixels {
        int width = 0;
        int height = 0;
        GdiObject dib;
        std::uint32_t* data = nullptr;
        std::unique_ptr<Gdiplus::Bitmap> bitmap;  // over data, so released before dib

        void Resize(int newWidth, int newHeight);
    };

    static LRESULT CALLBACK WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    void OnPaint();
    // True when the frame had to be drawn again.
    bool UpdateFrame(HDC device, int width, int height);
    RECT AreaRect() const;
    void CopyFrame(const RECT& part);
    void PutOnScreen(HDC device, const RECT& part) const;

    HWND window = nullptr;
    HFONT font = nullptr;
    PlotContent content;
    Pixels frame;
    std::string frameKey;  // what the frame was drawn from
    PlotBox frameArea;
    Pixels buffer;  // the frame and the curves, before the screen
};

}  // namespace ostrel::win32
