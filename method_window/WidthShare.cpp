/*
 * Watches a row's resize events to cap another widget's width, letting each event through.
 */
#include "WidthShare.h"

#include <QEvent>

namespace ostrel {

WidthShare::WidthShare(QWidget* row, QWidget* kept, int percent)
    : QObject(row), row(row), kept(kept), percent(percent) {
    row->installEventFilter(this);
}

bool WidthShare::eventFilter(QObject* watched, QEvent* event) {
    if (watched == row && event->type() == QEvent::Resize) {
        // Rounds down: 333 pixels at 40 percent give 133.
        kept->setMaximumWidth(row->width() * percent / 100);
    }
    return false;
}

}  // namespace ostrel
