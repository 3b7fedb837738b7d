#include "DialogUnits.h"

#include <QApplication>
#include <QFile>
#include <QFontDatabase>
#include <QFontMetricsF>

#include "resources/ResourceDocument.h"

namespace ostrel {

namespace {

constexpr int kHorizontalUnitsPerBase = 4;
constexpr int kVerticalUnitsPerBase = 8;
constexpr int kDefaultPoints = 8;

// A template with DS_SETFONT and DS_FIXEDSYS naming "MS Shell Dlg" gets the shell dialog font,
// which is Tahoma on Windows; the templates' dialog units were laid out for it.
const QString kShellFace = QStringLiteral("Tahoma");
// Where no Tahoma is installed, the metric-compatible one of Debian's fonts-wine package.
const QString kShellFaceFile = QStringLiteral("/usr/share/wine/fonts/tahoma.ttf");

bool NamesShellFont(const DialogTemplate& dialogTemplate) {
    return dialogTemplate.fontName.startsWith(QStringLiteral("MS Shell Dlg"));
}

// Registers the shell face from its file once, when the system has none of that name.
bool HasShellFace() {
    static const bool has =
        QFontDatabase::hasFamily(kShellFace) ||
        (QFile::exists(kShellFaceFile) && QFontDatabase::addApplicationFont(kShellFaceFile) >= 0);
    return has;
}

QString FaceOf(const DialogTemplate& dialogTemplate) {
    if (NamesShellFont(dialogTemplate)) return HasShellFace() ? kShellFace : QString();
    const QString& face = dialogTemplate.fontName;
    return !face.isEmpty() && QFontDatabase::hasFamily(face) ? face : QString();
}

int Scale(int units, int base, int unitsPerBase) {
    return static_cast<int>(std::lround(static_cast<double>(units) * base / unitsPerBase));
}

}  // namespace

DialogUnits DialogUnits::Of(const QFont& font) {
    static const QString kAlphabet =
        QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz");
    const QFontMetricsF metrics(font);
    const double average = metrics.horizontalAdvance(kAlphabet) / kAlphabet.size();
    return {static_cast<int>(std::lround(average)), static_cast<int>(std::ceil(metrics.height()))};
}

int DialogUnits::ToPixelsX(int x) const {
    return Scale(x, baseX, kHorizontalUnitsPerBase);
}

int DialogUnits::ToPixelsY(int y) const {
    return Scale(y, baseY, kVerticalUnitsPerBase);
}

QRect DialogUnits::ToPixels(int x, int y, int w, int h) const {
    return {ToPixelsX(x), ToPixelsY(y), ToPixelsX(w), ToPixelsY(h)};
}

QFont DialogFont(const DialogTemplate& dialogTemplate) {
    QFont font = QApplication::font();
    const QString face = FaceOf(dialogTemplate);
    if (!face.isEmpty()) font.setFamilies({face});
    font.setPointSize(dialogTemplate.fontPoints > 0 ? dialogTemplate.fontPoints : kDefaultPoints);
    return font;
}

}  // namespace ostrel
