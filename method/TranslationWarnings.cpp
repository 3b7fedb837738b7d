/*
 * Wraps the translation's one new carrier point as a run of a single row, so that
 * FindProgramWarnings can judge a translation like a whole program.
 */
#include "TranslationWarnings.h"

namespace ostrel {

std::vector<ProgramWarning> FindTranslationWarnings(const MethodTranslation& translation,
                                                    const ColumnSetup& newSetup,
                                                    const WarningLimits& limits) {
    ProgramRow start;
    start.point = translation.newPoint;
    const ControlledRun run{translation.newControl.mode, {start}};
    return FindProgramWarnings(newSetup, translation.program, {run}, limits);
}

}  // namespace ostrel
