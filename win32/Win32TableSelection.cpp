// The ramp list's selection, beside the controls' other operations.
#include "Win32MethodControls.h"

namespace ostrel::win32 {

int Win32MethodControls::SelectedTableRow(int tableId) const {
    const HWND list = Control(tableId);
    if (list == nullptr) return -1;
    return static_cast<int>(
        SendMessageW(list, LVM_GETNEXTITEM, static_cast<WPARAM>(-1), LVNI_SELECTED));
}

// The row selected and focused alone, and scrolled into view, as a click there leaves it.
void Win32MethodControls::SelectTableRow(int tableId, int row) {
    const HWND list = Control(tableId);
    if (list == nullptr || row < 0 || row >= TableRowCount(tableId)) return;
    const Writing write(writing);
    LVITEMW none{};
    none.stateMask = LVIS_SELECTED | LVIS_FOCUSED;
    SendMessageW(list, LVM_SETITEMSTATE, static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>(&none));
    LVITEMW chosen{};
    chosen.stateMask = LVIS_SELECTED | LVIS_FOCUSED;
    chosen.state = LVIS_SELECTED | LVIS_FOCUSED;
    SendMessageW(list, LVM_SETITEMSTATE, static_cast<WPARAM>(row),
                 reinterpret_cast<LPARAM>(&chosen));
    SendMessageW(list, LVM_ENSUREVISIBLE, static_cast<WPARAM>(row), FALSE);
}

}  // namespace ostrel::win32
