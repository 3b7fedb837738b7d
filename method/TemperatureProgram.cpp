/*
 * Walks an oven program from its initial hold through its ramps, carrying the time and temperature
 * at which the next segment starts. A ramp's duration is not stored but follows from the
 * temperature before it, so the ramps have to be taken in order.
 */
#include "TemperatureProgram.h"

namespace ostrel {

namespace {

// From 50 to 200 degrees at 10 per minute takes 15 minutes. The rate must not be zero and must
// have the sign of the temperature change, or the time is not finite or runs backwards.
double RampMinutes(double startTempC, const OvenRamp& ramp) {
    return (ramp.finalTempC - startTempC) / ramp.rateCPerMin;
}

void AppendIfLater(std::vector<double>& times, double timeMin) {
    if (times.empty() || timeMin > times.back()) {
        times.push_back(timeMin);
    }
}

}  // namespace

double ProgramDuration(const TemperatureProgram& program) {
    double timeMin = program.initialHoldMin;
    double tempC = program.initialTempC;
    for (const OvenRamp& ramp : program.ramps) {
        timeMin += RampMinutes(tempC, ramp) + ramp.holdMin;
        tempC = ramp.finalTempC;
    }
    return timeMin;
}

double OvenTemperatureAt(const TemperatureProgram& program, double timeMin) {
    double segmentStart = program.initialHoldMin;
    double tempC = program.initialTempC;
    if (timeMin <= segmentStart) {
        return tempC;
    }
    for (const OvenRamp& ramp : program.ramps) {
        const double rampEnd = segmentStart + RampMinutes(tempC, ramp);
        // Strictly less, so that the ramp's very end returns the stored final temperature, not an
        // interpolated one.
        if (timeMin < rampEnd) {
            return tempC + (timeMin - segmentStart) * ramp.rateCPerMin;
        }
        tempC = ramp.finalTempC;
        segmentStart = rampEnd + ramp.holdMin;
        if (timeMin <= segmentStart) {
            return tempC;
        }
    }
    return tempC;
}

std::vector<double> ProgramBreakpoints(const TemperatureProgram& program) {
    std::vector<double> times{0};
    double timeMin = program.initialHoldMin;
    double tempC = program.initialTempC;
    AppendIfLater(times, timeMin);
    for (const OvenRamp& ramp : program.ramps) {
        timeMin += RampMinutes(tempC, ramp);
        AppendIfLater(times, timeMin);
        timeMin += ramp.holdMin;
        AppendIfLater(times, timeMin);
        tempC = ramp.finalTempC;
    }
    return times;
}

std::vector<double> TimesAtTemperatureSteps(const TemperatureProgram& program, double stepC) {
    std::vector<double> times;
    double rampStart = program.initialHoldMin;
    double tempC = program.initialTempC;
    // Marks counted from the initial temperature carry no accumulated error.
    double stepCount = 1;
    double mark = program.initialTempC + stepC;
    for (const OvenRamp& ramp : program.ramps) {
        // The mark carries over from ramp to ramp, so a temperature already reported is not
        // reported again on reheating. From 50 to 100 in steps of 20 the marks are 70 and 90, and
        // 110 waits for a hotter ramp. stepC must be positive, since the loop ends only when the
        // mark has risen to the ramp's final temperature.
        for (; mark < ramp.finalTempC; mark = program.initialTempC + ++stepCount * stepC) {
            if (mark > tempC) {
                AppendIfLater(times, rampStart + (mark - tempC) / ramp.rateCPerMin);
            }
        }
        rampStart += RampMinutes(tempC, ramp) + ramp.holdMin;
        tempC = ramp.finalTempC;
    }
    return times;
}

}  // namespace ostrel
