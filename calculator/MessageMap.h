#pragma once

#include <span>

namespace ostrel {

class CalculatorController;

// The user actions that reach the calculator. Program writes to controls raise none of them.
enum class Notification {
    EditChanged,    // the user changed an edit's text
    SpinStep,       // an up-down arrow; argument: the signed step (delta)
    ButtonClicked,  // a radio button
    ComboSelectionChanged,
    HorizontalScroll,  // any slider action; argument: the sending control id, 0 when none
};

// Which notification of which control runs which handler.
struct MessageMapEntry {
    Notification notification;
    int controlId;
    void (*handler)(CalculatorController& controller, int argument);
};

// The whole map. HorizontalScroll has one entry with controlId 0: it takes every sender.
std::span<const MessageMapEntry> CalculatorMessageMap();

// Runs the handler mapped to (notification, controlId); false when none is mapped.
bool DispatchNotification(CalculatorController& controller, Notification notification,
                          int controlId, int argument = 0);

}  // namespace ostrel
