#pragma once

#include <vector>

#include "PeakSimulation.h"

namespace ostrel {

// The detector signal of a set of peaks, each a Gaussian of unit area in minutes, sampled at
// sampleCount evenly spaced times from startMin to endMin (both included). Peaks without a
// width or that did not elute add nothing.
std::vector<double> ChromatogramTrace(const std::vector<Peak>& peaks, double startMin,
                                      double endMin, int sampleCount);

}  // namespace ostrel
