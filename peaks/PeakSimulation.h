#pragma once

#include <optional>
#include <string>
#include <vector>

#include "Compound.h"
#include "PeakRun.h"

namespace ostrel {

// What became of a compound under the run.
enum class ElutionStatus {
    Eluted,        // during the oven program
    AfterProgram,  // after the program's last hold, at its final temperature
    NotEluted,     // still in the column kElutionLimitMin after the program's end
    Failed,        // the integration could not follow it (its steps shrank to nothing)
};

// One compound's peak. Only an eluted compound (Eluted or AfterProgram, eluted true) has
// figures. Without a formula, or with a carrier gas that has no diffusion data, sigmaS is none.
struct Peak {
    std::string name;
    bool eluted = false;
    ElutionStatus status = ElutionStatus::NotEluted;
    double retentionMin = 0;
    std::optional<double> sigmaS;
    double elutionTempC = 0;
    double retentionFactorAtElution = 0;
    // To the next peak in elution order: (t2 - t1) / (2 (sigma1 + sigma2)).
    std::optional<double> resolutionToNext;
};

// How long after the program's end a compound may still elute.
inline constexpr double kElutionLimitMin = 1000;

// The peak of one compound under a checked run.
Peak SimulatePeak(const PeakRun& run, const Compound& compound);

// The peaks of all compounds in elution order (those that do not elute last, in their given
// order), with the resolution of each eluted pair of neighbours.
std::vector<Peak> SimulatePeaks(const PeakRun& run, const std::vector<Compound>& compounds);

}  // namespace ostrel
