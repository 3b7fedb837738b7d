#pragma once

#include <vector>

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
// first time that has no answer.
Outcome<std::vector<ProgramRow>> ComputeCurveRows(const ColumnSetup& setup,
                                                  const TemperatureProgram& program,
                                                  const CarrierControl& control, int samplesAcross);

}  // namespace ostrel
