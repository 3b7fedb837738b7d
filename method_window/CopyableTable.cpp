#include "CopyableTable.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QStringList>

namespace ostrel {

namespace {

// A title's lines, and a cell's, run on one line: a line break would start a new row.
QString OneLine(QString text) {
    return text.replace(QLatin1Char('\n'), QLatin1Char(' '));
}

}  // namespace

CopyableTable::CopyableTable(int columns, QWidget* parent) : QTableWidget(0, columns, parent) {
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    verticalHeader()->hide();
}

QString CopyableTable::CopiedText() const {
    QStringList titles;
    for (int column = 0; column < columnCount(); ++column) {
        const QTableWidgetItem* title = horizontalHeaderItem(column);
        titles << OneLine(title ? title->text() : QString());
    }
    QStringList lines{titles.join(QLatin1Char('\t'))};
    const bool all = !selectionModel()->hasSelection();
    for (int row = 0; row < rowCount(); ++row) {
        if (!all && !selectionModel()->isRowSelected(row, QModelIndex())) continue;
        QStringList cells;
        for (int column = 0; column < columnCount(); ++column) {
            const QTableWidgetItem* cell = item(row, column);
            cells << OneLine(cell ? cell->text() : QString());
        }
        lines << cells.join(QLatin1Char('\t'));
    }
    return lines.join(QLatin1Char('\n')) + QLatin1Char('\n');
}

void CopyableTable::keyPressEvent(QKeyEvent* event) {
    if (event->matches(QKeySequence::Copy)) {
        QGuiApplication::clipboard()->setText(CopiedText());
        event->accept();
        return;
    }
    QTableWidget::keyPressEvent(event);
}

}  // namespace ostrel
