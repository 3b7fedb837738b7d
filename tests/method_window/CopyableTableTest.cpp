// A table of texts whose rows copy as tab-separated lines under their titles.
#include <gtest/gtest.h>

#include <QClipboard>
#include <QGuiApplication>
#include <QTest>

#include "method_window/CopyableTable.h"

namespace ostrel {
namespace {

// Checks which text the table hands out for copying and that its cells can't be edited. The
// fixture builds a new three-by-three table for each test, with line breaks in two of its titles.
// One test asks for the text directly, the next sends the key press and reads the clipboard, and
// the last clicks and types into a cell.
class CopyableTableTest : public testing::Test {
protected:
    CopyableTableTest() {
        table.setHorizontalHeaderLabels({"Segment", "Rate\n°C/min", "Hold\nmin"});
        const char* rows[][3] = {
            {"Initial", "", "2.00"}, {"Ramp 1", "10.00", "1.00"}, {"Ramp 2", "20.00", "5.00"}};
        // The rows must exist before the loop, as setItem keeps an item only in a cell within the
        // table.
        table.setRowCount(3);
        for (int row = 0; row < 3; ++row) {
            for (int column = 0; column < 3; ++column) {
                table.setItem(row, column, new QTableWidgetItem(rows[row][column]));
            }
        }
    }

    CopyableTable table{3};
};

constexpr const char* kTitles = "Segment\tRate, °C/min\tHold, min\n";

TEST_F(CopyableTableTest, CopiesTheSelectedRowsOrAllUnderTheTitles) {
    const struct {
        std::vector<int> selected;
        QString rows;
    } cases[] = {
        {{}, "Initial\t\t2.00\nRamp 1\t10.00\t1.00\nRamp 2\t20.00\t5.00\n"},
        {{1}, "Ramp 1\t10.00\t1.00\n"},
        {{2, 0}, "Initial\t\t2.00\nRamp 2\t20.00\t5.00\n"},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.rows.toStdString());
        // Select adds to the selection, so without clearing it the rows of the case before would
        // be copied too.
        table.clearSelection();
        for (const int row : test.selected) {
            table.selectionModel()->select(table.model()->index(row, 0),
                                           QItemSelectionModel::Select | QItemSelectionModel::Rows);
        }
        EXPECT_EQ(table.CopiedText(), kTitles + test.rows);
    }
}

TEST_F(CopyableTableTest, CtrlCPutsTheTextOnTheClipboard) {
    // Text left from earlier can't pass for the copied row.
    QGuiApplication::clipboard()->clear();
    table.selectRow(1);
    QTest::keyClick(&table, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QString(kTitles) + "Ramp 1\t10.00\t1.00\n");
}

// A click selects a whole row, and nothing is typed into a cell.
TEST_F(CopyableTableTest, IsReadOnlyAndSelectsRows) {
    table.show();
    const QRect cell = table.visualRect(table.model()->index(2, 1));
    QTest::mouseClick(table.viewport(), Qt::LeftButton, {}, cell.center());
    EXPECT_EQ(table.selectionModel()->selectedRows().size(), 1);
    // In an editable cell this key would open an editor, and Return would then store 7 over 20.00.
    QTest::keyClick(&table, Qt::Key_7);
    QTest::keyClick(&table, Qt::Key_Return);
    EXPECT_EQ(table.item(2, 1)->text(), "20.00");
}

}  // namespace
}  // namespace ostrel
