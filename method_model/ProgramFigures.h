#pragma once

#include <string>
#include <vector>

#include "FigureTableChange.h"
#include "flow/PressureUnit.h"
#include "method/ProgramTable.h"

namespace ostrel {

// The figure table of the oven program window: both control modes side by side, a row per time:
// time, oven temperature, then flow, velocity and holdup time at constant pressure, and inlet
// pressure, velocity and holdup time at constant flow. Figures are kept as numbers and written
// as text when asked for, each at its figure's precision: a keystroke changes every row, and a
// view asks only for the rows it shows.
class ProgramFigures {
public:
    static constexpr int kColumns = FigureTableChange::kColumns;

    explicit ProgramFigures(PressureUnit unit);

    // The new rows of both modes (as many of each), and what they change against the old.
    FigureTableChange SetRows(std::vector<ProgramRow> byPressure, std::vector<ProgramRow> byFlow);
    FigureTableChange Clear();

    int RowCount() const { return static_cast<int>(pressureRows.size()); }
    const std::vector<ProgramRow>& PressureRows() const { return pressureRows; }
    const std::vector<ProgramRow>& FlowRows() const { return flowRows; }

    // Empty outside the table.
    std::string Cell(int row, int column) const;
    std::vector<std::string> RowCells(int row) const;

private:
    double Value(const std::vector<ProgramRow>& byPressure, const std::vector<ProgramRow>& byFlow,
                 std::size_t row, int column) const;

    PressureUnit unit;
    std::vector<ProgramRow> pressureRows;
    std::vector<ProgramRow> flowRows;
};

}  // namespace ostrel
