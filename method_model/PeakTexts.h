#pragma once

#include <string>
#include <vector>

#include "method/TemperatureProgram.h"
#include "peaks/PeakSimulation.h"

// The window's words for simulated peaks: the peak table's rows and the warnings for compounds
// that elute after the program, not at all, or that the simulation lost.
namespace ostrel {

class MethodWindowControls;

// The peak table's column titles, units on lines of their own.
std::vector<std::string> PeakTableTitles(const MethodWindowControls& controls);

// Name, retention time (min), sigma (s), resolution to the next peak and a note: empty cells
// where a figure does not exist; the note says when a peak came after the program (and at what
// temperature), that a compound does not elute, or that its simulation failed.
std::vector<std::vector<std::string>> PeakTableRows(const MethodWindowControls& controls,
                                                    const std::vector<Peak>& peaks);

// A line for each of those three kinds that occurs, naming its compounds and the program's end
// and the cut-off the simulation applied; empty when every peak eluted during the program.
std::string DescribePeakWarnings(const MethodWindowControls& controls,
                                 const std::vector<Peak>& peaks, const TemperatureProgram& program);

// Two blocks of lines as one, either of them possibly empty.
std::string JoinLines(const std::string& first, const std::string& second);

}  // namespace ostrel
