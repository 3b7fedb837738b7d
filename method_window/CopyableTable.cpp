/*
 * Shows rows of cells that can be selected whole but not edited, and turns the copy key into
 * clipboard text built from the selection at that moment.
 */
#include "CopyableTable.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QList>

#include "TableText.h"

namespace ostrel {

CopyableTable::CopyableTable(int columns, QWidget* parent) : QTableWidget(0, columns, parent) {
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    verticalHeader()->hide();
}

QString CopyableTable::CopiedText() const {
    const bool all = !selectionModel()->hasSelection();
    QList<int> rows;
    // Walking the rows from the top gives table order, whatever order they were selected in.
    for (int row = 0; row < rowCount(); ++row) {
        if (all || selectionModel()->isRowSelected(row, QModelIndex())) rows << row;
    }
    return TabSeparatedRows(*model(), rows);
}

void CopyableTable::keyPressEvent(QKeyEvent* event) {
    if (event->matches(QKeySequence::Copy)) {
        QGuiApplication::clipboard()->setText(CopiedText());
        event->accept();
        return;
    }
    // Other keys, such as the arrows, still need the base table's handling.
    QTableWidget::keyPressEvent(event);
}

}  // namespace ostrel
