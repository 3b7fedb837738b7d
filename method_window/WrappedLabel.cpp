#include "WrappedLabel.h"

#include <QFontMetricsF>
#include <QTextLayout>
#include <QTextOption>
#include <QtMath>
#include <algorithm>

namespace ostrel {

WrappedLabel::WrappedLabel(QWidget* parent) : QLabel(parent) {
    setTextFormat(Qt::PlainText);
    setWordWrap(true);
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
    QTextLayout layout(paragraphs, now.font);
    QTextOption option(Qt::AlignLeft);
    option.setWrapMode(QTextOption::WordWrap);
    layout.setTextOption(option);
    const qreal leading = QFontMetricsF(now.font).leading();
    qreal height = -leading;
    qreal width = 0;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(QWIDGETSIZE_MAX);
        height = qCeil(height + leading);
        line.setPosition(QPointF(0, height));
        height += line.height();
        width = std::max(width, line.naturalTextWidth());
    }
    layout.endLayout();
    const QSize laid = QRectF(0, 0, width, height).toAlignedRect().size();
    const QMargins margins = now.margins;
    const int vertical = 2 * now.margin + margins.top() + margins.bottom();
    unwrapped = Unwrapped{now, QSize(laid.width() + Extra(), laid.height() + vertical),
                          qCeil(layout.minimumWidth()) + Extra()};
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

}  // namespace ostrel
