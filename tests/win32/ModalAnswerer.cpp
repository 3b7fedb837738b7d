#include "ModalAnswerer.h"

#include <chrono>
#include <string_view>
#include <utility>

#include "win32/WideText.h"

namespace ostrel::win32 {

namespace {

// The file chooser's name field (an edit, or the edit of a combo box) and a message box's text.
constexpr int kChooserNameIds[] = {0x480, 0x47c};
constexpr int kMessageTextId = 0xffff;

std::wstring WindowText(HWND window) {
    std::wstring text(static_cast<std::size_t>(GetWindowTextLengthW(window)) + 1, L'\0');
    text.resize(static_cast<std::size_t>(
        GetWindowTextW(window, text.data(), static_cast<int>(text.size()))));
    return text;
}

// A dialog disabled by another modal box on top of it is passed over, so the front one is answered
// first.
bool IsShownDialog(HWND window) {
    wchar_t kind[16] = {};
    GetClassNameW(window, kind, static_cast<int>(std::size(kind)));
    return std::wstring_view(kind) == L"#32770" && IsWindowVisible(window) &&
           IsWindowEnabled(window);
}

}  // namespace

ModalAnswerer::ModalAnswerer(std::string path, int messageButton)
    : path(ToWide(path)),
      messageButton(messageButton),
      ownerThread(GetCurrentThreadId()),
      watcher([this] { Watch(); }) {}

ModalAnswerer::~ModalAnswerer() {
    stopping = true;
    watcher.join();
}

std::vector<std::string> ModalAnswerer::Messages() const {
    const std::lock_guard lock(messagesGuard);
    return messages;
}

std::vector<std::vector<std::string>> ModalAnswerer::ButtonTexts() const {
    const std::lock_guard lock(messagesGuard);
    return buttonTexts;
}

std::vector<std::string> ModalAnswerer::OfferedNames() const {
    const std::lock_guard lock(messagesGuard);
    return offeredNames;
}

void ModalAnswerer::Watch() {
    while (!stopping) {
        if (answeredChooser && !IsWindow(answeredChooser)) answeredChooser = nullptr;
        EnumThreadWindows(
            ownerThread,
            [](HWND window, LPARAM self) -> BOOL {
                if (IsShownDialog(window)) reinterpret_cast<ModalAnswerer*>(self)->Answer(window);
                return TRUE;
            },
            reinterpret_cast<LPARAM>(this));
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
}

// Sent, not posted: each waits until the modal loop has handled it. The chooser's OK alone is
// posted, as it may ask in a modal loop of its own whether to replace the file, which this
// thread then answers; until the chooser goes it is not answered again.
void ModalAnswerer::Answer(HWND dialog) {
    if (dialog == answeredChooser) return;
    for (const int id : kChooserNameIds) {
        if (const HWND name = GetDlgItem(dialog, id)) {
            {
                const std::lock_guard lock(messagesGuard);
                offeredNames.push_back(ToUtf8(WindowText(name)));
            }
            SendMessageW(name, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(path.c_str()));
            PostMessageW(dialog, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED),
                         reinterpret_cast<LPARAM>(GetDlgItem(dialog, IDOK)));
            answeredChooser = dialog;
            ++choosers;
            return;
        }
    }
    // The chooser's own question whether to replace a file that exists: yes, as the user
    // chose that file. It has no Cancel, unlike a question of the window's.
    if (const HWND yes = GetDlgItem(dialog, IDYES); yes && !GetDlgItem(dialog, IDCANCEL)) {
        SendMessageW(dialog, WM_COMMAND, MAKEWPARAM(IDYES, BN_CLICKED),
                     reinterpret_cast<LPARAM>(yes));
        return;
    }
    if (const HWND text = GetDlgItem(dialog, kMessageTextId)) {
        {
            const std::lock_guard lock(messagesGuard);
            messages.push_back(ToUtf8(WindowText(text)));
            if (GetDlgItem(dialog, IDYES) && GetDlgItem(dialog, IDNO)) {
                std::vector<std::string>& texts = buttonTexts.emplace_back();
                for (const int id : {IDYES, IDNO, IDCANCEL}) {
                    texts.push_back(ToUtf8(WindowText(GetDlgItem(dialog, id))));
                }
            }
        }
        const int button = GetDlgItem(dialog, messageButton) ? messageButton : IDOK;
        SendMessageW(dialog, WM_COMMAND, MAKEWPARAM(button, BN_CLICKED),
                     reinterpret_cast<LPARAM>(GetDlgItem(dialog, button)));
    }
}

}  // namespace ostrel::win32
