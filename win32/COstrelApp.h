#pragma once

#include <cstdint>

#include "COstrelDlg.h"

namespace ostrel::win32 {

// The application: its language manager and the one run of the calculator window.
class COstrelApp : public LanguageChooser {
public:
    COstrelApp();

    // Sets the locale's character type, applies the start language and runs the window
    // modally. The process's exit code: 0, or 1 when the window could not be shown.
    int InitInstance();

    // The module strings, dialogs and the icon come from.
    HINSTANCE CurrentResources() const { return currentResources; }

    std::uint16_t CurrentLanguage() const override { return currentLanguage; }
    void OnLanguageButton(HWND owner) override;

private:
    HINSTANCE currentResources;
    std::uint16_t currentLanguage = 0;
};

// The one application object, made on first use.
COstrelApp& TheApp();

}  // namespace ostrel::win32
