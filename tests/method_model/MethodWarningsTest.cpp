// Warnings beside the oven program window's figures: what the user's inputs ask of the
// instrument and the gas. They inform and never block.
#include <functional>
#include <sstream>

#include "OpenMethodWindow.h"

namespace ostrel::testing {
namespace {

using namespace method_ids;

// Position in the outlet list, counted from 0; position 0 is the outlet at 1 atm.
constexpr int kVacuumChoice = 1;

// getline adds no line for a newline at the very end, and empty text gives no lines at all, so the
// size of the result is the number of warnings.
std::vector<std::string> LinesOf(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream stream(text);
    for (std::string line; std::getline(stream, line);) lines.push_back(line);
    return lines;
}

// Each '*' of a pattern matches any run of characters.
bool Matches(const std::string& line, const std::string& pattern) {
    const std::size_t star = pattern.find('*');
    if (star == std::string::npos) return line == pattern;
    // Text before the star has to match literally. A line shorter than that compares unequal and
    // leaves here, so the positions tried below stay within the line.
    if (line.compare(0, star, pattern, 0, star) != 0) return false;
    const std::string rest = pattern.substr(star + 1);
    // The rest of the pattern is tried after each possible run, including one that takes the whole
    // line; that last try lets a star at the end match. For "ab" and "a*", the rest is empty and
    // matches only once from is 2.
    for (std::size_t from = star; from <= line.size(); ++from) {
        if (Matches(line.substr(from), rest)) return true;
    }
    return false;
}

class MethodWarningsTest : public OpenMethodWindow {
protected:
    std::vector<std::string> Warnings() const {
        return LinesOf(controls.ControlText(kWarningsText));
    }
};

// Helium's optimum band is 16-38 cm/s; the instrument's limit 100 psi, 689.5 kPa.
TEST_F(MethodWarningsTest, EachConditionWarnsBesideFiguresThatStayCurrent) {
    const std::string helium = " the optimum range of Helium, 16–38 cm/s";
    const struct {
        const char* name;
        // Runs after the window has opened, since it types into the controls or calls the model.
        std::function<void()> enter;
        // One pattern per warning, in the order shown; a warning too many or too few fails the
        // case.
        std::vector<std::string> expected;
    } cases[] = {
        {"the start: constant flow speeds the carrier up as the oven heats",
         [] {},
         {"Constant flow: average velocity as high as *"}},
        {"an inlet above the instrument's limit",
         [this] { Type(kInletPressureBox, 700); },
         {"Constant pressure: average velocity as high as *",
          "Constant pressure: inlet pressure as high as 700.0 kPa is above the instrument's "
          "limit, 689.5 kPa",
          "Constant flow: average velocity as high as *",
          "Constant flow: inlet pressure as high as *"}},
        {"a slow carrier",
         [this] { Type(kInletPressureBox, 30); },
         {"Constant pressure: average velocity as low as *",
          "Constant flow: average velocity as low as *"}},
        {"a vacuum outlet below ambient at the inlet",
         [this] {
             // The vacuum has to be chosen first. An inlet of -60 kPa gauge is about 41.3 kPa
             // absolute, which lies below an outlet of 1 atm and would be refused there, but above
             // a vacuum.
             Choose(kProgramColumn.outletCombo, kVacuumChoice);
             Type(kInletPressureBox, -60);
         },
         {"Constant pressure: inlet pressure as low as -60.0 kPa, gauge, is below ambient: the "
          "inlet cannot deliver it",
          "Constant pressure: average velocity as low as *",
          "Constant flow: inlet pressure as low as -60.0 kPa, gauge, is below ambient: the inlet "
          "cannot deliver it",
          "Constant flow: average velocity as low as *"}},
        {"a ramp faster than the oven",
         [this] { EditRamp(1, 0, "150"); },
         {"A ramp of 150 °C/min is faster than the oven can heat, at most 120 °C/min",
          "Constant flow: average velocity as high as *"}},
        {"a phase limit below the program's top",
         [this] {
             WarningLimits limits;
             // The program's second ramp ends at 300 °C, 20 above this limit; the other limits
             // keep their defaults.
             limits.phaseLimitC = 280;
             // Setting the limits is enough to renew the warnings, with no input typed.
             model->SetWarningLimits(limits);
         },
         {"The oven reaches 300 °C, above the phase's limit of 280 °C",
          "Constant flow: average velocity as high as *"}},
        {"an oven whose top is below the program's",
         [this] {
             WarningLimits limits;
             limits.maxOvenTempC = 250;
             model->SetWarningLimits(limits);
         },
         {"The oven reaches 300 °C, above its maximum of 250 °C",
          "Constant flow: average velocity as high as *"}},
        {"an instrument of a lower limit, a slower oven",
         [this] {
             WarningLimits limits;
             // Limits are held in the factor's base unit, not in kPa: 90 kPa becomes 900,000, and
             // the start's inlet of 100 kPa, 1,000,000, passes it.
             limits.inletLimitGaugeDyn = 90 * PressureUnitFactor(PressureUnit::Kpa);
             // The start's ramps run at 10 and 20 °C/min, so only the second is reported.
             limits.maxOvenRateCPerMin = 15;
             model->SetWarningLimits(limits);
         },
         {"A ramp of 20 °C/min is faster than the oven can heat, at most 15 °C/min",
          "Constant pressure: inlet pressure as high as 100.0 kPa is above the instrument's "
          "limit, 90.0 kPa",
          "Constant flow: average velocity as high as *",
          "Constant flow: inlet pressure as high as *"}},
        {"an inlet far past what laminar flow carries",
         [this] { Type(kInletPressureBox, 300000); },
         {"Constant pressure: average velocity as high as *",
          "Constant pressure: inlet pressure as high as *",
          "Constant pressure: the carrier would pass the speed of sound (1058 m/s at 50 °C) over "
          "*",
          "Constant pressure: Reynolds number as high as * (at 50 °C) is above the laminar "
          "limit of 2000: the flow would be turbulent, and the laminar flow law does not hold",
          "Constant flow: average velocity as high as *",
          "Constant flow: inlet pressure as high as *",
          "Constant flow: the carrier would pass the speed of sound (1058 m/s at 50 °C) over *",
          "Constant flow: Reynolds number as high as *"}},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.name);
        controls = InMemoryMethodControls();  // a window of its own
        Open();
        test.enter();
        const std::vector<std::string> warnings = Warnings();
        // Equal sizes are asserted before the loop, because it indexes both lists by one counter.
        ASSERT_EQ(warnings.size(), test.expected.size()) << controls.ControlText(kWarningsText);
        for (std::size_t i = 0; i < warnings.size(); ++i) {
            EXPECT_TRUE(Matches(warnings[i], test.expected[i])) << warnings[i];
            // The patterns hide the end of a velocity warning behind a star; here the gas and its
            // range are checked for each of them.
            if (warnings[i].find("velocity") != std::string::npos) {
                EXPECT_NE(warnings[i].find(helium), std::string::npos) << warnings[i];
            }
        }
        // The figures stay, and can be saved.
        EXPECT_EQ(Status(), "");
        EXPECT_FALSE(Rows().empty());
        EXPECT_TRUE(controls.IsEnabled(kSaveCsvButton));
    }
}

// Pressures in the calculator's unit; a velocity's figure is the worst of the curves.
TEST_F(MethodWarningsTest, FiguresAreInTheCalculatorsUnitsAndTheWorstOfTheRun) {
    Open(ExampleStart(PressureUnit::Psi));
    Type(kInletPressureBox, 110);
    const std::vector<std::string> warnings = Warnings();
    ASSERT_GE(warnings.size(), 2u);
    EXPECT_EQ(warnings[1],
              "Constant pressure: inlet pressure as high as 110.0 psi is above the instrument's "
              "limit, 100.0 psi");
    // At constant pressure the carrier is fastest at the start, the table's first row.
    EXPECT_EQ(warnings[0], "Constant pressure: average velocity as high as " + Rows()[0][3] +
                               " cm/s is above the optimum range of Helium, 16–38 cm/s");
}

// Without figures there is nothing to warn about: the refusal says what is wrong.
TEST_F(MethodWarningsTest, ARefusalClearsTheWarnings) {
    Open();
    Type(kInletPressureBox, 700);
    ASSERT_FALSE(Warnings().empty());
    // The first ramp starts at 50 °C, so a final temperature of 20 °C is refused.
    EditRamp(0, 1, "20");
    EXPECT_NE(Status(), "");
    EXPECT_TRUE(Warnings().empty());
    EditRamp(0, 1, "200");
    EXPECT_EQ(Status(), "");
    // The inlet is still 700 kPa, so the four warnings, two for each control mode, come back
    // without its being typed again.
    EXPECT_EQ(Warnings().size(), 4u);
}

}  // namespace
}  // namespace ostrel::testing
