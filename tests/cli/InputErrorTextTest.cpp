/*
 * Pins down the exact wording a user gets when a command-line input is refused. A table feeds
 * DescribeInputError an input, a fault and, where it matters, a column side and a ramp number, and
 * compares the whole text. A second test sends errors through DescribeCalcInputError, which names
 * another option for the temperature.
 */
#include "cli/InputErrorText.h"

#include <gtest/gtest.h>

#include <string>

namespace ostrel::cli {
namespace {

TEST(InputErrorTextTest, EachRefusalIsOneSentenceNamingTheInputAndItsOption) {
    using enum MethodInput;
    using enum InputFault;
    const struct {
        // The braces below give the input, the fault, the side and the ramp number, and the last
        // two may be left out. Ramp numbers are printed as they stand, so 2 reads "ramp 2". The
        // New side turns the diameter's option into --to-diameter, yet the initial temperature
        // keeps its plain name and --program.
        InputError error;
        std::string expected;
    } cases[] = {
        {{ColumnLength, NotPositive}, "the column length (--length) must be above zero"},
        {{FilmThickness, FilmFillsBore},
         "the film thickness (--film) leaves no bore: it must be less than half the inner "
         "diameter"},
        {{InletTemperature, AtOrBelowAbsoluteZero},
         "the inlet temperature (--inlet-temp) must be above absolute zero (-273.15 C)"},
        {{RampRate, NeverReachesFinal, SetupSide::Original, 1},
         "the rate of ramp 1 (--program) must be above zero"},
        {{RampFinalTemperature, NeverReachesFinal, SetupSide::Original, 2},
         "the final temperature of ramp 2 (--program) must be above the temperature the ramp "
         "starts from"},
        {{RampHold, Negative, SetupSide::Original, 3},
         "the hold of ramp 3 (--program) must not be negative"},
        {{Program, EmptyProgram},
         "the oven program (--program) lasts no time: give it a hold or "
         "a ramp"},
        {{TableStep, TooManyRows},
         "the table step (--step) gives more than 100000 rows: take a larger step"},
        {{SetPoint, InletNotAboveOutlet},
         "the set point (--inlet, --flow or --velocity) gives an inlet pressure at or below the "
         "outlet pressure"},
        {{InnerDiameter, NotPositive, SetupSide::New},
         "the new column's inner diameter (--to-diameter) must be above zero"},
        {{NewSetPoint, NoSolution, SetupSide::New},
         "the new column's set point (--to-inlet, --to-flow or --to-velocity) has no finite "
         "physical answer for this column"},
        {{SpeedGain, NotPositive}, "the speed gain (--gain) must be above zero"},
        {{InitialTemperature, NotFinite, SetupSide::New},
         "the initial oven temperature (--program) is not a finite number"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(DescribeInputError(c.error), c.expected);
    }
}

TEST(InputErrorTextTest, CalcNamesItsTemperatureOptionForTheOneMomentProgram) {
    // The table above has this same input as the initial oven temperature with --program.
    EXPECT_EQ(DescribeCalcInputError({MethodInput::InitialTemperature, InputFault::NotFinite}),
              "the column temperature (--temp) is not a finite number");
    // An input other than the temperature must read just as it does from DescribeInputError.
    EXPECT_EQ(DescribeCalcInputError({MethodInput::ColumnLength, InputFault::NotPositive}),
              "the column length (--length) must be above zero");
}

}  // namespace
}  // namespace ostrel::cli
