#include "WrappedLabel.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QStyleOption>
#include <QTextLayout>
#include <QTextOption>
#include <QtMath>
#include <algorithm>
#include <utility>

namespace ostrel {

WrappedLabel::WrappedLabel(QWidget* parent) : QLabel(parent) {
    setTextFormat(Qt::PlainText);
    setWordWrap(true);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
}

auto WrappedLabel::Now() const -> Shown {
    return {text(), font(), contentsMargins(), margin()};
}

int WrappedLabel::Extra() const {
    const QMargins margins = contentsMargins();
    return 2 * margin() + margins.left() + margins.right();
}

// Lines placed as the painter places a wrapped text's: a leading apart, each on a whole pixel.
auto WrappedLabel::Measure() const -> const Unwrapped& {
    const Shown now = Now();
    if (unwrapped && unwrapped->shown == now) return *unwrapped;
    QString paragraphs = now.text;
    paragraphs.replace('\n', QChar::LineSeparator);
    auto layout = std::make_shared<QTextLayout>(paragraphs, now.font);
    QTextOption option(Qt::AlignLeft);
    option.setWrapMode(QTextOption::WordWrap);
    option.setTextDirection(Qt::LeftToRight);
    layout->setTextOption(option);
    layout->setCacheEnabled(true);
    const qreal leading = QFontMetricsF(now.font).leading();
    qreal height = -leading;
    qreal width = 0;
    layout->beginLayout();
    for (QTextLine line = layout->createLine(); line.isValid(); line = layout->createLine()) {
        line.setLineWidth(QWIDGETSIZE_MAX);
        height = qCeil(height + leading);
        line.setPosition(QPointF(0, height));
        height += line.height();
        width = std::max(width, line.naturalTextWidth());
    }
    layout->endLayout();
    const QSize laid = QRectF(0, 0, width, height).toAlignedRect().size();
    const QMargins margins = now.margins;
    const int vertical = 2 * now.margin + margins.top() + margins.bottom();
    const int widestPiece = qCeil(layout->minimumWidth()) + Extra();
    unwrapped = Unwrapped{now, std::move(layout),
                          QSize(laid.width() + Extra(), laid.height() + vertical), widestPiece};
    return *unwrapped;
}

QSize WrappedLabel::sizeHint() const {
    if (!isVisible()) return QLabel::sizeHint();
    if (!shownHint) shownHint = QLabel::sizeHint();
    return *shownHint;
}

// As wide as the widest piece, as the standard label finds by wrapping at no width; as tall as
// one line per paragraph, never more than at its preferred width.
QSize WrappedLabel::minimumSizeHint() const {
    // No text has nothing to lay out: the standard answer costs nothing.
    if (text().isEmpty()) return QLabel::minimumSizeHint();
    const Unwrapped& measured = Measure();
    return {measured.widestPiece, measured.size.height()};
}

int WrappedLabel::heightForWidth(int width) const {
    if (text().isEmpty()) return QLabel::heightForWidth(width);
    const Unwrapped& measured = Measure();
    return width >= measured.size.width() ? measured.size.height() : QLabel::heightForWidth(width);
}

// Left to right from the top left corner, enabled, with no frame, indent or margin, every
// paragraph on a line of its own.
bool WrappedLabel::PaintsAsTheStandardLabel(const QRect& area) const {
    return !text().isEmpty() && isEnabled() && alignment() == (Qt::AlignLeft | Qt::AlignTop) &&
           layoutDirection() == Qt::LeftToRight && frameWidth() == 0 && indent() <= 0 &&
           margin() == 0 && area.width() >= Measure().size.width() - Extra();
}

// The standard label's pen, and its clip where the text would pass the label's edge.
void WrappedLabel::paintEvent(QPaintEvent* event) {
    const QRect area = contentsRect();
    if (!PaintsAsTheStandardLabel(area)) {
        QLabel::paintEvent(event);
        return;
    }
    QPainter painter(this);
    QStyleOption option;
    option.initFrom(this);
    painter.setPen(QPen(option.palette.brush(foregroundRole()), painter.pen().widthF()));
    const QTextLayout& layout = *Measure().layout;
    const QRect laid(area.topLeft(), Measure().size - QSize(Extra(), 0));
    if (!area.contains(laid)) painter.setClipRect(area, Qt::IntersectClip);
    for (int index = 0; index < layout.lineCount(); ++index) {
        layout.lineAt(index).draw(&painter, area.topLeft());
    }
}

}  // namespace ostrel
