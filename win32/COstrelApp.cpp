/*
 * Prepares the process in a fixed order, locale, common controls, then language, and runs the
 * calculator window on the resources that order leaves current.
 */
#include "COstrelApp.h"

#include <clocale>

namespace ostrel::win32 {

COstrelApp::COstrelApp() : languages(platform) {}

COstrelApp::~COstrelApp() {
    languages.Release();
}

int COstrelApp::InitInstance(const std::string& methodPath) {
    std::setlocale(LC_CTYPE, "ru-RU");  // the character type only: numbers keep their point
    INITCOMMONCONTROLSEX controls{sizeof controls, ICC_WIN95_CLASSES | ICC_STANDARD_CLASSES};
    InitCommonControlsEx(&controls);
    // Must come before the dialog is built, which takes the module current at that moment and
    // keeps it throughout.
    languages.SelectStartLanguage();
    COstrelDlg dialog(platform.CurrentResources(), *this);
    if (dialog.DoModal(methodPath) == -1) {
        platform.ReportProblem("the current resources have no main window");
        return 1;
    }
    return 0;
}

void COstrelApp::OnLanguageButton(HWND owner) {
    platform.SetMessageOwner(owner);
    languages.OnLanguageButton();
    platform.SetMessageOwner(nullptr);
}

}  // namespace ostrel::win32
