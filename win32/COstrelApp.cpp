#include "COstrelApp.h"

#include <clocale>

#include "VersionResource.h"

namespace ostrel::win32 {

COstrelApp::COstrelApp() : currentResources(GetModuleHandleW(nullptr)) {
    if (const auto version = ReadFileVersion(ExecutablePath())) {
        currentLanguage = version->language;
    }
}

int COstrelApp::InitInstance() {
    std::setlocale(LC_CTYPE, "ru-RU");  // the character type only: numbers keep their point
    INITCOMMONCONTROLSEX controls{sizeof controls, ICC_WIN95_CLASSES | ICC_STANDARD_CLASSES};
    InitCommonControlsEx(&controls);
    COstrelDlg dialog(currentResources, *this);
    return dialog.DoModal() == -1 ? 1 : 0;
}

void COstrelApp::OnLanguageButton(HWND) {}

COstrelApp& TheApp() {
    static COstrelApp app;
    return app;
}

}  // namespace ostrel::win32
