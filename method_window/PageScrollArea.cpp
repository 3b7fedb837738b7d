#include "PageScrollArea.h"

#include <QBoxLayout>
#include <QScrollBar>
#include <QStyle>

namespace ostrel {

int SideBySideWidth(const QBoxLayout& layout) {
    const QMargins margins = layout.contentsMargins();
    int width = margins.left() + margins.right();
    int shown = 0;
    for (int index = 0; index < layout.count(); ++index) {
        const QLayoutItem* item = layout.itemAt(index);
        if (item->isEmpty()) continue;
        width += item->minimumSize().width();
        ++shown;
    }
    const int spacing = layout.spacing() >= 0 ? layout.spacing() : 0;
    return width + spacing * std::max(0, shown - 1);
}

PageScrollArea::PageScrollArea(QWidget* page, QWidget* parent) : QScrollArea(parent) {
    setFrameShape(QFrame::NoFrame);
    // Tab goes to the page's controls; the area scrolls to show the one that takes the focus.
    setFocusPolicy(Qt::NoFocus);
    setWidgetResizable(true);
    setWidget(page);
}

QSize PageScrollArea::sizeHint() const {
    const int frame = 2 * frameWidth();
    return widget() ? widget()->sizeHint() + QSize(frame, frame) : QScrollArea::sizeHint();
}

void PageScrollArea::resizeEvent(QResizeEvent* event) {
    FitDirection();
    QScrollArea::resizeEvent(event);
}

// Side by side when the parts fit so, beside room for the vertical scroll bar: with it the
// choice would go back and forth as the bar comes and goes.
void PageScrollArea::FitDirection() {
    auto* layout = widget() ? qobject_cast<QBoxLayout*>(widget()->layout()) : nullptr;
    if (!layout) return;
    const int bar = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this);
    const int room = width() - 2 * frameWidth() - bar;
    const QBoxLayout::Direction fits =
        room >= SideBySideWidth(*layout) ? QBoxLayout::LeftToRight : QBoxLayout::TopToBottom;
    if (layout->direction() != fits) layout->setDirection(fits);
    // One above the other the page scrolls anyway: each part as tall as it asks, not squeezed
    // to its least.
    widget()->setMinimumHeight(fits == QBoxLayout::TopToBottom ? layout->sizeHint().height() : 0);
}

}  // namespace ostrel
