/*
 * Copies Unicode text to and from the Windows clipboard. Both functions hold the clipboard through
 * a scope guard, so each return path closes it, and both lock the global memory only while they
 * copy.
 */
#include "Clipboard.h"

#include <cstring>

namespace ostrel::win32 {

namespace {

// The clipboard open for as long as the owner lives.
class OpenClipboardFor {
public:
    // Opening fails while another window holds the clipboard; the result is kept so that the
    // destructor closes only what was opened here.
    explicit OpenClipboardFor(HWND owner) : open(OpenClipboard(owner) != FALSE) {}
    ~OpenClipboardFor() {
        if (open) CloseClipboard();
    }
    OpenClipboardFor(const OpenClipboardFor&) = delete;
    OpenClipboardFor& operator=(const OpenClipboardFor&) = delete;

    bool IsOpen() const { return open; }

private:
    bool open;
};

}  // namespace

bool CopyTextToClipboard(HWND owner, const std::wstring& text) {
    const OpenClipboardFor clipboard(owner);
    if (!clipboard.IsOpen() || !EmptyClipboard()) return false;
    // The terminator is copied too: "ab" takes 3 characters of 2 bytes, 6 in all.
    const std::size_t bytes = (text.size() + 1) * sizeof(wchar_t);
    const HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, bytes);
    if (memory == nullptr) return false;
    void* copy = GlobalLock(memory);
    if (copy == nullptr) {
        GlobalFree(memory);
        return false;
    }
    std::memcpy(copy, text.c_str(), bytes);
    GlobalUnlock(memory);
    // The clipboard owns the memory once it takes it.
    if (SetClipboardData(CF_UNICODETEXT, memory) == nullptr) {
        GlobalFree(memory);
        return false;
    }
    return true;
}

std::wstring ClipboardText(HWND owner) {
    const OpenClipboardFor clipboard(owner);
    if (!clipboard.IsOpen()) return {};
    const HANDLE memory = GetClipboardData(CF_UNICODETEXT);
    if (memory == nullptr) return {};
    const auto* text = static_cast<const wchar_t*>(GlobalLock(memory));
    if (text == nullptr) return {};
    // Copied before unlocking; the handle stays the clipboard's and is not freed here.
    std::wstring copy(text);
    GlobalUnlock(memory);
    return copy;
}

}  // namespace ostrel::win32
