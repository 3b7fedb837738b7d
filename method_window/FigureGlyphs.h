#pragma once

#include <QFont>
#include <QGlyphRun>
#include <QRawFont>
#include <QStringView>
#include <array>
#include <optional>
#include <vector>

class QPainter;
class QPaintDevice;
class QPointF;

namespace ostrel {

// Draws and measures figures (digits, decimal point, minus) from glyphs looked up once per font
// and device resolution, with no shaping: a table repaints a screenful of changed figures on
// every keystroke, and shaping each one cost most of that. Figures need no shaping: one glyph
// per character, side by side.
class FigureGlyphs {
public:
    explicit FigureGlyphs(const QFont& font, const QPaintDevice* device = nullptr);

    bool IsFor(const QFont& font, const QPaintDevice* device) const;

    // Draws the text with its baseline starting at `origin`; false, drawing nothing, when the text
    // holds anything but figures, which the caller then draws as text.
    bool Draw(QPainter& painter, const QPointF& origin, QStringView text) const;
    // The text's advance, as the font's metrics give it; nothing when it is not all figures.
    std::optional<qreal> Width(QStringView text) const;

private:
    static constexpr char kFigures[] = "0123456789.-";
    static constexpr std::size_t kCount = sizeof(kFigures) - 1;

    QFont font;
    int dpi;
    QRawFont rawFont;
    std::array<quint32, kCount> glyphs{};
    std::array<qreal, kCount> advances{};
    bool usable = false;
    // Kept between draws so that drawing allocates nothing once the longest text was drawn; the
    // run only points into them.
    mutable std::vector<quint32> runGlyphs;
    mutable std::vector<QPointF> runPositions;
    mutable QGlyphRun run;
};

}  // namespace ostrel
