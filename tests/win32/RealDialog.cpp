/*
 * Drives the dialog's controls with window messages and reads back what they show. Controls are
 * looked up by id at the moment of each call, so the dialog has to be created through Dialog()
 * before any of this works. Actions go through SendMessageW, which returns only after the control
 * has handled the message; whatever was posted meanwhile waits in the queue until Pump runs it.
 */
#include "RealDialog.h"

#include "ids/ResourceIds.h"
#include "win32/WideText.h"

namespace ostrel::win32 {

RealDialog::RealDialog(LanguageChooser& languages) : dialog(GetModuleHandleW(nullptr), languages) {}

LRESULT RealDialog::Send(int id, UINT message, WPARAM wParam, LPARAM lParam) const {
    return SendMessageW(Control(id), message, wParam, lParam);
}

// Each character is a change of its own: "0.25" takes the edit through "0", "0." and "0.2" on the
// way. The first one replaces the selection, so an empty text leaves the old content standing.
void RealDialog::TypeOver(int editId, std::string_view text) {
    Send(editId, EM_SETSEL, 0, -1);
    for (const wchar_t c : ToWide(std::string(text))) Send(editId, WM_CHAR, c, 1);
}

void RealDialog::PressKey(int controlId, WPARAM key) {
    Send(controlId, WM_KEYDOWN, key, 1);
    // Bits 30 and 31 mark the key as down before and now going up, as in a real key release.
    Send(controlId, WM_KEYUP, key, 1 | (1u << 30) | (1u << 31));
}

void RealDialog::ClickSpinArrow(int spinId, bool right) {
    RECT area;
    GetClientRect(Control(spinId), &area);
    // Aims at the middle of one half of a horizontal up-down: in a width of 40, x is 30 for the
    // right arrow and 10 for the left.
    const int x = right ? area.right * 3 / 4 : area.right / 4;
    const LPARAM at = MAKELPARAM(x, area.bottom / 2);
    Send(spinId, WM_LBUTTONDOWN, MK_LBUTTON, at);
    Send(spinId, WM_LBUTTONUP, 0, at);
}

void RealDialog::ClickButton(int buttonId) {
    Send(buttonId, BM_CLICK);
}

void RealDialog::ChooseGas(int index) {
    // Goes downwards only: from item 0 to index 2 it presses Down twice, and an index at or before
    // the current item sends nothing.
    for (int item = GasSelection(); item < index; ++item) {
        PressKey(ids::kCarrierGasCombo, VK_DOWN);
    }
}

void RealDialog::OpenGasListAndPressUp() {
    PressKey(ids::kCarrierGasCombo, VK_F4);
    PressKey(ids::kCarrierGasCombo, VK_UP);
}

void RealDialog::PressEscapeInGasList() {
    PressKey(ids::kCarrierGasCombo, VK_ESCAPE);
}

void RealDialog::ClickAwayFromGasList() {
    // The open list holds the mouse: a click anywhere reaches it, here above its top edge.
    COMBOBOXINFO info{};
    info.cbSize = sizeof(info);
    GetComboBoxInfo(Control(ids::kCarrierGasCombo), &info);
    const LPARAM above = MAKELPARAM(4, -20);
    SendMessageW(info.hwndList, WM_LBUTTONDOWN, MK_LBUTTON, above);
    SendMessageW(info.hwndList, WM_LBUTTONUP, 0, above);
}

void RealDialog::Pump() {
    // Returns as soon as the queue is empty; it doesn't wait for messages still to come.
    MSG message;
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
}

std::string RealDialog::Text(int controlId) const {
    const HWND control = Control(controlId);
    // One character more than the text, for the terminator that GetWindowTextW writes; the resize
    // to the copied length then drops it.
    std::wstring text(static_cast<std::size_t>(GetWindowTextLengthW(control)) + 1, L'\0');
    text.resize(static_cast<std::size_t>(
        GetWindowTextW(control, text.data(), static_cast<int>(text.size()))));
    return ToUtf8(text);
}

int RealDialog::SliderPosition(int sliderId) const {
    return static_cast<int>(Send(sliderId, TBM_GETPOS));
}

int RealDialog::SliderMinimum(int sliderId) const {
    return static_cast<int>(Send(sliderId, TBM_GETRANGEMIN));
}

int RealDialog::SliderMaximum(int sliderId) const {
    return static_cast<int>(Send(sliderId, TBM_GETRANGEMAX));
}

int RealDialog::BandStart(int sliderId) const {
    return static_cast<int>(Send(sliderId, TBM_GETSELSTART));
}

int RealDialog::BandEnd(int sliderId) const {
    return static_cast<int>(Send(sliderId, TBM_GETSELEND));
}

bool RealDialog::Enabled(int controlId) const {
    return IsWindowEnabled(Control(controlId)) != FALSE;
}

bool RealDialog::Checked(int radioId) const {
    return Send(radioId, BM_GETCHECK) == BST_CHECKED;
}

// CB_GETCURSEL answers CB_ERR, which is -1, when no item is selected.
int RealDialog::GasSelection() const {
    return static_cast<int>(Send(ids::kCarrierGasCombo, CB_GETCURSEL));
}

}  // namespace ostrel::win32
