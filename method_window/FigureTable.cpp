#include "FigureTable.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QScrollBar>
#include <algorithm>

#include "FigureDelegate.h"
#include "TableText.h"
#include "TitleHeader.h"

namespace ostrel {

namespace {

constexpr int kRowPadding = 6;
constexpr int kFewestRows = 3;

}  // namespace

FigureTable::FigureTable(QWidget* parent) : QTableView(parent) {
    setHorizontalHeader(new TitleHeader(this));
    setItemDelegate(new FigureDelegate(this));
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setTabKeyNavigation(false);
    FollowLayoutDirection();
    // When rows come or go, only the scroll bars repaint, not every widget under them.
    verticalScrollBar()->setAutoFillBackground(true);
    horizontalScrollBar()->setAutoFillBackground(true);
    verticalHeader()->hide();
    // Rows as tall as a line of figures, so that more of them show.
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + kRowPadding);
}

QSize FigureTable::minimumSizeHint() const {
    const int frame = 2 * frameWidth();
    const int height = horizontalHeader()->sizeHint().height() +
                       kFewestRows * verticalHeader()->defaultSectionSize() +
                       horizontalScrollBar()->sizeHint().height() + frame;
    return {QTableView::minimumSizeHint().width(), height};
}

void FigureTable::paintEvent(QPaintEvent* event) {
    QTableView::paintEvent(event);
    FillGrid(event->region());
}

// A copy takes whole rows with their titles, for a spreadsheet; the standard copy takes one cell.
void FigureTable::keyPressEvent(QKeyEvent* event) {
    if (event->matches(QKeySequence::Copy)) {
        CopyRows();
        event->accept();
        return;
    }
    QTableView::keyPressEvent(event);
}

void FigureTable::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LayoutDirectionChange) FollowLayoutDirection();
    QTableView::changeEvent(event);
}

// Left to right, the view keeps room for its grid but strokes nothing: the grid is filled.
// Right to left, the standard grid, whose mirrored edges the filled one does not follow.
void FigureTable::FollowLayoutDirection() {
    setGridStyle(isRightToLeft() ? Qt::SolidLine : Qt::NoPen);
}

void FigureTable::CopyRows() const {
    if (model()) QGuiApplication::clipboard()->setText(TabSeparatedRows(*model(), RowsToCopy()));
}

// The rows with a selected cell, in table order; every row when none is selected.
QList<int> FigureTable::RowsToCopy() const {
    QList<int> rows;
    for (const QModelIndex& index : selectionModel()->selectedIndexes()) rows << index.row();
    if (rows.isEmpty()) {
        for (int row = 0; row < model()->rowCount(); ++row) rows << row;
    }
    std::sort(rows.begin(), rows.end());
    rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
    return rows;
}

// The lines where the standard grid goes: along the bottom of each row and the right of each
// column, over the cells, as far as the cells reach.
void FigureTable::FillGrid(const QRegion& region) {
    const bool empty = !model() || model()->rowCount() == 0 || model()->columnCount() == 0;
    if (!showGrid() || gridStyle() != Qt::NoPen || empty) return;
    const QRect cells(0, 0, horizontalHeader()->length() - horizontalHeader()->offset(),
                      verticalHeader()->length() - verticalHeader()->offset());
    QPainter painter(viewport());
    const QColor color = GridColor();
    for (const QRect& dirty : region) {
        const QRect area = dirty & cells;
        if (area.isEmpty()) continue;
        FillRowLines(painter, area, color);
        FillColumnLines(painter, area, color);
    }
}

void FigureTable::FillRowLines(QPainter& painter, const QRect& area, const QColor& color) const {
    const int last = rowAt(area.bottom()) < 0 ? model()->rowCount() - 1 : rowAt(area.bottom());
    for (int row = std::max(rowAt(area.top()), 0); row <= last; ++row) {
        if (isRowHidden(row)) continue;
        const int y = rowViewportPosition(row) + rowHeight(row) - 1;
        painter.fillRect(QRect(area.left(), y, area.width(), 1) & area, color);
    }
}

void FigureTable::FillColumnLines(QPainter& painter, const QRect& area, const QColor& color) const {
    const int last =
        columnAt(area.right()) < 0 ? model()->columnCount() - 1 : columnAt(area.right());
    for (int column = std::max(columnAt(area.left()), 0); column <= last; ++column) {
        if (isColumnHidden(column)) continue;
        const int x = columnViewportPosition(column) + columnWidth(column) - 1;
        painter.fillRect(QRect(x, area.top(), 1, area.height()) & area, color);
    }
}

QColor FigureTable::GridColor() const {
    QStyleOptionViewItem option;
    initViewItemOption(&option);
    return QColor::fromRgba(
        static_cast<QRgb>(style()->styleHint(QStyle::SH_Table_GridLineColor, &option, this)));
}

}  // namespace ostrel
