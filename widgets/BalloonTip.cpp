/*
 * Measures, places and paints the balloon. ShowAt stores the anchor and texts, then Place sizes
 * the widget from the title and text rectangles and moves it under the anchor. Painting computes
 * the same rectangles again, so measuring and drawing must go on sharing them. The size is set
 * only in ShowAt, so a later font change does not resize a balloon already shown.
 */
#include "BalloonTip.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>

namespace ostrel {

namespace {

constexpr int kPointerHeight = 10;
constexpr int kPointerWidth = 14;
constexpr int kPointerInset = 12;
constexpr int kPadding = 8;
constexpr int kGap = 4;
constexpr qreal kCornerRadius = 6;
// Texts wrap at about this many average characters.
constexpr int kWrapCharacters = 42;

}  // namespace

BalloonTip::BalloonTip(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    hide();
}

void BalloonTip::ShowAt(QWidget* anchorWidget, const QString& titleText, const QString& tipText) {
    anchor = anchorWidget;
    title = titleText;
    text = tipText;
    Place();
    raise();
    show();
    // A balloon already visible at the same size would not repaint by itself when only its texts
    // change.
    update();
}

QFont BalloonTip::TitleFont() const {
    QFont bold = font();
    bold.setBold(true);
    return bold;
}

QRect BalloonTip::TitleRect() const {
    const QRect bounds = QFontMetrics(TitleFont()).boundingRect(title);
    return {kPadding, kPointerHeight + kPadding, bounds.width(), bounds.height()};
}

QRect BalloonTip::TextRect() const {
    const QFontMetrics metrics(font());
    const int wrapWidth = metrics.averageCharWidth() * kWrapCharacters;
    const QRect bounds = metrics.boundingRect(QRect(0, 0, wrapWidth, 0), Qt::TextWordWrap, text);
    const QRect titleRect = TitleRect();
    // QRect::bottom() is the last row inside the rectangle, hence the + 1. A title 16 pixels high
    // spans rows 18 to 33, and the text starts at 38.
    return {kPadding, titleRect.bottom() + 1 + kGap, bounds.width(), bounds.height()};
}

// Below the anchor's middle, inside the window.
void BalloonTip::Place() {
    const QRect textRect = TextRect();
    const int contentWidth = std::max(TitleRect().right(), textRect.right()) + 1 + kPadding;
    // At least 38 pixels wide (2 * 12 + 14), so the pointer keeps its inset on both sides even
    // with very short texts.
    resize(std::max(contentWidth, 2 * kPointerInset + kPointerWidth),
           textRect.bottom() + 1 + kPadding);
    if (anchor && parentWidget()) {
        const QPoint tip =
            anchor->mapTo(parentWidget(), QPoint(anchor->width() / 2, anchor->height()));
        // Never below 0, because std::clamp needs its upper bound not to be less than its lower
        // one; a balloon wider than the window starts at its left edge.
        const int rightmost = std::max(0, parentWidget()->width() - width());
        // The pointer's tip is 19 pixels from the balloon's left edge (12 + 7), so an anchor
        // middle at 100 puts that edge at 81.
        move(std::clamp(tip.x() - kPointerInset - kPointerWidth / 2, 0, rightmost), tip.y());
    }
}

void BalloonTip::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // The half pixels centre the one-pixel outline on whole pixels, which keeps the straight edges
    // sharp.
    const QRectF box = QRectF(rect()).adjusted(0.5, kPointerHeight + 0.5, -0.5, -0.5);
    QPainterPath outline;
    outline.addRoundedRect(box, kCornerRadius, kCornerRadius);
    QPainterPath pointer;
    // The pointer's base lies one pixel inside the box, so the two shapes overlap and unite into
    // one outline with no line across the base.
    pointer.moveTo(kPointerInset, box.top() + 1);
    pointer.lineTo(kPointerInset + kPointerWidth / 2.0, 0.5);
    pointer.lineTo(kPointerInset + kPointerWidth, box.top() + 1);
    pointer.closeSubpath();
    outline = outline.united(pointer);
    painter.setPen(palette().color(QPalette::ToolTipText));
    painter.setBrush(palette().color(QPalette::ToolTipBase));
    painter.drawPath(outline);
    painter.setFont(TitleFont());
    painter.drawText(TitleRect(), Qt::AlignLeft | Qt::AlignTop, title);
    painter.setFont(font());
    painter.drawText(TextRect(), Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, text);
}

}  // namespace ostrel
