/*
 * Keeps the undo steps in a vector, the latest at the back, and drops the front one when it is
 * full.
 */
#include "UndoHistory.h"

#include <utility>

namespace ostrel {

void UndoHistory::Remember(Step step) {
    if (steps.size() == kMaxSteps) steps.erase(steps.begin());
    steps.push_back(std::move(step));
}

auto UndoHistory::TakeLast() -> std::optional<Step> {
    if (steps.empty()) return std::nullopt;
    Step last = std::move(steps.back());
    steps.pop_back();
    return last;
}

}  // namespace ostrel
