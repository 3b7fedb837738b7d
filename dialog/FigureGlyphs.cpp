/*
 * Draws short texts made of the characters in kFigures straight from glyph numbers and advances
 * looked up once per font, which skips text layout on each draw. The constructor fills the tables
 * and sets usable last, after its checks pass; Draw returns false when it cannot serve a text, and
 * the caller must then draw it another way.
 */
#include "FigureGlyphs.h"

#include <QPainter>
#include <algorithm>
#include <optional>
#include <string_view>

namespace ostrel {

namespace {

std::optional<std::size_t> FigureIndex(QChar character, std::string_view figures) {
    // The cast below keeps only the low byte, so without this test U+0130 would pass for the
    // figure 0 (0x30).
    if (character.unicode() > 0x7f) return std::nullopt;
    const std::size_t at = figures.find(static_cast<char>(character.unicode()));
    if (at == std::string_view::npos) return std::nullopt;
    return at;
}

}  // namespace

FigureGlyphs::FigureGlyphs(const QFont& font) : font(font), rawFont(QRawFont::fromFont(font)) {
    if (!rawFont.isValid()) return;
    const QString figures = QString::fromLatin1(kFigures);
    const QList<quint32> found = rawFont.glyphIndexesForString(figures);
    if (found.size() != static_cast<qsizetype>(kCount)) return;
    const QList<QPointF> steps = rawFont.advancesForGlyphIndexes(found);
    // A missing glyph comes back as index 0; such a font draws its figures as text.
    if (std::find(found.begin(), found.end(), 0u) != found.end()) return;
    for (std::size_t i = 0; i < kCount; ++i) {
        glyphs[i] = found[static_cast<qsizetype>(i)];
        advances[i] = steps[static_cast<qsizetype>(i)].x();
    }
    run.setRawFont(rawFont);
    usable = true;
}

bool FigureGlyphs::Draw(QPainter& painter, const QPointF& origin, QStringView text) const {
    if (!usable) return false;
    const auto length = static_cast<std::size_t>(text.size());
    runGlyphs.resize(length);
    runPositions.resize(length);
    qreal x = 0;
    for (std::size_t i = 0; i < length; ++i) {
        const std::optional<std::size_t> figure =
            FigureIndex(text[static_cast<qsizetype>(i)], kFigures);
        // Nothing has been painted yet, so the caller can still draw the whole text itself.
        if (!figure) return false;
        runGlyphs[i] = glyphs[*figure];
        runPositions[i] = QPointF(x, 0);
        x += advances[*figure];
    }
    // The run points into these two buffers without copying them, so they must stay unchanged
    // until it is drawn.
    run.setRawData(runGlyphs.data(), runPositions.data(), static_cast<int>(length));
    painter.drawGlyphRun(origin, run);
    return true;
}

}  // namespace ostrel
