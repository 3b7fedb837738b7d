#pragma once

#include <vector>

namespace ostrel {

// One oven ramp: heat at rateCPerMin (degrees C per minute) to finalTempC, then hold holdMin.
struct OvenRamp {
    double rateCPerMin = 0;
    double finalTempC = 0;
    double holdMin = 0;
};

// An oven temperature program: the initial temperature and hold, then the ramps in order.
// Times in minutes from injection.
struct TemperatureProgram {
    double initialTempC = 0;
    double initialHoldMin = 0;
    std::vector<OvenRamp> ramps;
};

// The length of the run, minutes.
double ProgramDuration(const TemperatureProgram& program);

// Oven temperature at timeMin; before 0 the initial temperature, after the end the last one.
double OvenTemperatureAt(const TemperatureProgram& program, double timeMin);

// The times at which the program changes course: 0, the end of every hold and ramp.
// Increasing; a zero-length hold or ramp gives no second time.
std::vector<double> ProgramBreakpoints(const TemperatureProgram& program);

// The times inside ramps at which the oven reaches initialTempC + k * stepC (k = 1, 2, ...),
// each the first time it is reached. Increasing.
std::vector<double> TimesAtTemperatureSteps(const TemperatureProgram& program, double stepC);

}  // namespace ostrel
