/*
 * Paints the frame and title itself, without the style's group box. The order matters: both lines
 * first, then a background patch that cuts the gap for the title, then the title.
 */
#include "GroupFrame.h"

#include <QPainter>

namespace ostrel {

GroupFrame::GroupFrame(const QString& title, QWidget* parent) : QGroupBox(title, parent) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
}

void GroupFrame::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(this);
    const QFontMetrics metrics = fontMetrics();
    // An etched line: dark, with a light one just inside and below it.
    const QRect frame = rect().adjusted(0, metrics.height() / 2, -2, -2);
    painter.setPen(palette().color(QPalette::Mid));
    painter.drawRect(frame);
    painter.setPen(palette().color(QPalette::Light));
    // The frame stops two pixels short at the right and bottom: drawRect reaches one pixel past
    // the rectangle, and this shift takes the other.
    painter.drawRect(frame.translated(1, 1));
    if (title().isEmpty()) return;

    const int margin = metrics.averageCharWidth();
    // Half a character's width stays free on each side of the centred title.
    const QRect titleRect(margin, 0, metrics.horizontalAdvance(title()) + margin, metrics.height());
    painter.fillRect(titleRect, palette().brush(QPalette::Window));
    painter.setPen(
        palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::WindowText));
    painter.drawText(titleRect, Qt::AlignCenter, title());
}

}  // namespace ostrel
