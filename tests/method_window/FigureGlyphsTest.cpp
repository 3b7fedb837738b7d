// Figures drawn from kept glyphs: the same pixels as drawing them as text, or nothing at all.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFontDatabase>
#include <QImage>
#include <QPainter>

#include "method_window/FigureGlyphs.h"

namespace ostrel {
namespace {

// Compares text drawn and measured by the kept glyphs with what Qt makes of the same text and
// font. AsText and AsGlyphs paint onto equal blank images from one origin, so comparing whole
// images finds a difference of a single pixel. Digits, points and leading hyphens have to match in
// several fonts, while other characters must be refused with the image left blank.
constexpr QSize kCanvas{160, 40};
// The left end of the baseline: the digits stand above y = 28.
const QPointF kOrigin(4, 28);

QImage Blank() {
    QImage image(kCanvas, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    return image;
}

QImage AsText(const QFont& font, const QString& text) {
    QImage image = Blank();
    QPainter painter(&image);
    painter.setFont(font);
    painter.drawText(kOrigin, text);
    return image;
}

// The glyphs are made for the image they will be drawn on, before a painter opens on it. The
// result of Draw goes out through drawn, and the image is returned whether or not anything was
// drawn.
QImage AsGlyphs(const QFont& font, const QString& text, bool* drawn) {
    QImage image = Blank();
    const FigureGlyphs glyphs(font, &image);
    QPainter painter(&image);
    painter.setFont(font);
    *drawn = glyphs.Draw(painter, kOrigin, text);
    return image;
}

std::vector<QFont> Fonts() {
    QFont large = QApplication::font();
    large.setPointSizeF(large.pointSizeF() * 2.5);
    QFont bold = QApplication::font();
    bold.setBold(true);
    return {QApplication::font(), large, bold, QFontDatabase::systemFont(QFontDatabase::FixedFont)};
}

const QString kFigureTexts[] = {"0.00", "1234567890", "-12.5", "100.0", "7", "-0.001", ""};
// Near misses, most of them holding digits too: an exponent, a comma, a plus sign, the Unicode
// minus instead of a hyphen, a no-break space between digits.
const QString kOtherTexts[] = {"nan",
                               "1e5",
                               "1,5",
                               "+1",
                               QString::fromUtf8("\u22121.0"),
                               QString::fromUtf8("12\u00a0300"),
                               QString::fromUtf8("Гелий 1")};

TEST(FigureGlyphsTest, DrawsFiguresPixelForPixelAsText) {
    for (const QFont& font : Fonts()) {
        for (const QString& text : kFigureTexts) {
            bool drawn = false;
            const QImage image = AsGlyphs(font, text, &drawn);
            EXPECT_TRUE(drawn) << text.toStdString();
            EXPECT_EQ(image, AsText(font, text))
                << '"' << text.toStdString() << "\" in " << font.toString().toStdString();
        }
    }
}

TEST(FigureGlyphsTest, MeasuresFiguresAsTheFontsMetricsDo) {
    for (const QFont& font : Fonts()) {
        const FigureGlyphs glyphs(font);
        const QFontMetricsF metrics(font);
        for (const QString& text : kFigureTexts) {
            // Exact equality, with no tolerance for rounding. A width of nullopt would fail here
            // too.
            EXPECT_EQ(glyphs.Width(text), metrics.horizontalAdvance(text))
                << '"' << text.toStdString() << "\" in " << font.toString().toStdString();
        }
    }
}

TEST(FigureGlyphsTest, LeavesAnythingButFiguresUndrawnAndUnmeasured) {
    const FigureGlyphs glyphs(QApplication::font());
    for (const QString& text : kOtherTexts) {
        // Starts as true, so the check below passes only if Draw itself reports false.
        bool drawn = true;
        // A text such as 1e5 must be refused whole: drawing just its 1 and 5 would already differ
        // from the blank image.
        EXPECT_EQ(AsGlyphs(QApplication::font(), text, &drawn), Blank()) << text.toStdString();
        EXPECT_FALSE(drawn) << text.toStdString();
        EXPECT_EQ(glyphs.Width(text), std::nullopt) << text.toStdString();
    }
}

}  // namespace
}  // namespace ostrel
