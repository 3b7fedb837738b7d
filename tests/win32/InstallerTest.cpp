// The installer under Wine, in each of its languages: a silent install, what it leaves on the
// machine, the installed program started and closed, and a silent uninstall that leaves nothing
// but the user's profile.
#include <gtest/gtest.h>

#include <shlobj.h>

#include <chrono>
#include <filesystem>
#include <optional>
#include <thread>

#include "VisibleWindow.h"
#include "ids/ResourceIds.h"
#include "win32/Handles.h"
#include "win32/WideText.h"
#include "win32/WindowsLanguagePlatform.h"

namespace ostrel::win32 {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

constexpr const wchar_t* kUninstallKey =
    L"Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\Ostrel";
constexpr auto kPatience = 60s;
constexpr DWORD kCloseMilliseconds = 30000;
constexpr const char* kInstalledFiles[] = {"ostrel.exe", "ostrelENU.dll", "ostrel-cli.exe",
                                           "uninstall.exe"};

// The installer as built; the build tree is on Wine's drive Z:, which is the root.
const fs::path kInstaller = fs::path(OSTREL_INSTALLER).make_preferred();

std::wstring ProfileKey() {
    return std::wstring(L"Software\\") + WindowsLanguagePlatform::kProfileKey + L"\\ostrel";
}

fs::path KnownFolder(REFKNOWNFOLDERID folder) {
    PWSTR path = nullptr;
    const HRESULT found = SHGetKnownFolderPath(folder, 0, nullptr, &path);
    const TaskMemory owner(path);  // the caller frees it, found or not
    return found == S_OK ? fs::path(path) : fs::path();
}

const fs::path kInstallFolder = KnownFolder(FOLDERID_ProgramFiles) / "Ostrel";
const fs::path kShortcut = KnownFolder(FOLDERID_CommonPrograms) / "Ostrel.lnk";

std::optional<std::wstring> RegistryText(HKEY root, const std::wstring& key, const wchar_t* name) {
    wchar_t text[1024];
    DWORD size = sizeof text;
    if (RegGetValueW(root, key.c_str(), name, RRF_RT_REG_SZ | RRF_SUBKEY_WOW6464KEY, nullptr, text,
                     &size) != ERROR_SUCCESS) {
        return std::nullopt;
    }
    return std::wstring(text);
}

std::optional<DWORD> RegistryNumber(HKEY root, const std::wstring& key, const wchar_t* name) {
    DWORD value = 0;
    DWORD size = sizeof value;
    if (RegGetValueW(root, key.c_str(), name, RRF_RT_REG_DWORD | RRF_SUBKEY_WOW6464KEY, nullptr,
                     &value, &size) != ERROR_SUCCESS) {
        return std::nullopt;
    }
    return value;
}

bool KeyExists(HKEY root, const std::wstring& key) {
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
std::optional<Process> Start(std::wstring commandLine) {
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
std::optional<DWORD> RunToEnd(const std::wstring& commandLine) {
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
bool WaitFor(Condition done) {
    const auto deadline = std::chrono::steady_clock::now() + kPatience;
    while (!done()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        std::this_thread::sleep_for(100ms);
    }
    return true;
}

// WM_GETTEXT itself: GetWindowTextW does not ask a control of another process.
std::string ControlText(HWND window, int id) {
    wchar_t text[256] = {};
    SendMessageW(GetDlgItem(window, id), WM_GETTEXT, 256, reinterpret_cast<LPARAM>(text));
    return ToUtf8(text);
}

// What the installed program showed before it was closed, and how it ended.
struct ShownWindow {
    bool shown = false;
    std::string languageButton;
    std::string gas;
    std::optional<DWORD> exitCode;
};

ShownWindow StartAndClose(const fs::path& program) {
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

std::uintmax_t InstalledKilobytes() {
    std::uintmax_t bytes = 0;
    for (const char* file : kInstalledFiles) bytes += fs::file_size(kInstallFolder / file);
    return bytes / 1024;
}

struct InstallerLanguage {
    const char* name;
    const wchar_t* id;
    const char* languageButton;
    const char* helium;
};

void PrintTo(const InstallerLanguage& language, std::ostream* out) {
    *out << language.name;
}

// What a failed run may have left in the prefix; the profile too, so that the installer's
// language decides the program's.
void RemoveLeftovers() {
    std::error_code ignored;
    fs::remove_all(kInstallFolder, ignored);
    fs::remove(kShortcut, ignored);
    RegDeleteTreeW(HKEY_LOCAL_MACHINE, kUninstallKey);  // a 64-bit process: the 64-bit view
    RegDeleteTreeW(HKEY_CURRENT_USER, ProfileKey().c_str());
}

class InstallerTest : public ::testing::TestWithParam<InstallerLanguage> {
protected:
    void SetUp() override { RemoveLeftovers(); }
    void TearDown() override { RemoveLeftovers(); }
};

TEST_P(InstallerTest, InstallsSilentlyRunsAndUninstallsLeavingOnlyTheProfile) {
    const InstallerLanguage& language = GetParam();
    ASSERT_TRUE(fs::exists(kInstaller)) << kInstaller;
    ASSERT_FALSE(fs::exists(kInstallFolder)) << kInstallFolder;
    ASSERT_EQ(RunToEnd(L"\"" + kInstaller.wstring() + L"\" /S /LANG=" + language.id), 0u);

    for (const char* file : kInstalledFiles) {
        EXPECT_TRUE(fs::is_regular_file(kInstallFolder / file)) << file;
    }
    EXPECT_TRUE(fs::is_regular_file(kShortcut));
    const std::wstring uninstaller = (kInstallFolder / "uninstall.exe").wstring();
    EXPECT_EQ(RegistryText(HKEY_LOCAL_MACHINE, kUninstallKey, L"DisplayName"), L"Ostrel");
    EXPECT_EQ(RegistryText(HKEY_LOCAL_MACHINE, kUninstallKey, L"DisplayVersion"),
              L"" OSTREL_PROJECT_VERSION);
    EXPECT_NE(RegistryText(HKEY_LOCAL_MACHINE, kUninstallKey, L"Publisher").value_or(L""), L"");
    EXPECT_EQ(RegistryText(HKEY_LOCAL_MACHINE, kUninstallKey, L"UninstallString"),
              L"\"" + uninstaller + L"\"");
    const auto quietUninstall =
        RegistryText(HKEY_LOCAL_MACHINE, kUninstallKey, L"QuietUninstallString");
    EXPECT_EQ(quietUninstall, L"\"" + uninstaller + L"\" /S");
    // In kilobytes, rounded one way or the other.
    EXPECT_NEAR(RegistryNumber(HKEY_LOCAL_MACHINE, kUninstallKey, L"EstimatedSize").value_or(0),
                InstalledKilobytes(), 1);
    EXPECT_EQ(RegistryText(HKEY_CURRENT_USER, ProfileKey(), L"InstallerLanguage"),
              std::wstring(language.id));

    const ShownWindow window = StartAndClose(kInstallFolder / "ostrel.exe");
    EXPECT_TRUE(window.shown);
    EXPECT_EQ(window.languageButton, language.languageButton);
    EXPECT_EQ(window.gas, language.helium);
    EXPECT_EQ(window.exitCode, 0u);

    ASSERT_TRUE(quietUninstall.has_value());
    EXPECT_EQ(RunToEnd(*quietUninstall), 0u);
    // The uninstaller runs on from a copy of itself and removes the folder after this returns.
    EXPECT_TRUE(WaitFor([] {
        return !fs::exists(kInstallFolder) && !KeyExists(HKEY_LOCAL_MACHINE, kUninstallKey);
    }));
    EXPECT_FALSE(fs::exists(kShortcut));
    EXPECT_EQ(RegistryText(HKEY_CURRENT_USER, ProfileKey(), L"InstallerLanguage"),
              std::wstring(language.id));
}

INSTANTIATE_TEST_SUITE_P(BothLanguages, InstallerTest,
                         ::testing::Values(InstallerLanguage{"English", L"1033", "ENG", "Helium"},
                                           InstallerLanguage{"Russian", L"1049", "RUS", "Гелий"}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace ostrel::win32
