/*
 * Computes tables of carrier gas figures over a programmed oven run and compares them with
 * independent sources. TableOf feeds the shared example setup and program to ComputeProgramTable
 * under constant pressure, flow or velocity. The resulting rows are then checked against the
 * calculator's ColumnState, against the flow equations evaluated at the solved inlet pressure, or
 * against the direction in which each figure must move as the oven heats. Further cases fix which
 * times get a row, how one row is looked up by time, and which times and steps are refused.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "MethodFixtures.h"
#include "calculator/ColumnState.h"
#include "flow/FlowEquations.h"
#include "method/ProgramTable.h"

namespace ostrel {
namespace {

using testing::ExampleProgram;
using testing::ExampleSetup;
using testing::Kpa;

// A relative bound this tight leaves room for floating-point rounding and nothing more, so both
// sides must come from the same physics, not from an approximation of it.
constexpr double kIdentity = 1e-12;

// The allowance scales with the expected value: 30 cm/s at 1e-9 may differ by 3e-8. An expected
// value of zero would therefore demand exact equality. The failure is non-fatal, so a loop goes on
// to report other bad rows, with the time to tell them apart.
void ExpectRelativelyNear(double actual, double expected, double tolerance, const char* what,
                          double timeMin) {
    EXPECT_NEAR(actual, expected, std::fabs(expected) * tolerance) << what << " at " << timeMin;
}

// The flow model's own view of the setup, built apart from the code under test.
ColumnConditions ConditionsAt(const ColumnSetup& setup, double ovenTempC) {
    ColumnConditions column;
    // The setup holds metres while the flow equations take centimetres, so 30 m becomes 3000 cm;
    // the other figures pass over unchanged. The inlet pressure is left out because it goes to the
    // equations as a separate argument.
    column.lengthCm = setup.lengthM * 100;
    column.innerDiameterMm = setup.innerDiameterMm;
    column.filmUm = setup.filmUm;
    column.columnTempC = ovenTempC;
    column.inletTempC = setup.inletTempC;
    column.outletAbsDyn = setup.outletAbsDyn;
    column.gas = setup.gas;
    return column;
}

std::vector<ProgramRow> TableOf(const CarrierControl& control, TableStep step = {}) {
    // A refused table marks the test as failed but does not stop it; the caller then gets an empty
    // vector, over which its loop runs zero times.
    const Outcome<std::vector<ProgramRow>> table =
        ComputeProgramTable(ExampleSetup(), ExampleProgram(), control, step);
    EXPECT_TRUE(table.IsOk());
    return table.IsOk() ? table.Value() : std::vector<ProgramRow>{};
}

// The calculator's own state, set as a user would in kPa, at one oven temperature.
ColumnState DialogAt(double ovenTempC, double inletKpa) {
    ColumnState state;
    state.carrierGas = CarrierGasTable::Entry(testing::kHelium);
    state.columnLengthM = 30;
    state.innerDiameterMm = 0.25;
    state.filmThicknessUm = 0.25;
    state.columnTemperatureC = ovenTempC;
    state.inletPressureInUnit = inletKpa;
    // The state holds pressures in its display unit, so the atmosphere is divided by the kPa
    // factor. The inlet above is likewise a plain number of kPa, whereas the table takes Kpa(100),
    // already converted.
    state.outletPressureInUnit = kStandardAtmosphereDyn / PressureUnitFactor(PressureUnit::Kpa);
    state.inletTemperatureC = 250;
    // The flow, velocity and holdup are derived here, so this has to follow the last input that is
    // set.
    state.Recalculate();
    return state;
}

TEST(ProgramTableTest, ConstantPressureRowsEqualTheDialogAtEachTemperature) {
    const std::vector<ProgramRow> rows =
        TableOf({ControlMode::ConstantPressure, Kpa(100)}, {StepKind::Minutes, 1});
    // The run lasts 28 min and its breakpoints all fall on whole minutes, so they merge with the
    // one-minute steps: minutes 0 to 28 make 29 rows.
    ASSERT_EQ(rows.size(), 29u);
    for (const ProgramRow& row : rows) {
        const ColumnState dialog = DialogAt(row.point.ovenTempC, 100);
        ExpectRelativelyNear(row.point.outletFlowMlMin, dialog.outletFlowMlMin, kIdentity, "flow",
                             row.timeMin);
        ExpectRelativelyNear(row.point.averageVelocityCmS, dialog.averageVelocityCmS, kIdentity,
                             "velocity", row.timeMin);
        ExpectRelativelyNear(row.point.holdupTimeMin, dialog.holdupTimeMin, kIdentity, "holdup",
                             row.timeMin);
        ExpectRelativelyNear(row.point.inletFlowMlMin, dialog.inletFlowMlMin, kIdentity,
                             "inlet flow", row.timeMin);
    }
}

TEST(ProgramTableTest, ConstantPressureFlowAndVelocityFallAsTheOvenHeats) {
    const std::vector<ProgramRow> rows =
        TableOf({ControlMode::ConstantPressure, Kpa(100)}, {StepKind::Degrees, 10});
    for (std::size_t i = 1; i < rows.size(); ++i) {
        // Exact equality is intended: the set pressure is carried into the row, not solved for.
        EXPECT_EQ(rows[i].point.inletGaugeDyn, Kpa(100));
        // During a hold neighbouring rows share one temperature, as at 0 and 2 min, both at 50 C,
        // and a strict comparison would fail. While the oven heats, the gas grows more viscous and
        // the same pressure drives less of it through.
        if (rows[i].point.ovenTempC > rows[i - 1].point.ovenTempC) {
            EXPECT_LT(rows[i].point.outletFlowMlMin, rows[i - 1].point.outletFlowMlMin);
            EXPECT_LT(rows[i].point.averageVelocityCmS, rows[i - 1].point.averageVelocityCmS);
            EXPECT_GT(rows[i].point.holdupTimeMin, rows[i - 1].point.holdupTimeMin);
        }
    }
}

TEST(ProgramTableTest, ConstantFlowRowsAllShowTheSetFlow) {
    const std::vector<ProgramRow> rows =
        TableOf({ControlMode::ConstantFlow, 1.0}, {StepKind::Degrees, 10});
    // The six breakpoints, 14 marks inside the first ramp (60 to 190 C) and nine inside the second
    // (210 to 290 C) make 29 rows. The bound keeps the loop below from passing on a nearly empty
    // table.
    ASSERT_GT(rows.size(), 20u);
    const ColumnSetup setup = ExampleSetup();
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const ColumnPoint& point = rows[i].point;
        // The row must repeat the set flow exactly; whether the solved pressure agrees with it is
        // checked separately below.
        EXPECT_EQ(point.outletFlowMlMin, 1.0);
        // The solved pressure really gives the set flow at the row's temperature.
        const double flowAtPressure =
            ComputeOutletFlow(ConditionsAt(setup, point.ovenTempC), point.inletGaugeDyn);
        ExpectRelativelyNear(flowAtPressure, 1.0, kIdentity, "flow", rows[i].timeMin);
        if (i > 0 && point.ovenTempC > rows[i - 1].point.ovenTempC) {
            // Holding the flow against rising viscosity takes a higher inlet pressure, and the gas
            // crosses the column sooner, the reverse of the holdup under constant pressure.
            EXPECT_GT(point.inletGaugeDyn, rows[i - 1].point.inletGaugeDyn);
            EXPECT_LT(point.holdupTimeMin, rows[i - 1].point.holdupTimeMin);
        }
    }
}

// The run described in the method tools' request: 1.00 mL/min of helium set at 50 C; the
// velocity rises from about 25 to about 33 cm/s by 300 C.
TEST(ProgramTableTest, ConstantFlowVelocityRisesFromAbout25To33) {
    const std::vector<ProgramRow> rows = TableOf({ControlMode::ConstantFlow, 1.0});
    EXPECT_EQ(rows.front().point.ovenTempC, 50);
    EXPECT_EQ(rows.back().point.ovenTempC, 300);
    EXPECT_NEAR(rows.front().point.averageVelocityCmS, 25, 1);
    EXPECT_NEAR(rows.back().point.averageVelocityCmS, 33, 1);
}

TEST(ProgramTableTest, ConstantVelocityRowsKeepTheHoldupTime) {
    const std::vector<ProgramRow> rows =
        TableOf({ControlMode::ConstantVelocity, 30}, {StepKind::Minutes, 2.5});
    const ColumnSetup setup = ExampleSetup();
    for (const ProgramRow& row : rows) {
        EXPECT_EQ(row.point.averageVelocityCmS, 30);
        // The two 30s differ in meaning: 30 m is 3000 cm, which at 30 cm/s takes 100 s, or 1.667
        // min. Temperature does not enter, so the holdup is the same in each row.
        EXPECT_DOUBLE_EQ(row.point.holdupTimeMin, 30 * 100 / 30.0 / 60);
        const double velocityAtPressure = ComputeAverageVelocity(
            ConditionsAt(setup, row.point.ovenTempC), row.point.inletGaugeDyn);
        // The bound is a thousand times wider than kIdentity, leaving room for the error of
        // solving the pressure back from a velocity.
        ExpectRelativelyNear(velocityAtPressure, 30, 1e-9, "velocity", row.timeMin);
    }
}

TEST(ProgramTableTest, RowsAtBreakpointsAndStepsWithoutDuplicates) {
    const CarrierControl control{ControlMode::ConstantPressure, Kpa(100)};
    // A step of zero leaves the breakpoints alone. Steps of 5 min add 5, 10, 15, 20 and 25. Steps
    // of 50 degrees add 100 C at 2 + 50/10 = 7 min, 150 C at 12 and 250 C at 18 + 50/20 = 20.5,
    // while the marks at 200 and 300 C coincide with the ramp ends at 17 and 23 and must not
    // appear twice.
    const struct {
        TableStep step;
        std::vector<double> times;
    } cases[] = {
        {{StepKind::Minutes, 0}, {0, 2, 17, 18, 23, 28}},
        {{StepKind::Minutes, 5}, {0, 2, 5, 10, 15, 17, 18, 20, 23, 25, 28}},
        {{StepKind::Degrees, 50}, {0, 2, 7, 12, 17, 18, 20.5, 23, 28}},
    };
    for (const auto& c : cases) {
        std::vector<double> times;
        for (const ProgramRow& row : TableOf(control, c.step)) {
            times.push_back(row.timeMin);
        }
        EXPECT_EQ(times, c.times) << "step " << c.step.size;
    }
}

TEST(ProgramTableTest, OneRowAtAnyTimeInsideTheProgram) {
    const CarrierControl control{ControlMode::ConstantFlow, 1.2};
    const Outcome<ProgramRow> row =
        ComputeProgramRow(ExampleSetup(), ExampleProgram(), control, 10);
    ASSERT_TRUE(row.IsOk());
    // The initial hold takes 2 of the 10 minutes; the other 8 at 10 C/min raise 50 C to 130 C.
    EXPECT_EQ(row.Value().point.ovenTempC, 130);
    EXPECT_EQ(row.Value().point.outletFlowMlMin, 1.2);

    // These lie just before the start, just past the end at 28 min, and nowhere. NaN compares
    // false with both ends, so a plain test for being outside the range would let it through.
    for (const double outside : {-0.1, 28.01, static_cast<double>(NAN)}) {
        const Outcome<ProgramRow> refused =
            ComputeProgramRow(ExampleSetup(), ExampleProgram(), control, outside);
        ASSERT_FALSE(refused.IsOk()) << outside;
        EXPECT_EQ(refused.Error().input, MethodInput::Time);
    }
}

TEST(ProgramTableTest, StepsThatWouldFloodTheTableAreRefused) {
    const CarrierControl control{ControlMode::ConstantPressure, Kpa(100)};
    // A step of 1e-7 min over 28 min would mean 280 million rows, and 1e-9 degrees over a 250
    // degree rise far more. Negative and infinite steps report a fault of their own instead of a
    // row count. The step of 0.001 min at the end makes about 28 thousand rows and is accepted.
    const struct {
        TableStep step;
        InputFault fault;
    } cases[] = {
        {{StepKind::Minutes, 1e-7}, InputFault::TooManyRows},
        {{StepKind::Degrees, 1e-9}, InputFault::TooManyRows},
        {{StepKind::Minutes, -1}, InputFault::Negative},
        {{StepKind::Degrees, INFINITY}, InputFault::NotFinite},
    };
    for (const auto& c : cases) {
        const auto table = ComputeProgramTable(ExampleSetup(), ExampleProgram(), control, c.step);
        ASSERT_FALSE(table.IsOk()) << c.step.size;
        // The whole error is compared, so the refusal must also name the step as the input at
        // fault.
        EXPECT_EQ(table.Error(), (InputError{MethodInput::TableStep, c.fault})) << c.step.size;
    }
    // The largest table allowed is still built.
    EXPECT_TRUE(
        ComputeProgramTable(ExampleSetup(), ExampleProgram(), control, {StepKind::Minutes, 0.001})
            .IsOk());
}

}  // namespace
}  // namespace ostrel
