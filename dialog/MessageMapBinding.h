#pragma once

#include <map>

class QWidget;

namespace ostrel {

class CalculatorController;

// Routes each control's user-action signal to the calculator's message map: edit typing, paste
// and delete; slider keys, clicks and drags; up-down steps; radio clicks; a gas picked by the
// user. Program writes raise none of these signals.
void BindMessageMap(const std::map<int, QWidget*>& controls, CalculatorController& controller);

}  // namespace ostrel
