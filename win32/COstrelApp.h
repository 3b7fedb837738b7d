#pragma once

#include <cstdint>
#include <string>

#include "COstrelDlg.h"
#include "WindowsLanguagePlatform.h"
#include "language/LanguageManager.h"

namespace ostrel::win32 {

// The application: its language manager and the one run of the calculator window. The language
// list is made when the object is; the module it loads is freed when it goes.
class COstrelApp : public LanguageChooser {
public:
    COstrelApp();
    ~COstrelApp() override;
    COstrelApp(const COstrelApp&) = delete;
    COstrelApp& operator=(const COstrelApp&) = delete;

    // Sets the locale's character type, applies the start language and runs the window
    // modally, with the oven program window open on methodPath (UTF-8) when one is named. The
    // process's exit code: 0, or 1 when the window could not be shown.
    int InitInstance(const std::string& methodPath = {});

    std::uint16_t CurrentLanguage() const override { return languages.CurrentLanguage(); }
    void OnLanguageButton(HWND owner) override;

private:
    WindowsLanguagePlatform platform;
    LanguageManager languages;
};

}  // namespace ostrel::win32
