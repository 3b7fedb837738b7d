#pragma once

#include <optional>
#include <string>
#include <vector>

#include "PlotContent.h"
#include "method/ColumnSetup.h"
#include "method/TemperatureProgram.h"
#include "peaks/Compound.h"
#include "peaks/PeakSimulation.h"

// The chromatogram of the window's method: which compounds, their simulated peaks, the trace
// with each peak named at its apex, and the table of retention times, widths and resolutions.
namespace ostrel {

// Neighbours resolved less than this overlap at the baseline: their labels are marked.
inline constexpr double kBaselineResolution = 1.5;

// A shipped library's compounds on one phase; with no phase named, on the library's first. None
// for a library or phase that is not shipped.
std::vector<Compound> ChooseCompounds(const std::string& library, const std::string& phase = {});

// The peaks of the compounds under a constant-control method, the outlet as the column has it and
// gauge pressures read against one atmosphere; none when the method cannot be simulated.
std::optional<std::vector<Peak>> SimulateMethodPeaks(const ColumnSetup& column,
                                                     const CarrierControl& control,
                                                     const TemperatureProgram& program,
                                                     const std::vector<Compound>& compounds);

// The trace from the start of the run to past the last peak as one series, relative to the
// tallest peak (100), each eluted peak named at its apex and, where a neighbour is resolved less
// than kBaselineResolution, marked with it.
PlotContent ChromatogramPlot(const std::vector<Peak>& peaks, const std::string& xTitle,
                             const std::string& yTitle, const std::string& traceName);

// The original chromatogram and the translated one on a time axis lined up with it: the
// translated axis runs over the original's divided by the speed gain.
struct ChromatogramPair {
    PlotContent original;
    PlotContent translated;
};

ChromatogramPair LineUpChromatograms(PlotContent original, PlotContent translated,
                                     double speedGain);

}  // namespace ostrel
