#pragma once

#include <QStyledItemDelegate>
#include <optional>

#include "FigureGlyphs.h"

namespace ostrel {

// Draws a table's cells as one line of text each, left aligned and centred vertically, with the
// selection and the focus frame, as the standard delegate does, but without laying the text out
// for wrapping and eliding first: a keystroke changes a screenful of figures, and each costs one
// text draw, from glyphs looked up once.
class FigureDelegate : public QStyledItemDelegate {
    Q_OBJECT

public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;

private:
    const FigureGlyphs& GlyphsFor(const QFont& font, const QPaintDevice* device) const;

    mutable std::optional<FigureGlyphs> glyphs;
};

}  // namespace ostrel
