#pragma once

#include <QFont>
#include <QRect>

namespace ostrel {

struct DialogTemplate;

// Dialog units of a font, converted to pixels as Windows does: x * baseX / 4 and y * baseY / 8,
// with baseX the font's average character width (of the 52 Latin letters, rounded) and baseY
// its height.
struct DialogUnits {
    int baseX = 0;
    int baseY = 0;

    static DialogUnits Of(const QFont& font);

    int ToPixelsX(int x) const;
    int ToPixelsY(int y) const;
    QRect ToPixels(int x, int y, int w, int h) const;
};

// The font a template is laid out in, at the template's point size: Tahoma for the shell dialog
// font "MS Shell Dlg" (from Debian's fonts-wine where the system lacks it), the named face where
// it is installed, else the application's default family.
QFont DialogFont(const DialogTemplate& dialogTemplate);

}  // namespace ostrel
