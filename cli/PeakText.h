#pragma once

#include <string>
#include <vector>

#include "WarningText.h"
#include "method/TemperatureProgram.h"
#include "peaks/PeakSimulation.h"

// What the tool says of each simulated peak: its note in the table, its status for scripts and
// its warning, each naming the program's end and the cut-off that the simulation applied.
namespace ostrel::cli {

// "eluted", "after_program", "not_eluted" or "failed": the JSON and CSV status.
std::string ElutionStatusCode(ElutionStatus status);

// The table's note: empty for a peak eluted during the program with a width.
std::string PeakNote(const Peak& peak, const TemperatureProgram& program);

// A warning for each compound that elutes after the program, does not elute, fails or has no
// width, in the peaks' order.
std::vector<Warning> PeakWarnings(const std::vector<Peak>& peaks,
                                  const TemperatureProgram& program);

}  // namespace ostrel::cli
