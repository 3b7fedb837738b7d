#pragma once

#include "Win32Api.h"
#include "Win32MethodControls.h"

namespace ostrel::win32 {

// Where the oven program window's controls go on its two pages, for one DPI and font: the
// editor on the left, the plot, the figures and the files on the right.
class MethodPageLayout {
public:
    // Around the tabs and the pages' contents, at 96 dots per inch.
    static constexpr int kMarginPx = 8;

    MethodPageLayout(const Win32MethodControls& controls, UINT dpi, HFONT font);

    void LayOutProgramPage(const RECT& page) const;
    void LayOutTranslationPage(const RECT& page) const;
    // The room the warnings take at a width: their lines, at least a few, at most a cap.
    int WarningsHeight(int width) const;

private:
    void LayOutPlotAndPeaks(const RECT& area) const;

    const Win32MethodControls& controls;
    UINT dpi;
    HFONT labelFont;
};

}  // namespace ostrel::win32
