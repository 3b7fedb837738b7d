/*
 * Fits a scroll area's height to its wrapped label, within limits given in text lines. The fit is
 * made at construction and again after each layout request or resize, once the base class has
 * handled the event.
 */
#include "WarningsArea.h"

#include <QEvent>
#include <algorithm>

namespace ostrel {

WarningsArea::WarningsArea(QWidget* label, int fewestLines, int mostLines, QWidget* parent)
    : QScrollArea(parent), fewestLines(fewestLines), mostLines(mostLines) {
    setFrameShape(QFrame::NoFrame);
    setFocusPolicy(Qt::NoFocus);
    setWidgetResizable(true);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setWidget(label);
    FitHeight();
}

// A new text asks the viewport to lay it out again.
bool WarningsArea::event(QEvent* event) {
    const bool handled = QScrollArea::event(event);
    if (event->type() == QEvent::LayoutRequest) FitHeight();
    return handled;
}

// A new width wraps the lines anew.
void WarningsArea::resizeEvent(QResizeEvent* event) {
    QScrollArea::resizeEvent(event);
    FitHeight();
}

void WarningsArea::FitHeight() {
    const QWidget* label = widget();
    if (!label) return;
    const QMargins margins = label->contentsMargins();
    const int line = label->fontMetrics().lineSpacing();
    const int extra = margins.top() + margins.bottom() + 2 * frameWidth();
    const int needed = label->heightForWidth(viewport()->width()) + 2 * frameWidth();
    // With 16-pixel lines, no margins and limits of 2 and 5, a 48-pixel text gets 48, one of 16
    // gets 32 and one of 160 gets 80.
    const int height = std::clamp(needed, fewestLines * line + extra, mostLines * line + extra);
    // Setting the height can cause another resize and so another call; an unchanged height ends
    // that.
    if (height != this->height() || minimumHeight() != height) setFixedHeight(height);
}

}  // namespace ostrel
