#include "ConsoleAnswer.h"

#include "WideText.h"
#include "Win32Api.h"

namespace ostrel::win32 {
namespace {

bool WriteAll(HANDLE file, const std::string& bytes) {
    std::size_t done = 0;
    while (done < bytes.size()) {
        DWORD written = 0;
        if (!WriteFile(file, bytes.data() + done, static_cast<DWORD>(bytes.size() - done), &written,
                       nullptr) ||
            written == 0) {
            return false;
        }
        done += written;
    }
    return true;
}

// A program of the GUI subsystem gets no console of its own: it borrows its parent's, writes, and
// gives it back. The parent's prompt may already stand, as cmd.exe does not wait for such
// programs.
bool WriteToParentConsole(const std::wstring& text) {
    // Wine attaches the console to such a program already, and says so with access denied.
    const bool attached = AttachConsole(ATTACH_PARENT_PROCESS);
    if (!attached && GetLastError() != ERROR_ACCESS_DENIED) return false;
    const HANDLE console = CreateFileW(L"CONOUT$", GENERIC_READ | GENERIC_WRITE, FILE_SHARE_WRITE,
                                       nullptr, OPEN_EXISTING, 0, nullptr);
    bool written = false;
    if (console != INVALID_HANDLE_VALUE) {
        DWORD count = 0;
        written =
            WriteConsoleW(console, text.data(), static_cast<DWORD>(text.size()), &count, nullptr) &&
            count == text.size();
        CloseHandle(console);
    }
    if (attached) FreeConsole();
    return written;
}

}  // namespace

bool ShowAnswer(const std::wstring& text, const std::wstring& caption) {
    const HANDLE out = GetStdHandle(STD_OUTPUT_HANDLE);
    const DWORD type =
        out != nullptr && out != INVALID_HANDLE_VALUE ? GetFileType(out) : FILE_TYPE_UNKNOWN;
    if (type == FILE_TYPE_DISK || type == FILE_TYPE_PIPE) return WriteAll(out, ToUtf8(text));
    if (WriteToParentConsole(text)) return true;
    return MessageBoxW(nullptr, text.c_str(), caption.c_str(), MB_OK | MB_ICONINFORMATION) != 0;
}

}  // namespace ostrel::win32
