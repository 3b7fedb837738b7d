#pragma once

#include <QStyledItemDelegate>

namespace ostrel {

// Draws a table's cells as one line of text each, left aligned and centred vertically, with the
// selection and the focus frame, as the standard delegate does, but without laying the text out
// for wrapping and eliding first: a keystroke changes a screenful of figures, and each costs one
// text draw.
class FigureDelegate : public QStyledItemDelegate {
    Q_OBJECT

public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
};

}  // namespace ostrel
