/*
 * Looks up the glyph and advance of each figure once, then draws or measures a text by placing
 * those glyphs side by side. If the font is invalid or lacks any of the figures, the object stays
 * unusable and both drawing and measuring decline, so callers need a fallback.
 */
#include "FigureGlyphs.h"

#include <QPaintDevice>
#include <QPainter>
#include <algorithm>
#include <string_view>

namespace ostrel {

namespace {

std::optional<std::size_t> FigureIndex(QChar character, std::string_view figures) {
    // Must come before the narrowing cast: U+0130 cut to eight bits would be 0x30 and pass for the
    // digit 0.
    if (character.unicode() > 0x7f) return std::nullopt;
    const std::size_t at = figures.find(static_cast<char>(character.unicode()));
    if (at == std::string_view::npos) return std::nullopt;
    return at;
}

// No device counts as resolution 0, so glyphs made without one match only a later query without
// one.
int DpiOf(const QPaintDevice* device) {
    return device ? device->logicalDpiY() : 0;
}

}  // namespace

FigureGlyphs::FigureGlyphs(const QFont& font, const QPaintDevice* device)
    : font(font),
      dpi(DpiOf(device)),
      rawFont(QRawFont::fromFont(device ? QFont(font, device) : font)) {
    if (!rawFont.isValid()) return;
    const QList<quint32> found = rawFont.glyphIndexesForString(QString::fromLatin1(kFigures));
    // A missing glyph comes back as index 0; such a font draws its figures as text.
    if (found.size() != static_cast<qsizetype>(kCount) ||
        std::find(found.begin(), found.end(), 0u) != found.end()) {
        return;
    }
    const QList<QPointF> steps = rawFont.advancesForGlyphIndexes(found);
    for (std::size_t i = 0; i < kCount; ++i) {
        // Both arrays share the order of kFigures, so the position FigureIndex finds there serves
        // for either.
        glyphs[i] = found[static_cast<qsizetype>(i)];
        advances[i] = steps[static_cast<qsizetype>(i)].x();
    }
    run.setRawFont(rawFont);
    usable = true;
}

bool FigureGlyphs::IsFor(const QFont& other, const QPaintDevice* device) const {
    return dpi == DpiOf(device) && font == other;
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
        // The painter is untouched until the whole text has passed, so "12x" leaves nothing half
        // drawn.
        if (!figure) return false;
        runGlyphs[i] = glyphs[*figure];
        runPositions[i] = QPointF(x, 0);
        x += advances[*figure];
    }
    // The run refers to the two vectors without copying them, so it has to be set again on each
    // draw, after the resizes that may move their storage.
    run.setRawData(runGlyphs.data(), runPositions.data(), static_cast<int>(length));
    painter.drawGlyphRun(origin, run);
    return true;
}

// Adds the same advances that Draw steps by, so "-1.5" measures as the sum of its four glyphs and
// matches what is drawn.
std::optional<qreal> FigureGlyphs::Width(QStringView text) const {
    if (!usable) return std::nullopt;
    qreal width = 0;
    for (const QChar character : text) {
        const std::optional<std::size_t> figure = FigureIndex(character, kFigures);
        if (!figure) return std::nullopt;
        width += advances[*figure];
    }
    return width;
}

}  // namespace ostrel
