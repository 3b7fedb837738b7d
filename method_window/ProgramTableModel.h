#pragma once

#include <QAbstractTableModel>
#include <array>
#include <vector>

#include "flow/PressureUnit.h"
#include "method/ProgramTable.h"

namespace ostrel {

// A column's title: the control mode it belongs to (empty for time and oven temperature) and
// the quantity with its unit.
struct ProgramColumnTitle {
    QString mode;
    QString quantity;
};

// Both control modes side by side, a row per time: time, oven temperature, then flow, velocity
// and holdup time at constant pressure, and inlet pressure, velocity and holdup time at
// constant flow. Cells are formatted only when shown, and new rows report only the cells whose
// figures changed and the rows added or removed at the end, so that a keystroke repaints what it
// changed.
class ProgramTableModel : public QAbstractTableModel {
    Q_OBJECT

public:
    static constexpr int kColumns = 8;
    using Titles = std::array<ProgramColumnTitle, kColumns>;

    ProgramTableModel(Titles titles, PressureUnit unit, QObject* parent = nullptr);

    void SetRows(std::vector<ProgramRow> byPressure, std::vector<ProgramRow> byFlow);
    const std::vector<ProgramRow>& PressureRows() const { return pressureRows; }
    const std::vector<ProgramRow>& FlowRows() const { return flowRows; }

    QString Cell(int row, int column) const;
    // The title on one line, as a CSV file's header.
    QString Title(int column) const;

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    double Value(int row, int column) const;
    void ReportChanges(const std::vector<ProgramRow>& oldPressure,
                       const std::vector<ProgramRow>& oldFlow);

    Titles titles;
    PressureUnit unit;
    std::vector<ProgramRow> pressureRows;
    std::vector<ProgramRow> flowRows;
};

}  // namespace ostrel
