/*
 * Shows a warning balloon at an edit, first by asking the edit itself and, if it refuses, through
 * a tooltip window that this class creates on first need and reuses. At most one edit has the
 * fallback balloon at a time, and trackedEdit names it. Hide undoes either kind.
 */
#include "EditBalloonTip.h"

namespace ostrel::win32 {

namespace {

constexpr int kMaxTipWidth = 320;

}  // namespace

EditBalloonTip::~EditBalloonTip() {
    // The dialog owns the tooltip window, so it may have been destroyed along with the dialog
    // already.
    if (tooltip != nullptr && IsWindow(tooltip)) DestroyWindow(tooltip);
}

void EditBalloonTip::Show(HWND edit, const std::wstring& title, const std::wstring& text) {
    if (edit == nullptr) return;
    EDITBALLOONTIP tip{};
    tip.cbStruct = sizeof tip;
    tip.pszTitle = title.c_str();
    tip.pszText = text.c_str();
    tip.ttiIcon = TTI_WARNING;
    if (SendMessageW(edit, EM_SHOWBALLOONTIP, 0, reinterpret_cast<LPARAM>(&tip)) != FALSE) return;
    ShowTracking(edit, title, text);
}

void EditBalloonTip::Hide(HWND edit) {
    if (edit == nullptr) return;
    SendMessageW(edit, EM_HIDEBALLOONTIP, 0, 0);
    // Only the tracked edit has a tool in the tooltip; for another edit, the message above was all
    // there is to do.
    if (edit != trackedEdit) return;
    TTTOOLINFOW tool = ToolOf(edit);
    SendMessageW(tooltip, TTM_TRACKACTIVATE, FALSE, reinterpret_cast<LPARAM>(&tool));
    SendMessageW(tooltip, TTM_DELTOOLW, 0, reinterpret_cast<LPARAM>(&tool));
    trackedEdit = nullptr;
}

// The tooltip knows a tool by its hwnd and uId, so rebuilding both from the edit finds the tool
// added earlier.
TTTOOLINFOW EditBalloonTip::ToolOf(HWND edit) const {
    TTTOOLINFOW tool{};
    tool.cbSize = sizeof tool;
    tool.uFlags = TTF_IDISHWND | TTF_TRACK | TTF_ABSOLUTE;
    tool.hwnd = dialog;
    tool.uId = reinterpret_cast<UINT_PTR>(edit);
    return tool;
}

void EditBalloonTip::ShowTracking(HWND edit, const std::wstring& title, const std::wstring& text) {
    if (tooltip == nullptr) {
        tooltip = CreateWindowExW(WS_EX_TOPMOST, TOOLTIPS_CLASSW, nullptr,
                                  WS_POPUP | TTS_NOPREFIX | TTS_BALLOON | TTS_ALWAYSTIP,
                                  CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT,
                                  dialog, nullptr, GetModuleHandleW(nullptr), nullptr);
        if (tooltip == nullptr) return;
        // Setting a maximum width also lets long text break into several lines.
        SendMessageW(tooltip, TTM_SETMAXTIPWIDTH, 0, kMaxTipWidth);
    }
    if (trackedEdit != nullptr) Hide(trackedEdit);
    TTTOOLINFOW tool = ToolOf(edit);
    std::wstring shown = text;
    tool.lpszText = shown.data();
    SendMessageW(tooltip, TTM_ADDTOOLW, 0, reinterpret_cast<LPARAM>(&tool));
    SendMessageW(tooltip, TTM_SETTITLEW, TTI_WARNING, reinterpret_cast<LPARAM>(title.c_str()));
    RECT frame;
    GetWindowRect(edit, &frame);
    // Screen coordinates of the lower edge's middle: an edit from 100 to 180 across puts the
    // balloon's tip at 140.
    SendMessageW(tooltip, TTM_TRACKPOSITION, 0,
                 MAKELPARAM((frame.left + frame.right) / 2, frame.bottom));
    SendMessageW(tooltip, TTM_TRACKACTIVATE, TRUE, reinterpret_cast<LPARAM>(&tool));
    trackedEdit = edit;
}

}  // namespace ostrel::win32
