#pragma once

#include <array>
#include <optional>
#include <string>

#include "DialogControls.h"

namespace ostrel {

class ColumnState;

// The thirteen texts of the calculator's state and the edit boxes that show them. The state
// renders and reads its texts; this moves them between the state and the edits, and remembers
// what it last showed in each edit and the value it rendered that from.
//
// A text is an input only once the user has changed it: an edit that still shows what the
// program wrote (or shows it again, the same characters retyped) reads back as the exact value
// behind it, not as the rounded number its text spells. Otherwise every action would feed the
// display's rounding back into the pressures and the results would drift.
class FieldExchange {
public:
    static constexpr std::size_t kFieldCount = 13;

    FieldExchange(ColumnState& state, DialogControls& controls);

    // Renders every value into its text, then writes each text that differs from what its edit
    // shows; program writes raise no change notification.
    void Show();
    // Pulls every edit's text into the state and reads every value: from the text where the
    // user changed it, else the value the shown text was rendered from.
    void Read();
    // The next Read takes editId's text as typed, at the precision it shows.
    void TakeAsTyped(int editId);

    // The text this exchange last wrote to or found in editId by Show; empty before the first
    // Show and for an id that is not one of the thirteen edits.
    const std::string& ShownText(int editId) const;

private:
    struct ShownField {
        std::string text;
        std::optional<double> value;
    };

    ColumnState& state;
    DialogControls& controls;
    std::array<ShownField, kFieldCount> shown;
};

}  // namespace ostrel
