#include "StaticText.h"

#include <QPainter>
#include <QTextOption>

namespace ostrel {

StaticText::StaticText(Qt::Alignment horizontal, qreal tabStop, QWidget* parent)
    : QLabel(parent), tabStop(tabStop) {
    setAlignment(horizontal | Qt::AlignTop);
    setWordWrap(true);
    setTextFormat(Qt::PlainText);
}

void StaticText::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(this);
    QTextOption option(alignment());
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    option.setTabStopDistance(tabStop);
    painter.setPen(
        palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, foregroundRole()));
    painter.setClipRect(contentsRect());
    painter.drawText(QRectF(contentsRect()), text(), option);
}

}  // namespace ostrel
