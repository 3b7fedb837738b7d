#include "DialogUnits.h"

#include <QApplication>
#include <QFontMetricsF>

#include "ResourceDocument.h"

namespace ostrel {

namespace {

constexpr int kHorizontalUnitsPerBase = 4;
constexpr int kVerticalUnitsPerBase = 8;
constexpr int kDefaultPoints = 8;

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
    font.setPointSize(dialogTemplate.fontPoints > 0 ? dialogTemplate.fontPoints : kDefaultPoints);
    return font;
}

}  // namespace ostrel
