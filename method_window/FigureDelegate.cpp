/*
 * Paints a cell in three layers: the style's item panel, one line of text, then the focus frame if
 * the cell has focus. The text goes through a glyph cache kept between cells and rebuilt when the
 * font or resolution changes; text the cache can't draw falls back to the painter's own drawing.
 */
#include "FigureDelegate.h"

#include <QApplication>
#include <QPainter>
#include <QStyleOptionFocusRect>

namespace ostrel {

namespace {

// Disabled wins over the window's state: a disabled cell in an active window still takes the
// disabled colours.
QPalette::ColorGroup GroupOf(const QStyleOptionViewItem& cell) {
    if (!(cell.state & QStyle::State_Enabled)) return QPalette::Disabled;
    return cell.state & QStyle::State_Active ? QPalette::Normal : QPalette::Inactive;
}

}  // namespace

void FigureDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                           const QModelIndex& index) const {
    QStyleOptionViewItem cell = option;
    // Fills in the index's text, font and palette, so everything below reads the copy and not the
    // option passed in.
    initStyleOption(&cell, index);
    const QWidget* widget = cell.widget;
    const QStyle* style = widget ? widget->style() : QApplication::style();
    style->drawPrimitive(QStyle::PE_PanelItemViewItem, &cell, painter, widget);
    // The standard delegate's text margin.
    const int margin = style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, widget) + 1;
    const QFontMetrics metrics(cell.font);
    const QRect text = cell.rect.adjusted(margin, 0, -margin, 0);
    // Centres the line, then steps down to its baseline: a cell with top 20 and height 24, and a
    // font of height 16 and ascent 12, gives 20 + 4 + 12 = 36.
    const int baseline = text.top() + (text.height() - metrics.height()) / 2 + metrics.ascent();
    const bool selected = cell.state & QStyle::State_Selected;
    painter->save();
    // Text is not elided, so the clip keeps a long one inside its cell; the restore below lifts it
    // before the focus frame is drawn.
    painter->setClipRect(text);
    painter->setFont(cell.font);
    painter->setPen(
        cell.palette.color(GroupOf(cell), selected ? QPalette::HighlightedText : QPalette::Text));
    const QPoint origin(text.left(), baseline);
    if (!GlyphsFor(cell.font, painter->device()).Draw(*painter, origin, cell.text)) {
        painter->drawText(origin, cell.text);
    }
    painter->restore();
    if (cell.state & QStyle::State_HasFocus) {
        QStyleOptionFocusRect focus;
        // Copies only the base part, state included, so the extra state flags must be added after
        // it.
        focus.QStyleOption::operator=(cell);
        focus.rect = cell.rect;
        focus.state |= QStyle::State_KeyboardFocusChange | QStyle::State_Item;
        focus.backgroundColor =
            cell.palette.color(GroupOf(cell), selected ? QPalette::Highlight : QPalette::Window);
        style->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, painter, widget);
    }
}

const FigureGlyphs& FigureDelegate::GlyphsFor(const QFont& font, const QPaintDevice* device) const {
    // Only one font and resolution is kept, and the returned reference holds until the next
    // rebuild.
    if (!glyphs || !glyphs->IsFor(font, device)) glyphs.emplace(font, device);
    return *glyphs;
}

}  // namespace ostrel
