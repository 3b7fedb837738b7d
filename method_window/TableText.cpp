/*
 * Reads titles and cells through the model's display text and joins them line by line, keeping the
 * order and repeats of the given rows.
 */
#include "TableText.h"

#include <QAbstractItemModel>
#include <QStringList>

namespace ostrel {

namespace {

// A tab or newline inside a cell would split it on pasting: "Time\nmin" becomes "Time, min".
QString OneLine(QString text) {
    return text.replace('\n', QStringLiteral(", ")).replace('\t', ' ');
}

}  // namespace

QString TabSeparatedRows(const QAbstractItemModel& model, const QList<int>& rows) {
    QStringList cells;
    for (int column = 0; column < model.columnCount(); ++column) {
        cells << OneLine(model.headerData(column, Qt::Horizontal).toString());
    }
    QString text = cells.join('\t') + '\n';
    for (const int row : rows) {
        cells.clear();
        for (int column = 0; column < model.columnCount(); ++column) {
            cells << OneLine(model.index(row, column).data().toString());
        }
        text += cells.join('\t') + '\n';
    }
    return text;
}

}  // namespace ostrel
