#pragma once

#include <vector>

#include "ColumnSetup.h"
#include "MethodTranslation.h"
#include "ProgramWarnings.h"

namespace ostrel {

// The warnings of a translated method, the one set every front end shows for it: its program
// against the oven and the phase, and its new carrier where the translation fixes it, at the
// initial temperature, in the original's control mode. The phase ratios are the translation's
// own flag beside them.
std::vector<ProgramWarning> FindTranslationWarnings(const MethodTranslation& translation,
                                                    const ColumnSetup& newSetup,
                                                    const WarningLimits& limits);

}  // namespace ostrel
