#pragma once

#include <QAbstractTableModel>
#include <QStringList>

#include "method_model/FigureTableChange.h"

namespace ostrel {

class ProgramFigures;

// The oven program window's figure table as a Qt model: texts come from the window model's
// figures when a view asks for them, and a new set of figures reports only the cells that
// changed and the rows added or removed at the end, so that a keystroke repaints what it changed.
class ProgramTableModel : public QAbstractTableModel {
    Q_OBJECT

public:
    using QAbstractTableModel::QAbstractTableModel;

    // A title's lines are separated by '\n'.
    void SetTitles(const QStringList& titles);
    // figures stays where it is for as long as this model reads it.
    void Show(const ProgramFigures& figures, const FigureTableChange& change);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    void ShowRowCount(int count);

    QStringList titles;
    const ProgramFigures* figures = nullptr;
    int shownRows = 0;
};

}  // namespace ostrel
