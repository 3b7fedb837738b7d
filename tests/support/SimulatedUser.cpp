/*
 * Plays user actions against the in-memory controls and the controller. An action that changes a
 * control does so first and dispatches the notification afterwards, so the handler reads the new
 * state. Methods returning bool answer false, changing and sending nothing, when the control
 * cannot take the action.
 */
#include "SimulatedUser.h"

#include "calculator/MessageMap.h"
#include "ids/ResourceIds.h"

namespace ostrel {

namespace {

bool IsContinuationByte(char byte) {
    return (static_cast<unsigned char>(byte) & 0xC0) == 0x80;
}

// The length of the UTF-8 character that starts at offset.
std::size_t CharacterLength(std::string_view text, std::size_t offset) {
    // Starting at 1 keeps Type moving forward even on a stray continuation byte.
    std::size_t length = 1;
    while (offset + length < text.size() && IsContinuationByte(text[offset + length])) {
        ++length;
    }
    return length;
}

}  // namespace

SimulatedUser::SimulatedUser(InMemoryControls& controls, CalculatorController& controller)
    : controls(controls), controller(controller) {}

bool SimulatedUser::Type(int editId, std::string_view text) {
    if (!CanEdit(editId)) {
        return false;
    }
    // Sends one notification per character, so "12.5" lets the handler see four successive texts.
    // Empty text sends none and still returns true.
    for (std::size_t offset = 0; offset < text.size();) {
        const std::size_t length = CharacterLength(text, offset);
        controls.TypeText(editId, text.substr(offset, length));
        NotifyEditChanged(editId);
        offset += length;
    }
    return true;
}

// The whole text arrives as one change with one notification, even when it is empty.
bool SimulatedUser::Paste(int editId, std::string_view text) {
    if (!CanEdit(editId)) {
        return false;
    }
    controls.TypeText(editId, text);
    NotifyEditChanged(editId);
    return true;
}

bool SimulatedUser::Replace(int editId, std::string_view text) {
    if (!CanEdit(editId)) {
        return false;
    }
    controls.SelectAll(editId);
    return Paste(editId, text);
}

// Read-only edits can be selected too, and no notification is sent.
bool SimulatedUser::Select(int editId, EditSelection selection) {
    if (!controls.IsEnabled(editId)) {
        return false;
    }
    controls.SetEditSelection(editId, selection);
    return true;
}

bool SimulatedUser::ClickSpin(int spinId, int delta) {
    if (!controls.IsSpinActive(spinId)) {
        return false;
    }
    // The step goes to the controller; the edit's text is not touched here.
    DispatchNotification(controller, Notification::SpinStep, spinId, delta);
    // The horizontal up-down also scrolls, which reaches the window like a slider's scroll.
    DispatchNotification(controller, Notification::HorizontalScroll, spinId, spinId);
    return true;
}

bool SimulatedUser::DragSlider(int sliderId, int position) {
    if (!controls.IsEnabled(sliderId)) {
        return false;
    }
    // The position is pinned to the slider's range before the handler can read it.
    controls.SetSliderPosition(sliderId, position);
    DispatchNotification(controller, Notification::HorizontalScroll, sliderId, sliderId);
    return true;
}

// Has no enabled check, and the click is dispatched even if the id is unknown.
void SimulatedUser::ClickRadio(int radioId) {
    controls.ClickRadio(radioId);
    DispatchNotification(controller, Notification::ButtonClicked, radioId);
}

void SimulatedUser::ChooseGas(int index) {
    // An index outside the list becomes -1, and the notification still follows.
    controls.SetComboSelection(ids::kCarrierGasCombo, index);
    DispatchNotification(controller, Notification::ComboSelectionChanged, ids::kCarrierGasCombo);
}

bool SimulatedUser::CanEdit(int editId) const {
    return controls.IsEnabled(editId) && !controls.IsReadOnly(editId);
}

void SimulatedUser::NotifyEditChanged(int editId) {
    DispatchNotification(controller, Notification::EditChanged, editId);
}

}  // namespace ostrel
