#include "ProgramTableModel.h"

#include <algorithm>
#include <utility>

#include "MethodTexts.h"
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

double ValueOf(const std::vector<ProgramRow>& byPressure, const std::vector<ProgramRow>& byFlow,
               std::size_t row, int column, double pressureFactor) {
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
            return f.inletGaugeDyn / pressureFactor;
        case kFlowVelocity:
            return f.averageVelocityCmS;
        default:
            return f.holdupTimeMin;
    }
}

Figure FigureOf(int column) {
    static constexpr Figure kFigures[] = {
        Figure::Minutes,    Figure::ProgramTemperature, Figure::Flow,     Figure::Velocity,
        Figure::HoldupTime, Figure::Pressure,           Figure::Velocity, Figure::HoldupTime};
    return kFigures[column];
}

}  // namespace

ProgramTableModel::ProgramTableModel(Titles titles, PressureUnit unit, QObject* parent)
    : QAbstractTableModel(parent), titles(std::move(titles)), unit(unit) {}

void ProgramTableModel::SetRows(std::vector<ProgramRow> byPressure,
                                std::vector<ProgramRow> byFlow) {
    const int oldCount = rowCount();
    const int newCount = static_cast<int>(byPressure.size());
    // Rows come and go at the end, so that the view keeps its columns and header as they are.
    if (newCount > oldCount) beginInsertRows({}, oldCount, newCount - 1);
    if (newCount < oldCount) beginRemoveRows({}, newCount, oldCount - 1);
    std::swap(pressureRows, byPressure);
    std::swap(flowRows, byFlow);
    if (newCount > oldCount) endInsertRows();
    if (newCount < oldCount) endRemoveRows();
    ReportChanges(byPressure, byFlow);
}

// One report per column, over the rows from its first change to its last, among the rows
// that were there before.
void ProgramTableModel::ReportChanges(const std::vector<ProgramRow>& oldPressure,
                                      const std::vector<ProgramRow>& oldFlow) {
    const double factor = PressureUnitFactor(unit);
    const std::size_t kept = std::min(oldPressure.size(), pressureRows.size());
    for (int column = 0; column < kColumns; ++column) {
        int first = -1;
        int last = -1;
        for (std::size_t row = 0; row < kept; ++row) {
            if (ValueOf(oldPressure, oldFlow, row, column, factor) ==
                ValueOf(pressureRows, flowRows, row, column, factor)) {
                continue;
            }
            last = static_cast<int>(row);
            if (first < 0) first = last;
        }
        if (first >= 0) emit dataChanged(index(first, column), index(last, column));
    }
}

double ProgramTableModel::Value(int row, int column) const {
    return ValueOf(pressureRows, flowRows, static_cast<std::size_t>(row), column,
                   PressureUnitFactor(unit));
}

QString ProgramTableModel::Cell(int row, int column) const {
    return QString::fromStdString(FormatFigure(Value(row, column), FigureOf(column), unit));
}

QString ProgramTableModel::Title(int column) const {
    const ProgramColumnTitle& title = titles.at(static_cast<std::size_t>(column));
    return title.mode.isEmpty() ? title.quantity : title.mode + QLatin1Char(' ') + title.quantity;
}

int ProgramTableModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(pressureRows.size());
}

int ProgramTableModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : kColumns;
}

QVariant ProgramTableModel::data(const QModelIndex& index, int role) const {
    if (role != Qt::DisplayRole || !index.isValid()) return {};
    return Cell(index.row(), index.column());
}

QVariant ProgramTableModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (role != Qt::DisplayRole || orientation != Qt::Horizontal || section < 0 ||
        section >= kColumns) {
        return QAbstractTableModel::headerData(section, orientation, role);
    }
    const ProgramColumnTitle& title = titles.at(static_cast<std::size_t>(section));
    const QString quantity = UnitOnItsOwnLine(title.quantity);
    return title.mode.isEmpty() ? quantity : title.mode + QLatin1Char('\n') + quantity;
}

}  // namespace ostrel
