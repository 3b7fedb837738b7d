#pragma once

namespace ostrel {

// The static text that names a control of the main window (the label of its row), so that the
// control's accessible name can follow the label. -1 when the control has no label of its own.
int LabelOf(int controlId);

}  // namespace ostrel
