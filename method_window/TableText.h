#pragma once

#include <QList>
#include <QString>

class QAbstractItemModel;

namespace ostrel {

// The column titles and then the given rows of a table as text for a spreadsheet: cells
// separated by tabs, rows ended by a newline, a title's lines joined by ", ".
QString TabSeparatedRows(const QAbstractItemModel& model, const QList<int>& rows);

}  // namespace ostrel
