// Figures drawn from kept glyphs: the same pixels as drawing them as text, or nothing at all.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFontDatabase>
#include <QImage>
#include <QPainter>

#include "dialog/FigureGlyphs.h"

namespace ostrel {
namespace {

// Both ways of drawing use the same canvas and origin, so anything cut off at the edge is cut off
// alike in both images. For drawText the point is the left end of the baseline, so y = 28 leaves
// 12 rows below it for descenders.
constexpr QSize kCanvas{160, 40};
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

// The painter gets the font that the glyphs were made for before Draw runs. The result of Draw
// goes out through drawn, so a test can judge the return value and the pixels separately.
QImage AsGlyphs(const FigureGlyphs& glyphs, const QString& text, bool* drawn) {
    QImage image = Blank();
    QPainter painter(&image);
    painter.setFont(glyphs.Font());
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

TEST(FigureGlyphsTest, DrawsFiguresPixelForPixelAsText) {
    // The empty string counts as figures too: Draw must return true and leave the canvas as white
    // as drawing empty text does.
    const QString texts[] = {"0.00", "1234567890", "-12.5", "100.0", "7", "-0.001", ""};
    for (const QFont& font : Fonts()) {
        const FigureGlyphs glyphs(font);
        for (const QString& text : texts) {
            bool drawn = false;
            const QImage image = AsGlyphs(glyphs, text, &drawn);
            EXPECT_TRUE(drawn) << text.toStdString();
            EXPECT_EQ(image, AsText(font, text))
                << '"' << text.toStdString() << "\" in " << font.toString().toStdString();
        }
    }
}

TEST(FigureGlyphsTest, LeavesAnythingButFiguresUndrawn) {
    const FigureGlyphs glyphs(QApplication::font());
    const QString texts[] = {"nan",
                             "1e5",
                             "1,5",
                             "+1",
                             QString::fromUtf8("\u22121.0"),
                             QString::fromUtf8("12\u00a0300"),
                             QString::fromUtf8("Гелий 1")};
    for (const QString& text : texts) {
        // Starts as the opposite of the expected answer, so the false checked below has to come
        // from Draw.
        bool drawn = true;
        EXPECT_EQ(AsGlyphs(glyphs, text, &drawn), Blank()) << text.toStdString();
        EXPECT_FALSE(drawn) << text.toStdString();
    }
}

}  // namespace
}  // namespace ostrel
