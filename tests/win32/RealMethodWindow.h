#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "win32/CMethodWindow.h"
#include "win32/Handles.h"

namespace ostrel::win32 {

// The English module beside the test executable, loaded as data.
LoadedModule LoadEnglishModule();

// The oven program window on real controls, driven by the messages a user's keys and clicks
// produce; and what it shows.
class RealMethodWindow {
public:
    RealMethodWindow(HINSTANCE resources, const MethodWindowStart& start,
                     MethodWindowModel::CalculatorReader calculator = {});

    CMethodWindow& Window() { return window; }
    // Made and shown without taking the activation, its first messages run; false when it
    // could not be made.
    bool CreateShown();
    HWND Control(int id) { return window.Controls().Control(id); }

    // Select the whole text, then type it key by key.
    void TypeOver(int editId, std::string_view text);
    void PressKey(HWND control, WPARAM key);
    // A key as the message loop meets it, the focus in control: the window's keys first, then
    // the control's. Ctrl held when asked.
    void PressWindowKey(HWND control, WPARAM key, bool withControl = false);
    // Alt and a letter, as the message loop meets it with the focus in control.
    void PressAltLetter(HWND control, wchar_t letter);
    // A click on the upper (raising) or lower arrow beside a number edit.
    void ClickArrow(int boxId, bool up);
    void ClickButton(int buttonId);
    // The closed list's Down or Up key, as often as needed to go to index.
    void Choose(int comboId, int index);
    // F4 opens the list, Down highlights the next item, a click away closes it without a choice.
    void OpenListDownAndClickAway(int comboId);
    void ClickRow(int tableId, int row);
    // A double click on a ramp cell, its text typed over, Enter.
    void EditCell(int tableId, int row, int column, std::string_view text);
    void ClickTab(int index);
    // Runs what the message queue holds.
    void Pump();

    std::string Text(int controlId);
    bool Enabled(int controlId);
    std::vector<std::vector<std::string>> Rows(int tableId);

private:
    CMethodWindow window;
};

}  // namespace ostrel::win32
