#pragma once

#include <string>

#include "Win32Api.h"

namespace ostrel::win32 {

// A balloon tip at an edit of a dialog: the edit's own (EM_SHOWBALLOONTIP) where the common
// controls draw it, otherwise a tracking balloon tooltip of the same look at the edit's lower
// edge (Wine's edit ignores the message).
class EditBalloonTip {
public:
    explicit EditBalloonTip(HWND dialog) : dialog(dialog) {}
    ~EditBalloonTip();
    EditBalloonTip(const EditBalloonTip&) = delete;
    EditBalloonTip& operator=(const EditBalloonTip&) = delete;

    void Show(HWND edit, const std::wstring& title, const std::wstring& text);
    void Hide(HWND edit);

private:
    void ShowTracking(HWND edit, const std::wstring& title, const std::wstring& text);
    TTTOOLINFOW ToolOf(HWND edit) const;

    HWND dialog;
    HWND tooltip = nullptr;
    HWND trackedEdit = nullptr;
};

}  // namespace ostrel::win32
