// The figure table's texts and what new figures change in it.
#include <gtest/gtest.h>

#include "method_model/ProgramFigures.h"
#include "tests/support/ExampleRows.h"

namespace ostrel {
namespace {

using testing::ExampleRows;

TEST(ProgramFiguresTest, WritesEachFigureAtItsPrecision) {
    const struct {
        PressureUnit unit;
        // Only the sixth cell depends on the unit: 100.0 in kPa is 1.000 in bar, with more
        // decimals for the larger unit. A flow of 1.2754 is cut to three decimals, 1.275.
        std::vector<std::string> cells;
    } cases[] = {
        {PressureUnit::Kpa, {"1.00", "51.0", "1.275", "30.4", "1.643", "100.0", "30.4", "1.643"}},
        {PressureUnit::Bar, {"1.00", "51.0", "1.275", "30.4", "1.643", "1.000", "30.4", "1.643"}},
    };
    for (const auto& test : cases) {
        ProgramFigures figures(test.unit);
        figures.SetRows(ExampleRows(3, 1.2754), ExampleRows(3, 1.2754));
        EXPECT_EQ(figures.RowCells(1), test.cells);
    }
}

TEST(ProgramFiguresTest, ACellOutsideTheTableIsEmpty) {
    ProgramFigures figures(PressureUnit::Kpa);
    figures.SetRows(ExampleRows(2, 1.0), ExampleRows(2, 1.0));
    // Two rows and eight columns make 0 to 1 and 0 to 7 the valid indices; each pair steps just
    // past one of the four edges.
    for (const auto& [row, column] : {std::pair{-1, 0}, {2, 0}, {0, -1}, {0, 8}}) {
        EXPECT_EQ(figures.Cell(row, column), "") << row << ", " << column;
    }
}

// Changed figures are reported by column, over the rows that stayed; rows come and go at the end.
TEST(ProgramFiguresTest, ReportsOnlyTheFiguresThatChanged) {
    ProgramFigures figures(PressureUnit::Kpa);
    FigureTableChange change = figures.SetRows(ExampleRows(5, 1.0), ExampleRows(5, 1.0));
    EXPECT_EQ(change.oldRowCount, 0);
    EXPECT_EQ(change.newRowCount, 5);

    std::vector<ProgramRow> byPressure = ExampleRows(5, 1.0);
    // Rows 1 and 3 change but row 2 does not. The span runs from the first changed row to the
    // last, both included, so it also covers row 2.
    byPressure[1].point.outletFlowMlMin = 1.1;
    byPressure[3].point.outletFlowMlMin = 1.2;
    change = figures.SetRows(byPressure, ExampleRows(5, 1.0));
    for (int column = 0; column < ProgramFigures::kColumns; ++column) {
        // An empty span means an unchanged column. The extra parentheses keep the macro from
        // splitting its argument at the comma in the braces.
        EXPECT_EQ(change.changed[column], (column == 2 ? RowSpan{1, 3} : RowSpan{})) << column;
    }
    EXPECT_EQ(figures.Cell(3, 2), "1.200");

    change = figures.SetRows(byPressure, ExampleRows(5, 1.0));
    for (const RowSpan& span : change.changed) EXPECT_EQ(span, RowSpan{});

    // Growing from five rows to seven, the span still covers only rows both tables have; rows 5
    // and 6 show in the counts alone.
    change = figures.SetRows(ExampleRows(7, 1.0), ExampleRows(7, 1.0));
    EXPECT_EQ(change.oldRowCount, 5);
    EXPECT_EQ(change.newRowCount, 7);
    EXPECT_EQ(change.changed[2], (RowSpan{1, 3}));  // back to 1.0
    EXPECT_EQ(figures.Cell(6, 0), "6.00");

    change = figures.Clear();
    EXPECT_EQ(change.oldRowCount, 7);
    EXPECT_EQ(change.newRowCount, 0);
    EXPECT_EQ(figures.RowCount(), 0);
}

}  // namespace
}  // namespace ostrel
