#include "UnsavedQuestion.h"

#include <shlobj.h>

namespace ostrel::win32 {

namespace {

// The texts for the box the calling thread opens next; a message box is modal on its thread.
struct ButtonTexts {
    const std::wstring* yes;
    const std::wstring* no;
    const std::wstring* cancel;
    HHOOK hook;
};
thread_local ButtonTexts* pending = nullptr;

// Renames the buttons once the box is made and before it is shown, then steps aside.
LRESULT CALLBACK OnBoxActivated(int code, WPARAM wParam, LPARAM lParam) {
    ButtonTexts* texts = pending;
    if (code == HCBT_ACTIVATE && texts) {
        const HWND box = reinterpret_cast<HWND>(wParam);
        SetDlgItemTextW(box, IDYES, texts->yes->c_str());
        SetDlgItemTextW(box, IDNO, texts->no->c_str());
        SetDlgItemTextW(box, IDCANCEL, texts->cancel->c_str());
        pending = nullptr;
    }
    return CallNextHookEx(texts ? texts->hook : nullptr, code, wParam, lParam);
}

}  // namespace

int AskWithButtons(HWND owner, const std::wstring& text, const std::wstring& caption,
                   const std::wstring& yesText, const std::wstring& noText,
                   const std::wstring& cancelText) {
    ButtonTexts texts{&yesText, &noText, &cancelText, nullptr};
    texts.hook = SetWindowsHookExW(WH_CBT, OnBoxActivated, nullptr, GetCurrentThreadId());
    pending = texts.hook ? &texts : nullptr;
    const int answer = MessageBoxW(owner, text.c_str(), caption.c_str(),
                                   MB_YESNOCANCEL | MB_ICONWARNING | MB_DEFBUTTON1);
    pending = nullptr;
    if (texts.hook) UnhookWindowsHookEx(texts.hook);
    return answer;
}

std::wstring DocumentsFolder() {
    wchar_t folder[MAX_PATH] = {};
    if (FAILED(SHGetFolderPathW(nullptr, CSIDL_PERSONAL, nullptr, SHGFP_TYPE_CURRENT, folder))) {
        return {};
    }
    return folder;
}

}  // namespace ostrel::win32
