/*
 * Turns an oven program of holds and ramps into times and temperatures: its total length, the
 * temperature at a given minute, the ends of its segments and the moments when it passes evenly
 * spaced temperatures. The example program and small literal ones are checked against figures
 * worked out by hand.
 */
#include <gtest/gtest.h>

#include <vector>

#include "MethodFixtures.h"
#include "method/TemperatureProgram.h"

namespace ostrel {
namespace {

using testing::ExampleProgram;

TEST(TemperatureProgramTest, DurationSumsHoldsAndRampTimes) {
    // 2 + 15 + 1 + 5 + 5
    EXPECT_DOUBLE_EQ(ProgramDuration(ExampleProgram()), 28);
    EXPECT_DOUBLE_EQ(ProgramDuration({40, 3, {}}), 3);
}

TEST(TemperatureProgramTest, TemperatureAtTimesAcrossHoldsAndRamps) {
    const TemperatureProgram program = ExampleProgram();
    // At 18.25 min the second ramp has run 0.25 min at 20 C/min, giving 205 C. Times before the
    // start or after the end take the nearest end's temperature instead of being refused.
    const struct {
        double timeMin;
        double tempC;
    } cases[] = {
        {-1, 50},  {0, 50},      {2, 50},   {2.5, 55}, {10, 130}, {17, 200}, {17.5, 200},
        {18, 200}, {18.25, 205}, {23, 300}, {25, 300}, {28, 300}, {40, 300},
    };
    for (const auto& c : cases) {
        EXPECT_DOUBLE_EQ(OvenTemperatureAt(program, c.timeMin), c.tempC) << "at " << c.timeMin;
    }
}

// In the second program the ramps take (100 - 40)/10 = 6 and (110 - 100)/5 = 2 min. The absent
// holds would otherwise repeat 0 and 6.
TEST(TemperatureProgramTest, BreakpointsSkipZeroLengthSegments) {
    EXPECT_EQ(ProgramBreakpoints(ExampleProgram()), (std::vector<double>{0, 2, 17, 18, 23, 28}));
    // No initial hold, and a ramp without hold.
    EXPECT_EQ(ProgramBreakpoints({40, 0, {{10, 100, 0}, {5, 110, 2}}}),
              (std::vector<double>{0, 6, 8, 10}));
}

TEST(TemperatureProgramTest, DegreeStepsFallInsideRampsOnly) {
    // Marks at 100 and 150 in the first ramp; 200 is its end (a breakpoint); 250 in the second.
    const std::vector<double> times = TimesAtTemperatureSteps(ExampleProgram(), 50);
    ASSERT_EQ(times.size(), 3u);
    EXPECT_DOUBLE_EQ(times[0], 7);
    EXPECT_DOUBLE_EQ(times[1], 12);
    EXPECT_DOUBLE_EQ(times[2], 20.5);
}

TEST(TemperatureProgramTest, DegreeStepsCountFromTheInitialTemperature) {
    // 35 C marks from 50: 85, 120, 155, 190 | 225, 260, 295.
    const std::vector<double> times = TimesAtTemperatureSteps(ExampleProgram(), 35);
    ASSERT_EQ(times.size(), 7u);
    for (const double time : times) {
        const double offset = OvenTemperatureAt(ExampleProgram(), time) - 50;
        // Adding a half and truncating rounds to the nearest whole step, which works because the
        // offsets are positive.
        EXPECT_NEAR(offset / 35, static_cast<int>(offset / 35 + 0.5), 1e-12) << "at " << time;
    }
}

}  // namespace
}  // namespace ostrel
