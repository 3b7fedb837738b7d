#pragma once

#include "MethodWidgets.h"

namespace ostrel {

class MethodWindowModel;

// Routes each control's user-action signal to the model's handler for it, by the control's id:
// numbers typed or stepped, choices, clicks and ramp edits.
void BindMethodWindow(const WidgetsById& widgets, MethodWindowModel& model);

}  // namespace ostrel
