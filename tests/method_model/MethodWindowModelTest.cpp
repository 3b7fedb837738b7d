// The oven program window's behaviour without widgets: what typing gives, what is refused.
#include <algorithm>
#include <cmath>
#include <functional>

#include "OpenMethodWindow.h"
#include "display/FigurePrecision.h"
#include "method/ColumnPoint.h"
#include "method_model/PlotSvg.h"

namespace ostrel::testing {
namespace {

using namespace method_ids;

// Positions in the outlet list, counted from 0; position 0 is 1 atm, whose pressure box is locked
// like the vacuum's.
constexpr int kVacuumChoice = 1;
constexpr int kOtherChoice = 2;

class MethodWindowModelTest : public OpenMethodWindow {};

std::vector<std::string> Column(const std::vector<std::vector<std::string>>& rows, int column) {
    std::vector<std::string> cells;
    // at() throws on a row that is too short instead of reading past its end.
    for (const auto& row : rows) cells.push_back(row.at(static_cast<std::size_t>(column)));
    return cells;
}

std::vector<double> Xs(const PlotSeries& series) {
    std::vector<double> xs;
    for (const PlotPoint& point : series.points) xs.push_back(point.x);
    return xs;
}

TEST_F(MethodWindowModelTest, OpensOnTheStartWithBothModesSideBySide) {
    Open();
    const auto rows = Rows();
    ASSERT_EQ(rows.size(), 29u);  // every minute of 28, the breakpoints among them
    EXPECT_EQ(rows[0][0], "0.00");
    EXPECT_EQ(rows[0][1], "50.0");
    // The first row is recomputed apart from the window: 1,000,000 in the pressure factors' base
    // unit is 100 kPa gauge, and 50 °C is the initial temperature.
    const ColumnPoint first =
        ComputeControlledPoint(ExampleStart().setup, {ControlMode::ConstantPressure, 1000000}, 50);
    EXPECT_EQ(rows[0][2], FormatFigure(first.outletFlowMlMin, Figure::Flow));
    EXPECT_EQ(rows[0][5], "100.0");
    EXPECT_EQ(rows[28][0], "28.00");
    EXPECT_EQ(rows[28][1], "300.0");
    // At constant pressure the flow falls; at constant flow the pressure rises.
    EXPECT_LT(std::stod(rows[28][2]), std::stod(rows[0][2]));
    EXPECT_GT(std::stod(rows[28][5]), std::stod(rows[0][5]));
    EXPECT_EQ(Status(), "");

    const PlotContent& plot = controls.ShownPlot();
    ASSERT_EQ(plot.series.size(), 2u);
    EXPECT_EQ(plot.series[0].name, "Constant pressure");
    EXPECT_EQ(plot.series[1].name, "Constant flow");
    EXPECT_GT(plot.series[0].points.size(), 29u);
    EXPECT_EQ(plot.series[1].points.size(), plot.series[0].points.size());
    EXPECT_EQ(plot.xTitle, "Time, min");
    EXPECT_EQ(plot.yTitle, "Flow at 25 °C and 1 atm, mL/min");
    // The 28 min run is rounded out to an axis from 0 to 30.
    EXPECT_EQ(plot.x, (AxisRange{0, 30, 10}));
}

TEST_F(MethodWindowModelTest, LabelsAndTitlesNameTheCalculatorsUnit) {
    Open(ExampleStart(PressureUnit::Bar));
    EXPECT_EQ(controls.ControlText(kMethodWindow), "Oven program and method translation");
    EXPECT_EQ(controls.ControlText(kInletPressureLabel), "Inlet pressure, gauge (bar)");
    EXPECT_EQ(controls.ControlText(kProgramColumn.outletPressureLabel),
              "Outlet pressure, absolute (bar)");
    EXPECT_EQ(
        controls.ComboItems(kQuantityCombo),
        (std::vector<std::string>{"Flow at 25 °C and 1 atm, mL/min", "Average velocity, cm/s",
                                  "Inlet pressure, bar", "Holdup time, min", "Chromatogram"}));
    // The titles are laid out over lines: the control mode where there is one, then the quantity,
    // then its unit. Of the units, the pressure's is the one that follows the calculator.
    const std::vector<std::string> titles = controls.ColumnTitles(kFigureTable);
    ASSERT_EQ(titles.size(), 8u);
    EXPECT_EQ(titles[0], "Time\nmin");
    EXPECT_EQ(titles[2], "Constant pressure\nFlow at 25 °C and 1 atm\nmL/min");
    EXPECT_EQ(titles[5], "Constant flow\nInlet pressure\nbar");
    EXPECT_EQ(controls.ColumnTitles(kRampTable),
              (std::vector<std::string>{"Rate\n°C/min", "Final temperature\n°C", "Hold\nmin"}));
    // Pressures in bar with their three decimals, in the box and in the table.
    EXPECT_DOUBLE_EQ(controls.NumberValue(kInletPressureBox), 1);
    EXPECT_EQ(Rows().at(0).at(5), "1.000");
}

TEST_F(MethodWindowModelTest, TypingAProgramGivesItsRowsAndSeries) {
    Open();
    Type(kInitialTemperatureBox, 40);
    Type(kInitialHoldBox, 1);
    // No ramp is selected, so the last goes and one is left to edit.
    Click(kRemoveRampButton);
    EditRamp(0, 0, "20");
    // Blanks around a number are accepted.
    EditRamp(0, 1, " 100 ");
    EditRamp(0, 2, "0");
    // 40 C for 1 min, then 20 C/min to 100 C: 4 min.
    const auto rows = Rows();
    EXPECT_EQ(Column(rows, 0), (std::vector<std::string>{"0.00", "1.00", "2.00", "3.00", "4.00"}));
    EXPECT_EQ(Column(rows, 1), (std::vector<std::string>{"40.0", "40.0", "60.0", "80.0", "100.0"}));
    EXPECT_EQ(Xs(controls.ShownPlot().series[0]).front(), 0);
    EXPECT_EQ(Xs(controls.ShownPlot().series[0]).back(), 4);

    Choose(kXAxisCombo, 1);
    // The marker is typed in minutes whichever axis is shown; on the temperature axis it is drawn
    // at the oven's value then: 40 + 20 × (2 - 1) = 60 °C.
    Type(kMarkerBox, 2);
    const PlotContent& plot = controls.ShownPlot();
    EXPECT_EQ(plot.xTitle, "Temperature, °C");
    EXPECT_EQ(Xs(plot.series[1]).front(), 40);
    EXPECT_EQ(Xs(plot.series[1]).back(), 100);
    ASSERT_TRUE(plot.markerX.has_value());
    EXPECT_DOUBLE_EQ(*plot.markerX, 60);

    Choose(kQuantityCombo, 2);
    EXPECT_EQ(controls.ShownPlot().yTitle, "Inlet pressure, kPa");
    for (const PlotPoint& point : controls.ShownPlot().series[0].points) {
        EXPECT_DOUBLE_EQ(point.y, 100);
    }

    Type(kTableStepBox, 0.5);
    // 4 min in steps of 0.5 min are 8 intervals, hence 9 rows.
    EXPECT_EQ(Rows().size(), 9u);
}

// Each refusal names its input in the window's language, and leaves no figures of the inputs
// before it: no rows, no curves.
TEST_F(MethodWindowModelTest, ABadInputIsRefusedByNameWithNoStaleRows) {
    // Ramps are counted from 1 in the messages and from 0 in EditRamp. Ramping to 100 °C fails
    // because the ramp before ends at 200 °C, and an inlet of 0 gauge equals the outlet of 1 atm.
    const struct {
        const char* name;
        std::function<void()> act;
        const char* status;
    } cases[] = {
        {"length zero", [this] { Type(kProgramColumn.lengthBox, 0); },
         "Column length: must be above zero"},
        {"ramp back down", [this] { EditRamp(1, 1, "100"); },
         "Final temperature of ramp 2: the ramp never reaches its final temperature"},
        {"rate not a number", [this] { EditRamp(0, 0, "10 C/min"); },
         "Rate of ramp 1: not a number"},
        {"empty hold", [this] { EditRamp(1, 2, ""); }, "Hold of ramp 2: not a number"},
        {"inlet at the outlet", [this] { Type(kInletPressureBox, 0); },
         "Inlet pressure or flow: inlet pressure not above the outlet pressure"},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.name);
        controls = InMemoryMethodControls();  // a window of its own for each case
        Open();
        test.act();
        EXPECT_EQ(Status(), test.status);
        EXPECT_TRUE(Rows().empty());
        // The table is told that its 29 rows are gone, so that the view can drop them.
        EXPECT_EQ(controls.LastFigureChange().oldRowCount, 29);
        EXPECT_EQ(controls.LastFigureChange().newRowCount, 0);
        // A series still in the plot must be without points.
        for (const PlotSeries& series : controls.ShownPlot().series) {
            EXPECT_TRUE(series.points.empty());
        }
    }
}

TEST_F(MethodWindowModelTest, PuttingTheInputRightBringsTheRowsBack) {
    Open();
    Type(kProgramColumn.lengthBox, 0);
    ASSERT_TRUE(Rows().empty());
    Type(kProgramColumn.lengthBox, 30);
    EXPECT_EQ(Status(), "");
    EXPECT_EQ(Rows().size(), 29u);
    // The count before the change is 0, because the refusal had emptied the table.
    EXPECT_EQ(controls.LastFigureChange().oldRowCount, 0);
    EXPECT_FALSE(controls.ShownPlot().series[0].points.empty());
}

std::vector<double> Ys(const PlotSeries& series) {
    std::vector<double> ys;
    for (const PlotPoint& point : series.points) ys.push_back(point.y);
    return ys;
}

// The curves sample the program on their own: the same whatever the table's step, every
// breakpoint among them, neighbours at most a pixel of the widest image apart along the x axis
// unless the curve is straight between them (a hold), and each sample the figures at its time.
TEST_F(MethodWindowModelTest, TheCurvesSampleTheProgramFinelyWhateverTheTableStep) {
    Open();
    // This is a copy: the plot's content changes with the next input, and the comparison needs the
    // curves as they were.
    const std::vector<PlotSeries> atStepOne = controls.ShownPlot().series;
    for (const double stepMin : {7.0, 0.0}) {
        SCOPED_TRACE(stepMin);
        Type(kTableStepBox, stepMin);
        const std::vector<PlotSeries>& series = controls.ShownPlot().series;
        ASSERT_EQ(series.size(), atStepOne.size());
        for (std::size_t curve = 0; curve < series.size(); ++curve) {
            EXPECT_EQ(Xs(series[curve]), Xs(atStepOne[curve]));
            EXPECT_EQ(Ys(series[curve]), Ys(atStepOne[curve]));
        }
    }
    // Both axes are checked because samples that are close in time need not be close in
    // temperature: the 20 °C/min ramp covers twice the degrees per minute of the 10 °C/min one.
    for (const int axis : {0, 1}) {
        SCOPED_TRACE(axis);
        Choose(kXAxisCombo, axis);
        for (const PlotSeries& series : controls.ShownPlot().series) {
            const std::vector<double> xs = Xs(series);
            const std::vector<double> ys = Ys(series);
            // One pixel is the axis span divided by the image width, so 250 °C over the width on
            // the temperature axis. The factor just above 1 absorbs rounding in the subtraction.
            const double pixel = (xs.back() - xs.front()) / kPlotImageWidthPx * (1 + 1e-9);
            for (std::size_t index = 1; index < xs.size(); ++index) {
                // Neighbours of equal height are joined by a level line, so no detail is lost
                // however far apart they are.
                if (ys[index] == ys[index - 1]) continue;
                EXPECT_LE(xs[index] - xs[index - 1], pixel) << series.name << " " << index;
            }
        }
    }
    Choose(kXAxisCombo, 0);
    const PlotSeries& flow = controls.ShownPlot().series.at(0);
    const std::vector<double> xs = Xs(flow);
    // The breakpoints follow from the program: hold to 2, ramp of 150 °C at 10 °C/min to 17, hold
    // to 18, ramp of 100 °C at 20 °C/min to 23, hold to 28. They are looked up exactly, so a
    // sample close by does not count.
    for (const double breakpoint : {0.0, 2.0, 17.0, 18.0, 23.0, 28.0}) {
        EXPECT_NE(std::find(xs.begin(), xs.end(), breakpoint), xs.end()) << breakpoint;
    }
    const TemperatureProgram program{50, 2, {{10, 200, 1}, {20, 300, 5}}};
    const PlotPoint between = flow.points.at(flow.points.size() / 3);
    // A point a third of the way along is taken, and it must not fall on a whole minute; there it
    // could have been copied from a table row.
    ASSERT_NE(between.x, std::round(between.x)) << "not a table row";
    // The flow is computed at the sample's own time, so a value merely interpolated between table
    // rows would not pass.
    EXPECT_DOUBLE_EQ(between.y, ComputeControlledPoint(ExampleStart().setup,
                                                       {ControlMode::ConstantPressure, 1000000},
                                                       OvenTemperatureAt(program, between.x))
                                    .outletFlowMlMin);
}

// A shorter column changes every flow, not the times and temperatures of the rows.
TEST_F(MethodWindowModelTest, AKeystrokeReportsTheFiguresItChanged) {
    Open();
    Type(kProgramColumn.lengthBox, 20);
    const FigureTableChange& change = controls.LastFigureChange();
    EXPECT_EQ(change.oldRowCount, 29);
    EXPECT_EQ(change.newRowCount, 29);
    // An empty span means that no row of the column changed.
    EXPECT_EQ(change.changed[0], RowSpan{});
    EXPECT_EQ(change.changed[1], RowSpan{});
    // Both ends of the span are included: 0 to 28 covers all 29 rows.
    EXPECT_EQ(change.changed[2], (RowSpan{0, 28}));
}

TEST_F(MethodWindowModelTest, TheOutletChoiceSetsTheOutletPressure) {
    Open();
    EXPECT_FALSE(controls.IsEnabled(kProgramColumn.outletPressureBox));
    const std::string atOneAtmosphere = Rows()[0][2];
    Choose(kProgramColumn.outletCombo, kVacuumChoice);
    EXPECT_DOUBLE_EQ(controls.NumberValue(kProgramColumn.outletPressureBox), 0);
    EXPECT_FALSE(controls.IsEnabled(kProgramColumn.outletPressureBox));
    EXPECT_GT(std::stod(Rows()[0][2]), std::stod(atOneAtmosphere));

    Choose(kProgramColumn.outletCombo, kOtherChoice);
    EXPECT_TRUE(controls.IsEnabled(kProgramColumn.outletPressureBox));
    // 101.325 kPa is 1 atm, so typing it must give the flow the fixed choice gave.
    Type(kProgramColumn.outletPressureBox, 101.325);
    EXPECT_EQ(Rows()[0][2], atOneAtmosphere);

    Choose(kProgramColumn.outletCombo, 0);
    EXPECT_DOUBLE_EQ(controls.NumberValue(kProgramColumn.outletPressureBox), 101.325);
    EXPECT_FALSE(controls.IsEnabled(kProgramColumn.outletPressureBox));
}

TEST_F(MethodWindowModelTest, RampsAreAddedAfterTheLastAndRemovedFromTheEnd) {
    Open();
    Click(kAddRampButton);
    const auto ramps = controls.TableRows(kRampTable);
    ASSERT_EQ(ramps.size(), 3u);
    // A new ramp runs at 10 °C/min to 50 °C above the last final temperature, 300 + 50, with no
    // hold. That adds 5 min to the run of 28.
    EXPECT_EQ(ramps[2], (std::vector<std::string>{"10.0", "350.0", "0.0"}));
    EXPECT_EQ(Rows().back()[0], "33.00");

    // There are three ramps for four clicks; the fourth finds none and does nothing.
    for (int click = 0; click < 4; ++click) Click(kRemoveRampButton);
    EXPECT_TRUE(controls.TableRows(kRampTable).empty());
    // The initial hold alone.
    EXPECT_EQ(Column(Rows(), 0), (std::vector<std::string>{"0.00", "1.00", "2.00"}));
    Click(kAddRampButton);
    // Without ramps the 50 °C step starts from the initial temperature: 50 + 50 = 100.
    EXPECT_EQ(controls.TableRows(kRampTable).at(0),
              (std::vector<std::string>{"10.0", "100.0", "0.0"}));
}

// "Remove ramp" removes the selected ramp, and the last when none is selected.
TEST_F(MethodWindowModelTest, RemoveRampRemovesTheSelectedRamp) {
    const struct {
        // -1 stands for no selection, where the last ramp goes.
        int selected;
        std::vector<std::string> left;
        // With the first ramp left the run is 2 + 15 + 1 = 18 min; with the second it is 2 + 12.5
        // + 5 = 19.5 min, as that ramp then climbs from 50 °C.
        const char* lastTime;
    } cases[] = {
        {-1, {"10.0", "200.0", "1.0"}, "18.00"},
        {0, {"20.0", "300.0", "5.0"}, "19.50"},  // 50 C for 2 min, 20 C/min to 300, hold 5
        {1, {"10.0", "200.0", "1.0"}, "18.00"},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.selected);
        controls = InMemoryMethodControls();
        Open();
        controls.SelectRow(kRampTable, test.selected);
        Click(kRemoveRampButton);
        EXPECT_EQ(controls.TableRows(kRampTable),
                  (std::vector<std::vector<std::string>>{test.left}));
        EXPECT_EQ(Rows().back()[0], test.lastTime);
    }
}

// The marker's values are those of the table's row at its time, whichever axis the plot uses.
TEST_F(MethodWindowModelTest, TheMarkerShowsTheFiguresAtItsTime) {
    const struct {
        int xAxis;
        double markerMin;
        const char* time;
        // Where the marker is drawn, in the units of the chosen axis: at 12 min the oven is at 50
        // + 10 × (12 - 2) = 150 °C.
        double markerX;
    } cases[] = {
        {0, 0, "0.00", 0},  {0, 12, "12.00", 12},  {0, 28, "28.00", 28},
        {1, 0, "0.00", 50}, {1, 12, "12.00", 150}, {1, 17, "17.00", 200},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.time);
        controls = InMemoryMethodControls();
        Open();
        Choose(kXAxisCombo, test.xAxis);
        Type(kMarkerBox, test.markerMin);
        const auto rows = Rows();
        // The row is found by its time text, since the default step puts a row at each whole
        // minute.
        const auto row = std::find_if(rows.begin(), rows.end(),
                                      [&](const auto& cells) { return cells[0] == test.time; });
        ASSERT_NE(row, rows.end());
        const auto& r = *row;
        // The table has no flow column for constant flow. That flow is the starting one at
        // constant pressure, so it is read from the first row whatever the marker's time.
        EXPECT_EQ(controls.ControlText(kMarkerValuesText),
                  "At " + r[0] + " min: oven " + r[1] +
                      " °C\nConstant pressure: inlet 100.0 kPa, " + r[2] + " mL/min, " + r[3] +
                      " cm/s, holdup " + r[4] + " min\nConstant flow: inlet " + r[5] + " kPa, " +
                      rows[0][2] + " mL/min, " + r[6] + " cm/s, holdup " + r[7] + " min");
        ASSERT_TRUE(controls.ShownPlot().markerX.has_value());
        EXPECT_DOUBLE_EQ(*controls.ShownPlot().markerX, test.markerX);
    }
}

TEST_F(MethodWindowModelTest, TheMarkerShowsNothingWhileARefusalStands) {
    Open();
    Type(kMarkerBox, 5);
    const std::string shown = controls.ControlText(kMarkerValuesText);
    ASSERT_NE(shown, "");
    EditRamp(1, 1, "150");  // below where the ramp starts
    ASSERT_NE(Status(), "");
    EXPECT_EQ(controls.ControlText(kMarkerValuesText), "");
    // 300.0 is the value of the start written with its decimal, so the same figures come back.
    EditRamp(1, 1, "300.0");
    EXPECT_EQ(controls.ControlText(kMarkerValuesText), shown);
}

// A calculator on hydrogen, 15 m x 0.32 mm x 0.5 um to vacuum at 10 psi, while the window counts
// in kPa.
MethodWindowStart CalculatorNow() {
    MethodWindowStart now = ExampleStart(PressureUnit::Psi);
    now.setup.gas = CarrierGasTable::Entry(1);
    now.setup.lengthM = 15;
    now.setup.innerDiameterMm = 0.32;
    now.setup.filmUm = 0.5;
    // 0 absolute is a vacuum, which the window turns into its outlet choice.
    now.setup.outletAbsDyn = 0;
    now.inletGaugeDyn = 10 * PressureUnitFactor(PressureUnit::Psi);
    return now;
}

TEST_F(MethodWindowModelTest, TakesTheCalculatorsColumnAndSetPointAndUndoesIt) {
    // The function itself is passed, not its result, so the window can ask for the calculator's
    // values when they are taken.
    Open(ExampleStart(), CalculatorNow);
    ASSERT_TRUE(controls.IsEnabled(kTakeCalculatorButton));
    EXPECT_FALSE(controls.IsEnabled(kUndoButton));
    // Taking over the calculator's column must leave the program alone, so the ramps are kept for
    // comparison.
    const auto ramps = controls.TableRows(kRampTable);
    const auto rowsBefore = Rows();

    Click(kTakeCalculatorButton);
    EXPECT_EQ(controls.GetComboSelection(kProgramColumn.gasCombo), 1);
    EXPECT_DOUBLE_EQ(controls.NumberValue(kProgramColumn.lengthBox), 15);
    EXPECT_DOUBLE_EQ(controls.NumberValue(kProgramColumn.diameterBox), 0.32);
    EXPECT_DOUBLE_EQ(controls.NumberValue(kProgramColumn.filmBox), 0.5);
    EXPECT_EQ(controls.GetComboSelection(kProgramColumn.outletCombo), kVacuumChoice);
    EXPECT_FALSE(controls.IsEnabled(kProgramColumn.outletPressureBox));
    // 10 psi exactly, not the 68.9 kPa the box shows: the figures are the calculator's own.
    const double inletDyn = CalculatorNow().inletGaugeDyn;
    EXPECT_EQ(controls.NumberValue(kInletPressureBox),
              inletDyn / PressureUnitFactor(PressureUnit::Kpa));
    // 10 psi is about 68.948 kPa; the box shows one decimal but keeps the full value.
    EXPECT_EQ(controls.NumberText(kInletPressureBox), "68.9");
    EXPECT_EQ(controls.TableRows(kRampTable), ramps);
    const ColumnPoint first = ComputeControlledPoint(CalculatorNow().setup,
                                                     {ControlMode::ConstantPressure, inletDyn}, 50);
    EXPECT_EQ(Rows()[0][2], FormatFigure(first.outletFlowMlMin, Figure::Flow));
    // The literal pins the figure itself; the comparison before it would pass if the window and
    // the computation went wrong together.
    EXPECT_EQ(Rows()[0][2], "14.388");

    ASSERT_TRUE(controls.IsEnabled(kUndoButton));
    Click(kUndoButton);
    EXPECT_EQ(Rows(), rowsBefore);
    EXPECT_EQ(controls.GetComboSelection(kProgramColumn.outletCombo), 0);
    // One step back is all there is, so Undo is disabled again.
    EXPECT_FALSE(controls.IsEnabled(kUndoButton));
}

TEST_F(MethodWindowModelTest, WithoutACalculatorThereIsNothingToTake) {
    Open();
    EXPECT_FALSE(controls.IsEnabled(kTakeCalculatorButton));
    const auto rowsBefore = Rows();
    // Click reaches the model though the button is disabled, so the model itself has to ignore it.
    Click(kTakeCalculatorButton);
    Click(kUndoButton);
    EXPECT_EQ(Rows(), rowsBefore);
    EXPECT_FALSE(controls.IsEnabled(kUndoButton));
}

}  // namespace
}  // namespace ostrel::testing
