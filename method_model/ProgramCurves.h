#pragma once

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "method/ColumnPoint.h"
#include "method/ColumnSetup.h"
#include "method/InputError.h"
#include "method/ProgramTable.h"
#include "method/TemperatureProgram.h"

// The program sampled for the plot's curves, on its own and finer than any table step.
namespace ostrel {

// Every breakpoint, and inside each ramp as many times as keep neighbours at most 1/samplesAcross
// of the run's duration and of its temperature span apart, so that a curve drawn samplesAcross
// pixels wide along either axis is sampled at least every pixel. A hold is not divided: every
// figure depends on the oven temperature alone, so a hold is straight between its ends.
std::vector<double> CurveSampleTimes(const TemperatureProgram& program, int samplesAcross);

// The carrier under the control at each of CurveSampleTimes; the refusal of the inputs or of the
// first time that has no answer. A sample inside a ramp is at the temperature the ramp reaches
// that far into it, counted from the ramp's start.
Outcome<std::vector<ProgramRow>> ComputeCurveRows(const ColumnSetup& setup,
                                                  const TemperatureProgram& program,
                                                  const CarrierControl& control, int samplesAcross);

// ComputeCurveRows with the figures of every oven temperature sampled before kept for as long
// as the column and the control stay: a program whose times or holds are edited samples the
// temperatures it sampled before, and those cost nothing.
class CurveSampler {
public:
    Outcome<std::vector<ProgramRow>> Rows(const ColumnSetup& setup,
                                          const TemperatureProgram& program,
                                          const CarrierControl& control, int samplesAcross);

private:
    ColumnPoint PointAt(const ColumnSetup& setup, const CarrierControl& control, double tempC);

    std::vector<double> carrier;  // the column and control of the figures kept
    std::unordered_map<std::uint64_t, ColumnPoint> pointsByTemperature;  // by the value's bits
};

}  // namespace ostrel
