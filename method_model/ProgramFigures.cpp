/*
 * Holds the rows of both control modes and turns them into table cells on demand. New rows replace
 * the old ones in one step that also reports, column by column, the range of rows whose numbers
 * changed. Comparison and display read through the same column lookup, so a column means the same
 * figure in both.
 */
#include "ProgramFigures.h"

#include <algorithm>
#include <utility>

#include "display/FigurePrecision.h"

namespace ostrel {

namespace {

enum Column {
    kTimeColumn,
    kOvenColumn,
    kPressureFlow,
    kPressureVelocity,
    kPressureHoldup,
    kFlowInlet,
    kFlowVelocity,
    kFlowHoldup
};

// Indexed by Column, so the two must stay in the same order: entry 5, Pressure, formats
// kFlowInlet.
constexpr Figure kColumnFigures[ProgramFigures::kColumns] = {
    Figure::Minutes,    Figure::ProgramTemperature, Figure::Flow,     Figure::Velocity,
    Figure::HoldupTime, Figure::Pressure,           Figure::Velocity, Figure::HoldupTime};

}  // namespace

ProgramFigures::ProgramFigures(PressureUnit unit) : unit(unit) {}

FigureTableChange ProgramFigures::SetRows(std::vector<ProgramRow> byPressure,
                                          std::vector<ProgramRow> byFlow) {
    // Both modes share the rows' times: a table of unequal halves is not one.
    byFlow.resize(byPressure.size());
    // After the swaps the parameters hold the old rows and the members the new ones, so both can
    // be compared without a copy.
    std::swap(pressureRows, byPressure);
    std::swap(flowRows, byFlow);
    FigureTableChange change;
    change.oldRowCount = static_cast<int>(byPressure.size());
    change.newRowCount = RowCount();
    // Only rows present in both tables are compared; going from 10 rows to 12 compares the first
    // 10, and the row counts tell the rest.
    const std::size_t kept = std::min(byPressure.size(), pressureRows.size());
    for (int column = 0; column < kColumns; ++column) {
        RowSpan& span = change.changed[static_cast<std::size_t>(column)];
        for (std::size_t row = 0; row < kept; ++row) {
            // Unrounded numbers are compared, so a change too small to show in the text still
            // counts.
            if (Value(byPressure, byFlow, row, column) ==
                Value(pressureRows, flowRows, row, column)) {
                continue;
            }
            // Rows come in ascending order, so last moves on while first, negative until set, is
            // taken once. Differences in rows 3 and 7 give the span 3 to 7, unchanged rows between
            // them included.
            span.last = static_cast<int>(row);
            if (span.first < 0) span.first = span.last;
        }
    }
    return change;
}

FigureTableChange ProgramFigures::Clear() {
    // Going through SetRows reports the removed rows by the old count and a new count of zero.
    return SetRows({}, {});
}

// Takes the rows as arguments to serve old and new tables alike, and leaves checking the row to
// its callers. Time and oven temperature come from the pressure half.
double ProgramFigures::Value(const std::vector<ProgramRow>& byPressure,
                             const std::vector<ProgramRow>& byFlow, std::size_t row,
                             int column) const {
    const ColumnPoint& p = byPressure[row].point;
    const ColumnPoint& f = byFlow[row].point;
    switch (column) {
        case kTimeColumn:
            return byPressure[row].timeMin;
        case kOvenColumn:
            return p.ovenTempC;
        case kPressureFlow:
            return p.outletFlowMlMin;
        case kPressureVelocity:
            return p.averageVelocityCmS;
        case kPressureHoldup:
            return p.holdupTimeMin;
        case kFlowInlet:
            return f.inletGaugeDyn / PressureUnitFactor(unit);
        case kFlowVelocity:
            return f.averageVelocityCmS;
        default:
            return f.holdupTimeMin;
    }
}

std::string ProgramFigures::Cell(int row, int column) const {
    // A negative row must be turned away here, before the cast to an unsigned index.
    if (row < 0 || row >= RowCount() || column < 0 || column >= kColumns) {
        return {};
    }
    return FormatFigure(Value(pressureRows, flowRows, static_cast<std::size_t>(row), column),
                        kColumnFigures[column], unit);
}

// A row outside the table still gives kColumns cells, all empty.
std::vector<std::string> ProgramFigures::RowCells(int row) const {
    std::vector<std::string> cells;
    for (int column = 0; column < kColumns; ++column) {
        cells.push_back(Cell(row, column));
    }
    return cells;
}

}  // namespace ostrel
