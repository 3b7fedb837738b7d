// The program table's model: figures read when asked, changes reported where they are.
#include <gtest/gtest.h>

#include <QSignalSpy>

#include "method_model/ProgramFigures.h"
#include "method_window/ProgramTableModel.h"
#include "tests/support/ExampleRows.h"

namespace ostrel {
namespace {

using testing::ExampleRows;

// Feeds rows through the figures into the table model and checks the texts it returns and the
// signals it sends. Show first stores both sets of rows in the figures, then hands the model the
// figures with the result of that step. The figures and the model live through a whole test, so a
// later Show is judged against the rows shown before it.
class ProgramTableModelTest : public ::testing::Test {
protected:
    void Show(std::vector<ProgramRow> byPressure, std::vector<ProgramRow> byFlow) {
        model.Show(figures, figures.SetRows(std::move(byPressure), std::move(byFlow)));
    }

    // Declared before the model that is given them, so they outlive it.
    ProgramFigures figures{PressureUnit::Kpa};
    ProgramTableModel model;
};

TEST_F(ProgramTableModelTest, ShowsTheFiguresTextsAndTheTitlesGiven) {
    model.SetTitles({"Time\nmin", "Oven\n°C", "Constant pressure\nFlow\nmL/min"});
    Show(ExampleRows(3, 1.2754), ExampleRows(3, 1.2754));
    ASSERT_EQ(model.rowCount(), 3);
    ASSERT_EQ(model.columnCount(), 8);
    QStringList cells;
    for (int column = 0; column < model.columnCount(); ++column) {
        cells << model.index(1, column).data().toString();
    }
    // Row 1 across the columns: time and oven, then three figures at constant pressure and three
    // at constant flow.
    EXPECT_EQ(cells.join(' '), "1.00 51.0 1.275 30.4 1.643 100.0 30.4 1.643");
    EXPECT_EQ(model.headerData(2, Qt::Horizontal, Qt::DisplayRole).toString(),
              "Constant pressure\nFlow\nmL/min");
}

// A value halfway between two texts rounds as in the calculator and ostrel-cli (to even, as
// printf does), not away from zero: a table every 0.125 min reads 0.12, 0.38, 0.62.
TEST(ProgramTableModelRounding, RoundsAHalfwayValueAsEveryOtherFrontEnd) {
    ProgramFigures figures{PressureUnit::Bar};
    ProgramTableModel model;
    std::vector<ProgramRow> rows = ExampleRows(3, 0.0625);
    for (std::size_t index = 0; index < rows.size(); ++index) {
        // Gives 0.125, 0.375 and 0.625, which binary holds exactly, so they are true ties.
        // Rounding away from zero would read 0.13 and 0.63; 0.375 reads 0.38 either way.
        rows[index].timeMin = 0.125 + 0.25 * static_cast<double>(index);
    }
    rows[0].point.inletGaugeDyn = 62500;  // 0.0625 bar
    model.Show(figures, figures.SetRows(rows, rows));
    EXPECT_EQ(model.index(0, 0).data().toString(), "0.12");
    EXPECT_EQ(model.index(1, 0).data().toString(), "0.38");
    EXPECT_EQ(model.index(2, 0).data().toString(), "0.62");
    // The flow of 0.0625 is a tie at three decimals, and to even it goes to 0.062, not 0.063.
    // Column 5 checks the same for the pressure.
    EXPECT_EQ(model.index(0, 2).data().toString(), "0.062");
    EXPECT_EQ(model.index(0, 5).data().toString(), "0.062");
}

// New figures repaint the changed cells only; rows come and go at the end.
TEST_F(ProgramTableModelTest, ReportsOnlyTheCellsThatChanged) {
    Show(ExampleRows(5, 1.0), ExampleRows(5, 1.0));
    // The spies start after the first Show, so its signals are not counted.
    QSignalSpy changes(&model, &QAbstractItemModel::dataChanged);
    QSignalSpy resets(&model, &QAbstractItemModel::modelReset);
    QSignalSpy inserts(&model, &QAbstractItemModel::rowsInserted);
    QSignalSpy removals(&model, &QAbstractItemModel::rowsRemoved);

    std::vector<ProgramRow> byPressure = ExampleRows(5, 1.0);
    byPressure[1].point.outletFlowMlMin = 1.1;
    byPressure[3].point.outletFlowMlMin = 1.2;
    Show(byPressure, ExampleRows(5, 1.0));
    ASSERT_EQ(changes.count(), 1);
    // One signal spans the changed cells: rows 1 to 3 of column 2, including row 2, which did not
    // change.
    EXPECT_EQ(changes.at(0).at(0).value<QModelIndex>(), model.index(1, 2));
    EXPECT_EQ(changes.at(0).at(1).value<QModelIndex>(), model.index(3, 2));
    EXPECT_EQ(model.index(3, 2).data().toString(), "1.200");

    changes.clear();
    // The same rows again must send nothing.
    Show(byPressure, ExampleRows(5, 1.0));
    EXPECT_EQ(changes.count(), 0);
    EXPECT_EQ(resets.count(), 0);

    Show(ExampleRows(7, 1.0), ExampleRows(7, 1.0));
    ASSERT_EQ(inserts.count(), 1);
    // Argument 0 is the parent; 1 and 2 are the first and last row. Going from 5 to 7 rows inserts
    // 5 and 6.
    EXPECT_EQ(inserts.at(0).at(1).toInt(), 5);
    EXPECT_EQ(inserts.at(0).at(2).toInt(), 6);
    ASSERT_EQ(changes.count(), 1);  // the flow of rows 1 and 3 back to 1.0
    EXPECT_EQ(model.rowCount(), 7);
    EXPECT_EQ(model.index(6, 0).data().toString(), "6.00");

    Show(ExampleRows(2, 1.0), ExampleRows(2, 1.0));
    ASSERT_EQ(removals.count(), 1);
    // Going from 7 rows to 2 removes rows 2 to 6 in one step.
    EXPECT_EQ(removals.at(0).at(1).toInt(), 2);
    EXPECT_EQ(removals.at(0).at(2).toInt(), 6);
    EXPECT_EQ(model.rowCount(), 2);
    // Counted since the first Show: neither growing nor shrinking may reset the model.
    EXPECT_EQ(resets.count(), 0);
}

}  // namespace
}  // namespace ostrel
