/*
 * Feeds a table view from figures it points to but does not own. Show swaps the pointer, fits the
 * row count and then reports changed cells, and the view fetches their texts through data().
 */
#include "ProgramTableModel.h"

#include <algorithm>

#include "method_model/ProgramFigures.h"

namespace ostrel {

void ProgramTableModel::SetTitles(const QStringList& newTitles) {
    titles = newTitles;
    emit headerDataChanged(Qt::Horizontal, 0, ProgramFigures::kColumns - 1);
}

void ProgramTableModel::Show(const ProgramFigures& newFigures, const FigureTableChange& change) {
    // Set before any signal, since a view may ask for cells while it handles one.
    figures = &newFigures;
    const int kept = std::min(shownRows, change.newRowCount);
    ShowRowCount(change.newRowCount);
    for (int column = 0; column < ProgramFigures::kColumns; ++column) {
        const RowSpan& span = change.changed[static_cast<std::size_t>(column)];
        // Only rows present both before and after are reported as changed; added rows are
        // announced by their insertion. Going from 10 rows to 7, a span of 5 to 9 is cut to 5 to
        // 6, and one starting at 8 is skipped.
        if (span.first < 0 || span.first >= kept) continue;
        emit dataChanged(index(span.first, column), index(std::min(span.last, kept - 1), column));
    }
}

// Rows come and go at the end, so that the view keeps its columns and header as they are.
void ProgramTableModel::ShowRowCount(int count) {
    if (count > shownRows) {
        // The last row is inclusive: growing from 3 to 5 inserts rows 3 to 4.
        beginInsertRows({}, shownRows, count - 1);
        shownRows = count;
        endInsertRows();
    } else if (count < shownRows) {
        beginRemoveRows({}, count, shownRows - 1);
        shownRows = count;
        endRemoveRows();
    }
}

int ProgramTableModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : shownRows;
}

int ProgramTableModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : ProgramFigures::kColumns;
}

QVariant ProgramTableModel::data(const QModelIndex& index, int role) const {
    if (role != Qt::DisplayRole || !index.isValid() || !figures) return {};
    return QString::fromStdString(figures->Cell(index.row(), index.column()));
}

QVariant ProgramTableModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (role != Qt::DisplayRole || orientation != Qt::Horizontal || section < 0 ||
        section >= titles.size()) {
        return QAbstractTableModel::headerData(section, orientation, role);
    }
    return titles.at(section);
}

}  // namespace ostrel
