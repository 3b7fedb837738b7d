#pragma once

#include <string>

// What the calculator needs of the window's controls, addressed by resource id. The window
// implements it on real widgets; tests implement it in memory. Texts are UTF-8.
//
// Every write here is a program write: it raises no user-action notification, so no handler is
// re-entered by it. That is what lets the handlers rewrite every field after every keystroke.
namespace ostrel {

struct EditSelection {
    int start = 0;
    int end = 0;
    bool operator==(const EditSelection&) const = default;
};

class DialogControls {
public:
    virtual ~DialogControls() = default;

    // Edit boxes.
    virtual std::string EditText(int editId) const = 0;
    virtual void SetEditText(int editId, const std::string& text) = 0;
    virtual EditSelection GetEditSelection(int editId) const = 0;
    // Positions beyond the end of the text are limited to it.
    virtual void SetEditSelection(int editId, EditSelection selection) = 0;
    virtual void ScrollCaretIntoView(int editId) = 0;
    // A balloon tip pointing at the edit, shown until hidden; hiding an edit without one does
    // nothing.
    virtual void ShowBalloonTip(int editId, const std::string& title, const std::string& text) = 0;
    virtual void HideBalloonTip(int editId) = 0;

    // Sliders. A position outside the range is pinned to the nearer end.
    virtual void SetSliderRange(int sliderId, int minimum, int maximum) = 0;
    virtual int GetSliderPosition(int sliderId) const = 0;
    virtual void SetSliderPosition(int sliderId, int position) = 0;
    // The highlighted band (selection range) of a slider; repaints it.
    virtual void SetSliderBand(int sliderId, int start, int end) = 0;

    // Any control.
    virtual void EnableControl(int controlId, bool enabled) = 0;
    virtual void SetControlText(int controlId, const std::string& text) = 0;

    // The drop-down list. Items are appended in call order, never sorted.
    virtual void ResetCombo(int comboId) = 0;
    virtual void AppendComboItem(int comboId, const std::string& text) = 0;
    virtual void SetComboSelection(int comboId, int index) = 0;
    virtual int GetComboSelection(int comboId) const = 0;  // -1 when none
    virtual bool IsComboDroppedDown(int comboId) const = 0;

    // Checks checkId and clears the other radio buttons of its group.
    virtual void CheckRadioButton(int firstId, int lastId, int checkId) = 0;

    // A string of the current resources; empty when absent.
    virtual std::string LoadString(int stringId) const = 0;
};

}  // namespace ostrel
