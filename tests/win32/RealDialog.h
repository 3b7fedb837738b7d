#pragma once

#include <string>
#include <string_view>

#include "win32/COstrelDlg.h"

namespace ostrel::win32 {

// A language manager that only reports a language and counts the button's clicks.
class FixedLanguage : public LanguageChooser {
public:
    explicit FixedLanguage(std::uint16_t language) : language(language) {}
    std::uint16_t CurrentLanguage() const override { return language; }
    void OnLanguageButton(HWND) override { ++clicks; }

    std::uint16_t language;
    int clicks = 0;
};

// The calculator window on the executable's own resources, driven by the messages a user's keys
// and clicks produce; and what it shows.
class RealDialog {
public:
    explicit RealDialog(LanguageChooser& languages);

    COstrelDlg& Dialog() { return dialog; }
    HWND Window() const { return dialog.Window(); }
    HWND Control(int id) const { return GetDlgItem(dialog.Window(), id); }

    // Select the whole text, then type it key by key.
    void TypeOver(int editId, std::string_view text);
    void PressKey(int controlId, WPARAM key);
    // A click on the right-hand (raising) or left-hand arrow of an up-down.
    void ClickSpinArrow(int spinId, bool right);
    void ClickButton(int buttonId);
    // The closed list's Down key, as often as needed to go from the first item to index.
    void ChooseGas(int index);
    // F4 opens the gas list, Up moves its highlight one gas back.
    void OpenGasListAndPressUp();
    // Closes the open gas list without a choice: Escape, or a click away from the list.
    void PressEscapeInGasList();
    void ClickAwayFromGasList();
    // Runs what the message queue holds.
    void Pump();

    std::string Text(int controlId) const;
    int SliderPosition(int sliderId) const;
    int SliderMinimum(int sliderId) const;
    int SliderMaximum(int sliderId) const;
    int BandStart(int sliderId) const;
    int BandEnd(int sliderId) const;
    bool Enabled(int controlId) const;
    bool Checked(int radioId) const;
    int GasSelection() const;

private:
    LRESULT Send(int id, UINT message, WPARAM wParam = 0, LPARAM lParam = 0) const;

    COstrelDlg dialog;
};

}  // namespace ostrel::win32
