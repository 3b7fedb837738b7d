#pragma once

// The installer tests' shared steps under Wine: where each install mode puts things, the
// registry and processes as the tests read and start them, and the fixture that leaves the
// prefix as it found it.
#include <gtest/gtest.h>

#include <shlobj.h>
#include <tlhelp32.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <optional>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "VisibleWindow.h"
#include "ids/ResourceIds.h"
#include "win32/Handles.h"
#include "win32/WideText.h"
#include "win32/WindowsLanguagePlatform.h"

namespace ostrel::win32 {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

constexpr const wchar_t* kUninstallKey =
    L"Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\Ostrel";
constexpr const wchar_t* kMethodExtensionKey = L"Software\\Classes\\.ostrel-method";
constexpr const wchar_t* kMethodTypeKey = L"Software\\Classes\\Ostrel.Method";
constexpr auto kPatience = 60s;
constexpr DWORD kCloseMilliseconds = 30000;

// The installer as built; the build tree is on Wine's drive Z:, which is the root.
const fs::path kInstaller = fs::path(OSTREL_INSTALLER).make_preferred();

inline std::wstring ProfileKey() {
    return std::wstring(L"Software\\") + WindowsLanguagePlatform::kProfileKey + L"\\ostrel";
}

inline fs::path KnownFolder(REFKNOWNFOLDERID folder) {
    PWSTR path = nullptr;
    const HRESULT found = SHGetKnownFolderPath(folder, 0, nullptr, &path);
    const TaskMemory owner(path);  // the caller frees it, found or not
    return found == S_OK ? fs::path(path) : fs::path();
}

// Where an install for all users or for the current user puts things.
struct InstallMode {
    const char* name;
    const wchar_t* option;
    fs::path folder;
    fs::path shortcut;
    HKEY root;
    HKEY otherRoot;
};

const InstallMode kAllUsers{"AllUsers",
                            L"/AllUsers",
                            KnownFolder(FOLDERID_ProgramFiles) / "Ostrel",
                            KnownFolder(FOLDERID_CommonPrograms) / "Ostrel.lnk",
                            HKEY_LOCAL_MACHINE,
                            HKEY_CURRENT_USER};
const InstallMode kCurrentUser{"CurrentUser",
                               L"/CurrentUser",
                               KnownFolder(FOLDERID_LocalAppData) / "Programs" / "Ostrel",
                               KnownFolder(FOLDERID_Programs) / "Ostrel.lnk",
                               HKEY_CURRENT_USER,
                               HKEY_LOCAL_MACHINE};

inline std::optional<std::wstring> RegistryText(HKEY root, const std::wstring& key,
                                                const wchar_t* name) {
    wchar_t text[1024];
    DWORD size = sizeof text;
    if (RegGetValueW(root, key.c_str(), name, RRF_RT_REG_SZ | RRF_SUBKEY_WOW6464KEY, nullptr, text,
                     &size) != ERROR_SUCCESS) {
        return std::nullopt;
    }
    return std::wstring(text);
}

inline std::optional<DWORD> RegistryNumber(HKEY root, const std::wstring& key,
                                           const wchar_t* name) {
    DWORD value = 0;
    DWORD size = sizeof value;
    if (RegGetValueW(root, key.c_str(), name, RRF_RT_REG_DWORD | RRF_SUBKEY_WOW6464KEY, nullptr,
                     &value, &size) != ERROR_SUCCESS) {
        return std::nullopt;
    }
    return value;
}

inline bool KeyExists(HKEY root, const std::wstring& key) {
    HKEY opened = nullptr;
    if (RegOpenKeyExW(root, key.c_str(), 0, KEY_READ | KEY_WOW64_64KEY, &opened) != ERROR_SUCCESS) {
        return false;
    }
    const RegistryKey owner(opened);
    return true;
}

// A started process; its handles close when it goes.
struct Process {
    KernelObject handle;
    KernelObject thread;
    DWORD id = 0;
};

// Starts a command line; the process, or none when it could not start.
inline std::optional<Process> Start(std::wstring commandLine) {
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION process{};
    if (!CreateProcessW(nullptr, commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr,
                        &startup, &process)) {
        return std::nullopt;
    }
    return Process{KernelObject(process.hProcess), KernelObject(process.hThread),
                   process.dwProcessId};
}

// Runs a command line to its end: its exit code, or none when it did not start or end in time.
inline std::optional<DWORD> RunToEnd(const std::wstring& commandLine) {
    const auto process = Start(commandLine);
    if (!process) return std::nullopt;
    std::optional<DWORD> exitCode;
    DWORD code = 0;
    if (WaitForSingleObject(process->handle.Get(), kCloseMilliseconds) == WAIT_OBJECT_0 &&
        GetExitCodeProcess(process->handle.Get(), &code)) {
        exitCode = code;
    }
    return exitCode;
}

template <typename Condition>
inline bool WaitFor(Condition done) {
    const auto deadline = std::chrono::steady_clock::now() + kPatience;
    while (!done()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        std::this_thread::sleep_for(100ms);
    }
    return true;
}

// WM_GETTEXT itself: GetWindowTextW does not ask a control of another process.
inline std::string ControlText(HWND control) {
    std::wstring text(4096, L'\0');
    const LRESULT length =
        SendMessageW(control, WM_GETTEXT, text.size(), reinterpret_cast<LPARAM>(text.data()));
    text.resize(static_cast<std::size_t>(length));
    return ToUtf8(text);
}

inline std::string ControlText(HWND window, int id) {
    return ControlText(GetDlgItem(window, id));
}

// What the installed program showed before it was closed, and how it ended.
struct ShownWindow {
    bool shown = false;
    std::string languageButton;
    std::string gas;
    std::optional<DWORD> exitCode;
};

inline ShownWindow StartAndClose(const fs::path& program) {
    ShownWindow result;
    const auto process = Start(L"\"" + program.wstring() + L"\"");
    if (!process) return result;
    HWND window = nullptr;
    result.shown = WaitFor([&] { return (window = VisibleWindowOf(process->id)); });
    if (result.shown) {
        result.languageButton = ControlText(window, ids::kLanguageButton);
        result.gas = ControlText(window, ids::kCarrierGasCombo);
        PostMessageW(window, WM_CLOSE, 0, 0);
    }
    DWORD code = 0;
    if (WaitForSingleObject(process->handle.Get(), kCloseMilliseconds) == WAIT_OBJECT_0 &&
        GetExitCodeProcess(process->handle.Get(), &code)) {
        result.exitCode = code;
    } else {
        TerminateProcess(process->handle.Get(), 1);
    }
    return result;
}

struct InstallerLanguage {
    const char* name;
    const wchar_t* id;
    const char* languageButton;
    const char* helium;
    const char* setupCaption;
    const char* uninstallCaption;
};

const InstallerLanguage kEnglish{"English", L"1033",        "ENG",
                                 "Helium",  "Ostrel Setup", "Ostrel Uninstall"};
const InstallerLanguage kRussian{"Russian",          L"1049",          "RUS", "Гелий",
                                 "Установка Ostrel", "Удаление Ostrel"};

inline void PrintTo(const InstallerLanguage* language, std::ostream* out) {
    *out << language->name;
}

inline std::wstring SilentInstall(const InstallMode& mode, const InstallerLanguage& language) {
    return L"\"" + kInstaller.wstring() + L"\" /S " + mode.option + L" /LANG=" + language.id;
}

inline bool Uninstalled(const InstallMode& mode) {
    return !fs::exists(mode.folder) && !KeyExists(mode.root, kUninstallKey);
}

// A running process of the installed program, or 0 when there is none.
inline DWORD ProgramProcess() {
    const KernelObject snapshot(CreateToolhelp32Snapshot(TH32CS_SNAPPROCESS, 0));
    PROCESSENTRY32W entry{};
    entry.dwSize = sizeof entry;
    for (BOOL more = Process32FirstW(snapshot.Get(), &entry); more;
         more = Process32NextW(snapshot.Get(), &entry)) {
        if (_wcsicmp(entry.szExeFile, L"ostrel.exe") == 0) return entry.th32ProcessID;
    }
    return 0;
}

inline fs::path TemporaryFolder() {
    wchar_t path[MAX_PATH + 1];
    const DWORD length = GetTempPathW(MAX_PATH + 1, path);
    return fs::path(std::wstring(path, length));
}

// The uninstallers' copies of themselves in the temporary folder (~nsu*.tmp).
inline std::set<std::wstring> UninstallerCopies() {
    std::set<std::wstring> copies;
    std::error_code ignored;
    for (const auto& entry : fs::directory_iterator(TemporaryFolder(), ignored)) {
        const std::wstring name = entry.path().filename().wstring();
        if (name.rfind(L"~nsu", 0) == 0) copies.insert(name);
    }
    return copies;
}

// No uninstaller's copy is there that was not before (one left before may be reused and go).
inline bool NoNewUninstallerCopies(const std::set<std::wstring>& before) {
    const std::set<std::wstring> now = UninstallerCopies();
    return std::includes(before.begin(), before.end(), now.begin(), now.end());
}

// What a failed run may have left in the prefix; the profile too, so that the installer's
// language decides the program's.
inline void RemoveLeftovers() {
    std::error_code ignored;
    for (const InstallMode* mode : {&kAllUsers, &kCurrentUser}) {
        fs::remove_all(mode->folder, ignored);
        fs::remove(mode->shortcut, ignored);
        RegDeleteTreeW(mode->root, kUninstallKey);  // a 64-bit process: the 64-bit view
        RegDeleteTreeW(mode->root, kMethodExtensionKey);
        RegDeleteTreeW(mode->root, kMethodTypeKey);
    }
    fs::remove(kCurrentUser.folder.parent_path(), ignored);  // only when empty
    RegDeleteTreeW(HKEY_CURRENT_USER, ProfileKey().c_str());
}

class InstallerTest : public ::testing::Test {
protected:
    void SetUp() override { RemoveLeftovers(); }
    void TearDown() override { RemoveLeftovers(); }
};

}  // namespace ostrel::win32
