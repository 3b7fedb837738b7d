/*
 * Drives a real window with the messages that keys and clicks produce, and reads back what its
 * controls then show. An action finds its control by id or is handed its handle, sends messages
 * straight to it and ends in Pump, so the window has settled before the caller looks at it. The
 * two methods that act as the message loop offer the key to the window's PreTranslateMessage
 * first. CreateShown has to succeed before the rest is used, as the controls they look up belong
 * to the created window.
 */
#include "RealMethodWindow.h"

#include <optional>
#include <utility>

#include "ControlKeyDown.h"
#include "win32/WideText.h"
#include "win32/WindowsLanguagePlatform.h"

namespace ostrel::win32 {

namespace {

// Packs the middle of a client rectangle as a mouse message carries it: left 0, right 100, top 20,
// bottom 40 gives x 50, y 30.
LPARAM CentreOf(const RECT& rect) {
    return MAKELPARAM((rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2);
}

// A click: the button's release waits in the queue, so that a control that follows the mouse
// after the press finds it there.
void Click(HWND control, LPARAM at) {
    PostMessageW(control, WM_LBUTTONUP, 0, at);
    SendMessageW(control, WM_LBUTTONDOWN, MK_LBUTTON, at);
}

}  // namespace

LoadedModule LoadEnglishModule() {
    const WindowsLanguagePlatform platform;
    return LoadedModule(LoadLibraryExW(platform.ModuleFileName("ENU").wstring().c_str(), nullptr,
                                       LOAD_LIBRARY_AS_DATAFILE | LOAD_LIBRARY_AS_IMAGE_RESOURCE));
}

RealMethodWindow::RealMethodWindow(HINSTANCE resources, const MethodWindowStart& start,
                                   MethodWindowModel::CalculatorReader calculator)
    : window(resources, start, std::move(calculator)) {}

void RealMethodWindow::TypeOver(int editId, std::string_view text) {
    const HWND edit = Control(editId);
    // With everything selected the first character replaces the old text; an empty text sends no
    // character and leaves the old one standing.
    SendMessageW(edit, EM_SETSEL, 0, -1);
    for (const wchar_t c : ToWide(std::string(text))) SendMessageW(edit, WM_CHAR, c, 1);
    Pump();
}

void RealMethodWindow::PressKey(HWND control, WPARAM key) {
    SendMessageW(control, WM_KEYDOWN, key, 1);
    // Bits 30 and 31 say that the key was down and is now going up. Both messages go directly to
    // the control, so no WM_CHAR is made from them.
    SendMessageW(control, WM_KEYUP, key, 1 | (1u << 30) | (1u << 31));
    Pump();
}

void RealMethodWindow::PressWindowKey(HWND control, WPARAM key, bool withControl) {
    SetFocus(control);
    // Declared outside the if so that it lasts to the end of the method, past the dispatch and
    // Pump.
    std::optional<ControlKeyDown> held;
    if (withControl) held.emplace();
    MSG message{control, WM_KEYDOWN, key, 1, 0, {}};
    if (!window.PreTranslateMessage(message)) {
        // A key the window has taken must not reach the control as well. For a character key this
        // call posts a WM_CHAR, which Pump then delivers.
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
    Pump();
}

void RealMethodWindow::PressAltLetter(HWND control, wchar_t letter) {
    SetFocus(control);
    // Bit 29 marks Alt as held. WM_SYSCHAR is already the translated character, so it is
    // dispatched without TranslateMessage.
    MSG message{control, WM_SYSCHAR, letter, 1 | (1 << 29), 0, {}};
    if (!window.PreTranslateMessage(message)) DispatchMessageW(&message);
    Pump();
}

void RealMethodWindow::ClickArrow(int boxId, bool up) {
    const HWND arrows = window.Controls().UpDownOf(boxId);
    RECT area;
    GetClientRect(arrows, &area);
    // Aims at the middle of one half: in a control 20 high, y is 5 for up and 15 for down.
    const LPARAM at = MAKELPARAM(area.right / 2, up ? area.bottom / 4 : area.bottom * 3 / 4);
    SendMessageW(arrows, WM_LBUTTONDOWN, MK_LBUTTON, at);
    SendMessageW(arrows, WM_LBUTTONUP, 0, at);
    Pump();
}

void RealMethodWindow::ClickButton(int buttonId) {
    SendMessageW(Control(buttonId), BM_CLICK, 0, 0);
    Pump();
}

void RealMethodWindow::Choose(int comboId, int index) {
    const HWND combo = Control(comboId);
    // The position is counted here, not read again after each key, so the number of presses is
    // fixed: from 3 to 1 is two Ups. With nothing selected CB_GETCURSEL gives -1, and going to 0
    // takes one Down.
    for (int item = static_cast<int>(SendMessageW(combo, CB_GETCURSEL, 0, 0)); item != index;
         item += item < index ? 1 : -1) {
        PressKey(combo, item < index ? VK_DOWN : VK_UP);
    }
}

void RealMethodWindow::OpenListDownAndClickAway(int comboId) {
    const HWND combo = Control(comboId);
    PressKey(combo, VK_F4);
    PressKey(combo, VK_DOWN);
    // The open list holds the mouse: a click anywhere reaches it, here above its top edge.
    COMBOBOXINFO info{};
    // GetComboBoxInfo fails unless the size is set first.
    info.cbSize = sizeof info;
    GetComboBoxInfo(combo, &info);
    const LPARAM above = MAKELPARAM(4, -20);
    SendMessageW(info.hwndList, WM_LBUTTONDOWN, MK_LBUTTON, above);
    SendMessageW(info.hwndList, WM_LBUTTONUP, 0, above);
    Pump();
}

void RealMethodWindow::ClickRow(int tableId, int row) {
    const HWND list = Control(tableId);
    RECT cell{};
    cell.left = LVIR_LABEL;
    SendMessageW(list, LVM_GETITEMRECT, static_cast<WPARAM>(row), reinterpret_cast<LPARAM>(&cell));
    Click(list, CentreOf(cell));
    Pump();
}

void RealMethodWindow::EditCell(int tableId, int row, int column, std::string_view text) {
    const HWND list = Control(tableId);
    RECT cell{};
    // On the way in, top names the column and left the part wanted; the call overwrites both with
    // the cell's rectangle.
    cell.top = column;
    cell.left = LVIR_LABEL;
    SendMessageW(list, LVM_GETSUBITEMRECT, static_cast<WPARAM>(row),
                 reinterpret_cast<LPARAM>(&cell));
    Click(list, CentreOf(cell));
    // Windows reports a double click as press, release, double click, release; Click has supplied
    // the first two.
    SendMessageW(list, WM_LBUTTONDBLCLK, MK_LBUTTON, CentreOf(cell));
    SendMessageW(list, WM_LBUTTONUP, 0, CentreOf(cell));
    Pump();
    HWND editor = nullptr;
    // Each search resumes after the Edit found last, passing over hidden ones, and ends with null
    // when there are no more.
    while ((editor = FindWindowExW(list, editor, L"Edit", nullptr)) != nullptr &&
           !IsWindowVisible(editor)) {
    }
    // Without a visible editor nothing is typed, and the caller can tell only from the table's
    // rows.
    if (editor == nullptr) return;
    SendMessageW(editor, EM_SETSEL, 0, -1);
    for (const wchar_t c : ToWide(std::string(text))) SendMessageW(editor, WM_CHAR, c, 1);
    PressKey(editor, VK_RETURN);
}

void RealMethodWindow::ClickTab(int index) {
    const HWND tabs = FindWindowExW(window.Window(), nullptr, WC_TABCONTROLW, nullptr);
    RECT tab{};
    SendMessageW(tabs, TCM_GETITEMRECT, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(&tab));
    Click(tabs, CentreOf(tab));
    Pump();
}

// Then, while the chromatogram's peaks are still on their way from the worker, waits for them
// (at most kPeaksWaitMs): what a test compares is the window settled.
bool RealMethodWindow::CreateShown() {
    if (!window.Create(nullptr)) return false;
    ShowWindow(window.Window(), SW_SHOWNOACTIVATE);
    Pump();
    return true;
}

void RealMethodWindow::Pump() {
    constexpr DWORD kPeaksWaitMs = 20000;
    const ULONGLONG until = GetTickCount64() + kPeaksWaitMs;
    do {
        MSG message;
        // The queue is emptied before the model is asked, so even a call that need not wait runs
        // all waiting messages.
        while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
            TranslateMessage(&message);
            DispatchMessageW(&message);
        }
        if (window.Model().PeaksCurrent()) return;
        // Wakes on a new message or after 10 ms, so the model is asked again even when no message
        // comes. When the time is up the method returns without reporting it.
        MsgWaitForMultipleObjects(0, nullptr, FALSE, 10, QS_ALLINPUT);
    } while (GetTickCount64() < until);
}

std::string RealMethodWindow::Text(int controlId) {
    const HWND control = Control(controlId);
    // One more for the terminating null, which the copy needs but does not count: "35.0" takes a
    // buffer of 5, and the resize brings it back to 4.
    std::wstring text(static_cast<std::size_t>(GetWindowTextLengthW(control)) + 1, L'\0');
    text.resize(static_cast<std::size_t>(
        GetWindowTextW(control, text.data(), static_cast<int>(text.size()))));
    return ToUtf8(text);
}

bool RealMethodWindow::Enabled(int controlId) {
    return IsWindowEnabled(Control(controlId)) != FALSE;
}

// Read from the list view, which asks the window for the texts of a virtual table.
std::vector<std::vector<std::string>> RealMethodWindow::Rows(int tableId) {
    const HWND list = Control(tableId);
    const HWND header = reinterpret_cast<HWND>(SendMessageW(list, LVM_GETHEADER, 0, 0));
    const auto columns = static_cast<int>(SendMessageW(header, HDM_GETITEMCOUNT, 0, 0));
    std::vector<std::vector<std::string>> rows;
    const auto count = static_cast<int>(SendMessageW(list, LVM_GETITEMCOUNT, 0, 0));
    for (int row = 0; row < count; ++row) {
        std::vector<std::string> cells;
        for (int column = 0; column < columns; ++column) {
            cells.push_back(window.Controls().TableCellText(tableId, row, column));
        }
        rows.push_back(cells);
    }
    return rows;
}

}  // namespace ostrel::win32
