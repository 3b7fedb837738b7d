// The figure table's filled grid against the grid a standard table strokes.
#include <gtest/gtest.h>

#include <QApplication>
#include <QHeaderView>
#include <QImage>
#include <QScrollBar>
#include <QStandardItemModel>
#include <QTest>

#include "method_window/FigureDelegate.h"
#include "method_window/FigureTable.h"

namespace ostrel {
namespace {

// Shows one model in two views, the figure table and a plain QTableView set up to look alike, and
// compares their viewports pixel by pixel. Each test changes both views in the same way, through
// ForBoth or through the shared model, and then compares them again. A failure therefore points to
// a difference in painting, not in content.
class FigureTableTest : public testing::Test {
protected:
    FigureTableTest() : model(40, 8) {
        for (int row = 0; row < model.rowCount(); ++row) {
            for (int column = 0; column < model.columnCount(); ++column) {
                // Gives each cell its own text: row 3, column 2 holds 3 * 1.25 + 2 = 5.750.
                model.setItem(row, column,
                              new QStandardItem(QString::number(row * 1.25 + column, 'f', 3)));
            }
        }
        for (QTableView* view : {static_cast<QTableView*>(&figures), &standard}) {
            view->setModel(&model);
            // Too small for 40 rows and 8 columns, so that both views can scroll.
            view->resize(420, 260);
            view->setColumnWidth(2, 90);
        }
        // The standard table drawn as the figure table is, but for its grid.
        standard.setItemDelegate(new FigureDelegate(&standard));
        standard.verticalHeader()->hide();
        // Row heights have to agree, or the lines would drift apart further with each row.
        standard.verticalHeader()->setDefaultSectionSize(
            figures.verticalHeader()->defaultSectionSize());
    }

    // Grabbing renders the viewport without the window being shown. The argument names the step in
    // the failure message.
    void ExpectTheSameViewport(const char* after) {
        EXPECT_EQ(figures.viewport()->grab().toImage(), standard.viewport()->grab().toImage())
            << after;
    }

    void ForBoth(const std::function<void(QTableView&)>& act) {
        act(figures);
        act(standard);
    }

    // Declared before the views, so it is destroyed after them and they never point to a model
    // that is gone.
    QStandardItemModel model;
    FigureTable figures;
    QTableView standard;
};

TEST_F(FigureTableTest, ItsGridLiesWhereTheStandardOneDoes) {
    ExpectTheSameViewport("opening");
    ForBoth([](QTableView& view) { view.selectRow(3); });
    ExpectTheSameViewport("a row selected");
    ForBoth([](QTableView& view) {
        view.verticalScrollBar()->setValue(7);
        view.horizontalScrollBar()->setValue(150);
    });
    ExpectTheSameViewport("scrolled both ways");
    // The selection and the scroll positions from the steps above still apply here.
    ForBoth([](QTableView& view) { view.setColumnHidden(1, true); });
    ExpectTheSameViewport("a column hidden");
}

TEST_F(FigureTableTest, NoGridWhenNoneIsShown) {
    ForBoth([](QTableView& view) { view.setShowGrid(false); });
    ExpectTheSameViewport("grid off");
}

// Right to left, the standard grid is drawn.
TEST_F(FigureTableTest, RightToLeftTheGridStillLiesWhereTheStandardOneDoes) {
    ForBoth([](QTableView& view) { view.setLayoutDirection(Qt::RightToLeft); });
    ExpectTheSameViewport("right to left");
}

// Rows fewer than fit: the grid stops where the cells do.
TEST_F(FigureTableTest, TheGridEndsWithTheCells) {
    // Removes 40 - 3 = 37 rows, then 8 - 3 = 5 columns. Both views follow, since they share the
    // model.
    model.removeRows(3, model.rowCount() - 3);
    model.removeColumns(3, model.columnCount() - 3);
    ExpectTheSameViewport("three rows and columns");
}

}  // namespace
}  // namespace ostrel
