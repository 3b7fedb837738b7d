#pragma once

#include <array>
#include <string>

#include "DialogControls.h"

namespace ostrel {

class ColumnState;

// The thirteen texts of the calculator's state and the edit boxes that show them. The state
// renders and reads its texts; this moves them between the state and the edits, and remembers
// what it last wrote to each edit.
class FieldExchange {
public:
    static constexpr std::size_t kFieldCount = 13;

    FieldExchange(ColumnState& state, DialogControls& controls);

    // Renders every value into its text, then writes each text that differs from what its edit
    // shows; program writes raise no change notification.
    void Show();
    // Pulls every edit's text into the state, then reads every value from its text.
    void Read();

    // The text this exchange last wrote to or found in editId by Show; empty before the first
    // Show and for an id that is not one of the thirteen edits.
    const std::string& ShownText(int editId) const;

private:
    ColumnState& state;
    DialogControls& controls;
    std::array<std::string, kFieldCount> shown;
};

}  // namespace ostrel
