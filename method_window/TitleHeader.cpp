/*
 * Caches the header's size hint and drops it when something it depends on changes. An invalid
 * QSize means not known: sizeHint fills it on demand, while the model's signals, a new section
 * count and font, style or language events clear it.
 */
#include "TitleHeader.h"

#include <QEvent>

namespace ostrel {

TitleHeader::TitleHeader(QWidget* parent) : QHeaderView(Qt::Horizontal, parent) {
    // As a table's own header: titles in bold over selected cells.
    setSectionsClickable(true);
    setHighlightSections(true);
    connect(this, &QHeaderView::sectionCountChanged, this, &TitleHeader::Forget);
}

// Setting the same model again returns early, since connecting twice would call Forget twice per
// signal.
void TitleHeader::setModel(QAbstractItemModel* newModel) {
    if (newModel == model()) return;
    if (model()) {
        disconnect(model(), &QAbstractItemModel::headerDataChanged, this, &TitleHeader::Forget);
        disconnect(model(), &QAbstractItemModel::modelReset, this, &TitleHeader::Forget);
    }
    // Cleared before the switch, so a size asked for during it is not the old titles'.
    Forget();
    QHeaderView::setModel(newModel);
    if (!newModel) return;
    connect(newModel, &QAbstractItemModel::headerDataChanged, this, &TitleHeader::Forget);
    connect(newModel, &QAbstractItemModel::modelReset, this, &TitleHeader::Forget);
}

QSize TitleHeader::sizeHint() const {
    if (!kept.isValid()) kept = QHeaderView::sizeHint();
    return kept;
}

bool TitleHeader::event(QEvent* event) {
    switch (event->type()) {
        case QEvent::FontChange:
        case QEvent::StyleChange:
        case QEvent::LanguageChange:
            Forget();
            break;
        default:
            break;
    }
    return QHeaderView::event(event);
}

}  // namespace ostrel
