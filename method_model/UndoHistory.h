#pragma once

#include <cstddef>
#include <optional>
#include <vector>

#include "ProgramInputs.h"
#include "TranslationModel.h"

namespace ostrel {

// What Undo takes back, the latest change first. A step holds the inputs as they were before one
// change: an edit of the ramps (a cell typed, a ramp added or removed) puts back the ramps alone,
// so that typing elsewhere since stays; a change of the whole program (a translation applied,
// the calculator's column taken) puts back every input, and the translation page's as they were.
class UndoHistory {
public:
    struct Step {
        ProgramInputs inputs;
        bool rampsOnly = false;
        std::optional<TranslationModel::Inputs> translation;
    };

    // Steps beyond this many are forgotten, the oldest first.
    static constexpr std::size_t kMaxSteps = 200;

    void Remember(Step step);
    bool IsEmpty() const { return steps.empty(); }
    // The latest step, taken off the history; none when it is empty.
    std::optional<Step> TakeLast();
    void Clear() { steps.clear(); }

private:
    std::vector<Step> steps;
};

}  // namespace ostrel
