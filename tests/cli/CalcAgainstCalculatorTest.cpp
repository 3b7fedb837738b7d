/*
 * Works out each set of conditions twice, once by a simulated user acting on the calculator and
 * once by the calc subcommand, and compares the two sets of texts. Cases pairs a function that
 * drives the calculator with the arguments that say the same to the tool. The test gives each pair
 * a new calculator, runs the tool with CSV output and sets the cells of its one data row against
 * the texts in the calculator's state.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "CliRun.h"
#include "calculator/CalculatorController.h"
#include "calculator/ColumnState.h"
#include "ids/ResourceIds.h"
#include "tests/support/InMemoryControls.h"
#include "tests/support/SimulatedUser.h"

// "calc" shows, to the digit, what the calculator shows for the same conditions. The
// calculator reads every text back when the user types, so a typed value enters with the
// digits its field shows (one atmosphere is then 101.3 kPa); a click on an outlet button last
// recomputes with the exact outlet. The calculator's inlet starts at 0 C, the tool's at 250 C:
// each case gives the tool the calculator's.
namespace ostrel {
namespace {

using testing::CsvCells;
using testing::Lines;
using testing::RunCli;

// A plain struct instead of a test fixture, because one test needs a new calculator for each case
// in its loop.
struct Calculator {
    Calculator() {
        controller.SetStartSliderRanges();
        controller.StartUp();
    }

    // Takes the texts as a user would enter them, in m, mm, um and degrees C. Each replacement
    // recalculates at once, so the figures in between belong to a half-entered column.
    void EnterColumn(const std::string& length, const std::string& diameter,
                     const std::string& film, const std::string& temperature) {
        user.Replace(ids::kColumnLengthEdit, length);
        user.Replace(ids::kInnerDiameterEdit, diameter);
        user.Replace(ids::kFilmThicknessEdit, film);
        user.Replace(ids::kColumnTemperatureEdit, temperature);
    }

    // The order of these members matters: they are built from top to bottom, and the controller is
    // given the state and the controls, the user the controls and the controller.
    ColumnState state;
    InMemoryControls controls;
    CalculatorController controller{state, controls};
    SimulatedUser user{controls, controller};
};

struct Case {
    std::string name;
    std::function<void(Calculator&)> actInCalculator;
    // Only what follows "calc --format csv"; the test puts those words in front.
    std::vector<std::string> cliArgs;
};

std::vector<Case> Cases() {
    const std::vector<std::string> column30m = {"--length", "30m",    "--diameter", "0.25mm",
                                                "--film",   "0.25um", "--temp",     "100C"};
    // Puts the shared 30 m column before a case's own arguments. The vector is taken by value, so
    // it can be extended and returned.
    const auto with = [&](std::vector<std::string> more) {
        more.insert(more.begin(), column30m.begin(), column30m.end());
        return more;
    };
    return {
        {"helium, 100 kPa, outlet clicked to one atmosphere last",
         [](Calculator& c) {
             c.EnterColumn("30", "0.25", "0.25", "100");
             c.user.Replace(ids::kInletPressureEdit, "100");
             c.user.ClickRadio(ids::kOneAtmosphereRadio);
         },
         with({"--inlet", "100kPa", "--outlet", "atm", "--inlet-temp", "0C"})},
        {"hydrogen in psi, inlet typed, outlet at one atmosphere",
         [](Calculator& c) {
             c.user.ChooseGas(1);
             // The unit is clicked before any pressure is typed, so that 14.5 is read as psi;
             // after the inlet was typed, the click would convert the number.
             c.user.ClickRadio(ids::kPsiRadio);
             c.EnterColumn("30", "0.25", "0.25", "100");
             c.user.Replace(ids::kInletPressureEdit, "14.5");
             c.user.Replace(ids::kInletTemperatureEdit, "250");
         },
         with({"--gas", "H2", "--inlet", "14.5psi", "--outlet", "atm", "--inlet-temp", "250C"})},
        {"nitrogen in bar into vacuum",
         [](Calculator& c) {
             c.user.ChooseGas(2);
             c.user.ClickRadio(ids::kBarRadio);
             c.user.ClickRadio(ids::kVacuumRadio);
             // The fields take "0.32" and "1.00" where the tool is given "0.32mm" and "1um", so
             // the two sides also have to agree on how a value is read.
             c.EnterColumn("15", "0.32", "1.00", "60");
             c.user.Replace(ids::kInletPressureEdit, "0.5");
         },
         {"--gas", "nitrogen", "--length", "15m", "--diameter", "0.32mm", "--film", "1um", "--temp",
          "60C", "--inlet", "0.5bar", "--outlet", "vacuum", "--inlet-temp", "0C"}},
        {"flow typed, solved for the inlet pressure",
         [](Calculator& c) {
             c.EnterColumn("30", "0.25", "0.25", "100");
             // Typed last, so the inlet pressure is solved for the finished column. The tool gets
             // its inlet temperature as 273.15K, which is the calculator's 0 C in another unit.
             c.user.Replace(ids::kOutletFlowEdit, "1.2");
         },
         with({"--flow", "1.2mL/min", "--outlet", "atm", "--inlet-temp", "273.15K"})},
        {"velocity typed in kgf/cm2 with another outlet",
         [](Calculator& c) {
             c.user.ClickRadio(ids::kKgfPerCm2Radio);
             // The outlet edit is disabled while one atmosphere is chosen, so this click has to
             // come before the outlet is typed. The tool's --unit then makes its pressure cells
             // kgf/cm2, like the calculator's texts.
             c.user.ClickRadio(ids::kOtherOutletRadio);
             c.user.Replace(ids::kOutletPressureEdit, "1.5");
             c.EnterColumn("30", "0.25", "0.25", "100");
             c.user.Replace(ids::kAverageVelocityEdit, "35");
         },
         with({"--velocity", "35", "--outlet", "1.5kgf/cm2", "--unit", "kgf/cm2", "--inlet-temp",
               "0"})},
        {"argon at a cold oven into vacuum, velocity typed",
         [](Calculator& c) {
             // Index 3 is the argon/methane entry of the gas list, which the tool knows as Ar.
             c.user.ChooseGas(3);
             c.user.ClickRadio(ids::kVacuumRadio);
             c.EnterColumn("60", "0.53", "5.00", "-20");
             c.user.Replace(ids::kAverageVelocityEdit, "12.5");
         },
         {"--gas", "Ar", "--length", "60m", "--diameter", "0.53mm", "--film", "5um", "--temp",
          "-20C", "--velocity", "12.5cm/s", "--outlet", "vacuum", "--inlet-temp", "0C"}},
    };
}

TEST(CalcAgainstCalculatorTest, CalcShowsTheCalculatorsFiguresToTheDigit) {
    for (const Case& c : Cases()) {
        Calculator calculator;
        c.actInCalculator(calculator);
        const ColumnState& shown = calculator.state;

        std::vector<std::string> args{"calc", "--format", "csv"};
        args.insert(args.end(), c.cliArgs.begin(), c.cliArgs.end());
        const auto result = RunCli(args);
        // An assertion, since without a successful run there are no cells to compare; it ends the
        // whole test, not just this case.
        ASSERT_EQ(result.status, 0) << c.name << ": " << result.err;
        const std::vector<std::string> lines = Lines(result.out);
        // A header and one row of figures.
        ASSERT_EQ(lines.size(), 2u) << c.name;
        const std::vector<std::string> cells = CsvCells(lines[1]);
        // This order has to follow the columns of calc's CSV table. The vectors are compared
        // whole, so a missing or an added column fails just as a wrong digit does.
        const std::vector<std::string> expected = {
            shown.columnTemperatureText, shown.outletPressureText,  shown.inletPressureText,
            shown.outletFlowText,        shown.averageVelocityText, shown.holdupTimeText,
            shown.inletFlowText,         shown.inletTemperatureText};
        EXPECT_EQ(cells, expected) << c.name;
    }
}

}  // namespace
}  // namespace ostrel
