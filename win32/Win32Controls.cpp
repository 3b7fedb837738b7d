/*
 * Carries out operations on a dialog's controls by their ids, mostly as messages through Send,
 * converting texts between UTF-8 and UTF-16 on the way. Writes to texts, combo boxes and radio
 * buttons hold a Writing for the length of the call, which raises a shared counter; notifications
 * sent during the call therefore find IsWriting() true. Sliders, edit selections and enabling go
 * without it.
 */
#include "Win32Controls.h"

#include "WideText.h"

namespace ostrel::win32 {

Win32Controls::Win32Controls(HWND dialog, HINSTANCE resources)
    : dialog(dialog), resources(resources), balloonTip(dialog) {}

LRESULT Win32Controls::Send(int controlId, UINT message, WPARAM wParam, LPARAM lParam) const {
    return SendDlgItemMessageW(dialog, controlId, message, wParam, lParam);
}

std::string Win32Controls::EditText(int editId) const {
    const HWND edit = GetDlgItem(dialog, editId);
    // GetWindowTextW needs room for the terminator: "12.5" takes a buffer of 5 and returns 4, to
    // which the text is then cut.
    std::wstring text(static_cast<std::size_t>(GetWindowTextLengthW(edit)) + 1, L'\0');
    const int length = GetWindowTextW(edit, text.data(), static_cast<int>(text.size()));
    text.resize(static_cast<std::size_t>(length));
    return ToUtf8(text);
}

void Win32Controls::SetEditText(int editId, const std::string& text) {
    // Only a changed text is replaced, as the field exchange does: a rewrite moves the caret.
    if (EditText(editId) == text) return;
    // The write guard is taken inside SetControlText, so the EN_CHANGE this raises counts as a
    // program write.
    SetControlText(editId, text);
}

EditSelection Win32Controls::GetEditSelection(int editId) const {
    // The positions come back through these variables because the message's return value has only
    // 16 bits for each.
    DWORD start = 0;
    DWORD end = 0;
    Send(editId, EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
    return {static_cast<int>(start), static_cast<int>(end)};
}

void Win32Controls::SetEditSelection(int editId, EditSelection selection) {
    Send(editId, EM_SETSEL, static_cast<WPARAM>(selection.start), selection.end);
}

void Win32Controls::ScrollCaretIntoView(int editId) {
    Send(editId, EM_SCROLLCARET);
}

void Win32Controls::ShowBalloonTip(int editId, const std::string& title, const std::string& text) {
    balloonTip.Show(GetDlgItem(dialog, editId), ToWide(title), ToWide(text));
}

void Win32Controls::HideBalloonTip(int editId) {
    balloonTip.Hide(GetDlgItem(dialog, editId));
}

void Win32Controls::SetSliderRange(int sliderId, int minimum, int maximum) {
    // TBM_SETRANGE packs both ends into 16 bits each; the flow slider reaches 100000.
    Send(sliderId, TBM_SETRANGEMIN, FALSE, minimum);
    Send(sliderId, TBM_SETRANGEMAX, FALSE, maximum);
}

int Win32Controls::GetSliderPosition(int sliderId) const {
    return static_cast<int>(Send(sliderId, TBM_GETPOS));
}

void Win32Controls::SetSliderPosition(int sliderId, int position) {
    Send(sliderId, TBM_SETPOS, TRUE, position);
}

void Win32Controls::SetSliderBand(int sliderId, int start, int end) {
    // Neither message redraws the slider; the single InvalidateRect afterwards shows both ends at
    // once.
    Send(sliderId, TBM_SETSELSTART, FALSE, start);
    Send(sliderId, TBM_SETSELEND, FALSE, end);
    InvalidateRect(GetDlgItem(dialog, sliderId), nullptr, TRUE);
}

void Win32Controls::EnableControl(int controlId, bool enabled) {
    const HWND control = GetDlgItem(dialog, controlId);
    EnableWindow(control, enabled ? TRUE : FALSE);
    // An up-down ignores clicks while its buddy is disabled but would still draw active arrows.
    if (const HWND upDown = UpDownOf(control)) EnableWindow(upDown, enabled ? TRUE : FALSE);
}

HWND Win32Controls::UpDownOf(HWND buddy) const {
    // An up-down without a buddy answers null and would otherwise match a null control.
    if (buddy == nullptr) return nullptr;
    for (HWND child = GetWindow(dialog, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
        wchar_t className[32] = {};
        GetClassNameW(child, className, 32);
        // The class is checked before asking, since UDM_GETBUDDY lies in the range of message
        // numbers that each control class defines for itself.
        if (lstrcmpiW(className, UPDOWN_CLASSW) != 0) continue;
        if (reinterpret_cast<HWND>(SendMessageW(child, UDM_GETBUDDY, 0, 0)) == buddy) return child;
    }
    return nullptr;
}

void Win32Controls::SetControlText(int controlId, const std::string& text) {
    // A counter rather than a flag lets writes nest: an inner one going from 2 back to 1 leaves
    // IsWriting() true.
    const Writing write(writing);
    SetDlgItemTextW(dialog, controlId, ToWide(text).c_str());
}

void Win32Controls::ResetCombo(int comboId) {
    const Writing write(writing);
    Send(comboId, CB_RESETCONTENT);
}

void Win32Controls::AppendComboItem(int comboId, const std::string& text) {
    // CB_ADDSTRING would sort: the list carries CBS_SORT, and an item's index is its gas.
    const Writing write(writing);
    // The converted text needs a name so that it lives until Send returns. Index -1 puts the item
    // at the end.
    const std::wstring wide = ToWide(text);
    Send(comboId, CB_INSERTSTRING, static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>(wide.c_str()));
}

void Win32Controls::SetComboSelection(int comboId, int index) {
    const Writing write(writing);
    Send(comboId, CB_SETCURSEL, static_cast<WPARAM>(index));
}

int Win32Controls::GetComboSelection(int comboId) const {
    const LRESULT index = Send(comboId, CB_GETCURSEL);
    // No selection is reported as -1, and SetComboSelection given -1 clears the selection, so a
    // value read here can be written back.
    return index == CB_ERR ? -1 : static_cast<int>(index);
}

bool Win32Controls::IsComboDroppedDown(int comboId) const {
    return Send(comboId, CB_GETDROPPEDSTATE) != 0;
}

void Win32Controls::CheckRadioButton(int firstId, int lastId, int checkId) {
    // The call below needs its leading ::, because this method hides the Win32 function of the
    // same name.
    const Writing write(writing);
    ::CheckRadioButton(dialog, firstId, lastId, checkId);
}

std::string Win32Controls::LoadString(int stringId) const {
    // With a zero buffer size LoadStringW gives a pointer into the resource and its length.
    const wchar_t* text = nullptr;
    const int length =
        LoadStringW(resources, static_cast<UINT>(stringId), reinterpret_cast<LPWSTR>(&text), 0);
    if (length <= 0 || text == nullptr) return {};
    // Strings in a resource table need not end in a null, so the length decides where the copy
    // stops.
    return ToUtf8(std::wstring(text, static_cast<std::size_t>(length)));
}

}  // namespace ostrel::win32
