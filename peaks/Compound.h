#pragma once

#include <string>

#include "MolecularFormula.h"
#include "RetentionFactor.h"

namespace ostrel {

// One compound's retention on one stationary phase. Without a formula there is no diffusion
// coefficient, so the compound gets a retention time and no width.
struct Compound {
    std::string name;
    std::string phase;
    RetentionParameters retention;
    std::optional<MolecularFormula> formula;
};

}  // namespace ostrel
