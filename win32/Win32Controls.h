#pragma once

#include "EditBalloonTip.h"
#include "Win32Api.h"
#include "calculator/DialogControls.h"

namespace ostrel::win32 {

// The calculator's control operations on the real controls of a dialog window. Windows raises
// EN_CHANGE (and BN_CLICKED, CBN_SELCHANGE) for some program writes too; the dialog asks
// IsWriting() and drops notifications while a write here runs, so program writes stay silent.
class Win32Controls : public DialogControls {
public:
    // resources: the module strings are loaded from (the executable or a language module).
    Win32Controls(HWND dialog, HINSTANCE resources);

    bool IsWriting() const { return writing > 0; }

    std::string EditText(int editId) const override;
    void SetEditText(int editId, const std::string& text) override;
    EditSelection GetEditSelection(int editId) const override;
    void SetEditSelection(int editId, EditSelection selection) override;
    void ScrollCaretIntoView(int editId) override;
    void ShowBalloonTip(int editId, const std::string& title, const std::string& text) override;
    void HideBalloonTip(int editId) override;

    void SetSliderRange(int sliderId, int minimum, int maximum) override;
    int GetSliderPosition(int sliderId) const override;
    void SetSliderPosition(int sliderId, int position) override;
    void SetSliderBand(int sliderId, int start, int end) override;

    void EnableControl(int controlId, bool enabled) override;
    void SetControlText(int controlId, const std::string& text) override;

    void ResetCombo(int comboId) override;
    void AppendComboItem(int comboId, const std::string& text) override;
    void SetComboSelection(int comboId, int index) override;
    int GetComboSelection(int comboId) const override;
    bool IsComboDroppedDown(int comboId) const override;

    void CheckRadioButton(int firstId, int lastId, int checkId) override;

    std::string LoadString(int stringId) const override;

private:
    // Marks the span of one program write.
    class Writing {
    public:
        explicit Writing(int& depth) : depth(depth) { ++depth; }
        ~Writing() { --depth; }
        Writing(const Writing&) = delete;
        Writing& operator=(const Writing&) = delete;

    private:
        int& depth;
    };

    LRESULT Send(int controlId, UINT message, WPARAM wParam = 0, LPARAM lParam = 0) const;
    // The up-down whose buddy the control is, or null.
    HWND UpDownOf(HWND buddy) const;

    HWND dialog;
    HINSTANCE resources;
    int writing = 0;
    EditBalloonTip balloonTip;
};

}  // namespace ostrel::win32
