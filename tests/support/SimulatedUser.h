#pragma once

#include <string_view>

#include "InMemoryControls.h"
#include "calculator/CalculatorController.h"

namespace ostrel {

// A user at the in-memory window: each action changes the controls as the widget would and
// then delivers the notification through the calculator's message map, as the window does.
// Actions on a disabled control (or an inactive spin, or a read-only edit) do nothing and
// return false.
class SimulatedUser {
public:
    SimulatedUser(InMemoryControls& controls, CalculatorController& controller);

    // Key by key at the caret: one change notification per character.
    bool Type(int editId, std::string_view text);
    // All at once at the caret, replacing the selection: one notification.
    bool Paste(int editId, std::string_view text);
    // Selects the whole text and pastes over it; an empty text clears the field.
    bool Replace(int editId, std::string_view text);
    bool Select(int editId, EditSelection selection);
    // delta -1 is the raising arrow, +1 the lowering one.
    bool ClickSpin(int spinId, int delta);
    // Moves the thumb (the slider pins it to its range), then the slider reports the scroll.
    bool DragSlider(int sliderId, int position);
    void ClickRadio(int radioId);
    void ChooseGas(int index);

private:
    bool CanEdit(int editId) const;
    void NotifyEditChanged(int editId);

    InMemoryControls& controls;
    CalculatorController& controller;
};

}  // namespace ostrel
