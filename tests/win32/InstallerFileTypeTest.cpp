// The installer's method file type under Wine: registered for the install's users, opened in
// the oven program window by a double-click, and gone with the uninstall, which leaves neither
// an empty programs folder nor its own copy in the temporary folder.
#include <gtest/gtest.h>

#include <fstream>

#include "InstallerRun.h"
#include "SampleMethod.h"
#include "ids/MethodWindowIds.h"
// After windows.h, whose types it needs.
#include <shellapi.h>

namespace ostrel::win32 {
namespace {

std::optional<std::wstring> DefaultText(HKEY root, const std::wstring& key) {
    return RegistryText(root, key, nullptr);
}

std::optional<std::wstring> QuietUninstall(const InstallMode& mode) {
    return RegistryText(mode.root, kUninstallKey, L"QuietUninstallString");
}

class FileTypeTest : public InstallerTest,
                     public ::testing::WithParamInterface<const InstallMode*> {};

TEST_P(FileTypeTest, InstallRegistersTheTypeAndUninstallLeavesNothing) {
    const InstallMode& mode = *GetParam();
    const std::set<std::wstring> copiesBefore = UninstallerCopies();
    ASSERT_EQ(RunToEnd(SilentInstall(mode, kEnglish)), 0u);

    EXPECT_EQ(DefaultText(mode.root, kMethodExtensionKey), L"Ostrel.Method");
    EXPECT_TRUE(RegistryText(mode.root, std::wstring(kMethodExtensionKey) + L"\\OpenWithProgids",
                             L"Ostrel.Method")
                    .has_value());
    EXPECT_EQ(DefaultText(mode.root, kMethodTypeKey), L"Ostrel method");
    EXPECT_EQ(DefaultText(mode.root, std::wstring(kMethodTypeKey) + L"\\shell\\open\\command"),
              L"\"" + (mode.folder / "ostrel.exe").wstring() + L"\" \"%1\"");
    EXPECT_EQ(DefaultText(mode.root, std::wstring(kMethodTypeKey) + L"\\DefaultIcon"),
              L"\"" + (mode.folder / "ostrel.exe").wstring() + L"\",0");
    EXPECT_FALSE(KeyExists(mode.otherRoot, kMethodTypeKey));

    const auto uninstall = QuietUninstall(mode);
    ASSERT_TRUE(uninstall.has_value());
    EXPECT_EQ(RunToEnd(*uninstall), 0u);
    EXPECT_TRUE(WaitFor([&] { return Uninstalled(mode); }));
    EXPECT_FALSE(KeyExists(mode.root, kMethodExtensionKey));
    EXPECT_FALSE(KeyExists(mode.root, kMethodTypeKey));
    // The per-user programs folder was made by the install; Program Files is the system's.
    EXPECT_EQ(fs::exists(mode.folder.parent_path()), &mode == &kAllUsers);
    EXPECT_TRUE(WaitFor([&] { return NoNewUninstallerCopies(copiesBefore); }));
}

// What Explorer does on a double-click: the shell's open verb of the file type. Wine's
// HKEY_CLASSES_ROOT holds only HKLM's classes, where Windows merges the current user's over
// them; for a per-user install the registered command is run as the shell would run it.
bool OpenAsADoubleClickDoes(const InstallMode& mode, const fs::path& file) {
    if (&mode == &kAllUsers) {
        SHELLEXECUTEINFOW open{};
        open.cbSize = sizeof open;
        open.fMask = SEE_MASK_FLAG_NO_UI;
        open.lpVerb = L"open";
        open.lpFile = file.c_str();
        open.nShow = SW_SHOWNORMAL;
        return ShellExecuteExW(&open);
    }
    std::wstring command =
        DefaultText(mode.root, std::wstring(kMethodTypeKey) + L"\\shell\\open\\command")
            .value_or(L"");
    const std::size_t file1 = command.find(L"%1");
    if (file1 == std::wstring::npos) return false;
    command.replace(file1, 2, file.wstring());
    return Start(command).has_value();
}

// The oven program window shows the double-clicked file's method.
TEST_P(FileTypeTest, DoubleClickOpensTheMethodInTheOvenProgramWindow) {
    const InstallMode& mode = *GetParam();
    ASSERT_EQ(RunToEnd(SilentInstall(mode, kEnglish)), 0u);
    const fs::path method = KnownFolder(FOLDERID_LocalAppData) / L"Метод 1.ostrel-method";
    std::ofstream(method, std::ios::binary) << kSampleMethod;

    ASSERT_TRUE(OpenAsADoubleClickDoes(mode, method));
    DWORD program = 0;
    HWND window = nullptr;
    EXPECT_TRUE(WaitFor([&] {
        program = ProgramProcess();
        window = program ? WindowWith(program, method_ids::kInitialTemperatureBox) : nullptr;
        return window && ControlText(Descendant(window, method_ids::kInitialTemperatureBox)) ==
                             kSampleInitialTemperature;
    }));
    if (window) {
        EXPECT_EQ(ControlText(Descendant(window, method_ids::kProgramColumn.lengthBox)),
                  kSampleLength);
        const HWND calculator = WindowWith(program, ids::kLanguageButton);
        ASSERT_NE(calculator, nullptr);
        PostMessageW(calculator, WM_CLOSE, 0, 0);
        EXPECT_TRUE(WaitFor([] { return ProgramProcess() == 0; }));
    }
    std::error_code ignored;
    fs::remove(method, ignored);
}

INSTANTIATE_TEST_SUITE_P(BothModes, FileTypeTest, ::testing::Values(&kAllUsers, &kCurrentUser),
                         [](const auto& info) { return std::string(info.param->name); });

// Only an empty programs folder goes: what other programs keep there stays.
TEST_F(InstallerTest, UninstallKeepsAProgramsFolderInUse) {
    const fs::path other = kCurrentUser.folder.parent_path() / "Other" / "keep.txt";
    fs::create_directories(other.parent_path());
    std::ofstream(other) << "kept";
    ASSERT_EQ(RunToEnd(SilentInstall(kCurrentUser, kEnglish)), 0u);
    const auto uninstall = QuietUninstall(kCurrentUser);
    ASSERT_TRUE(uninstall.has_value());
    EXPECT_EQ(RunToEnd(*uninstall), 0u);
    EXPECT_TRUE(WaitFor([] { return Uninstalled(kCurrentUser); }));
    EXPECT_TRUE(fs::is_regular_file(other));
    std::error_code ignored;
    fs::remove_all(other.parent_path(), ignored);
}

// An extension another program has taken over since stays that program's.
TEST_F(InstallerTest, UninstallKeepsAnExtensionAnotherProgramTookOver) {
    ASSERT_EQ(RunToEnd(SilentInstall(kCurrentUser, kEnglish)), 0u);
    const wchar_t other[] = L"Other.Method";
    ASSERT_EQ(RegSetKeyValueW(HKEY_CURRENT_USER, kMethodExtensionKey, nullptr, REG_SZ, other,
                              sizeof other),
              ERROR_SUCCESS);
    const auto uninstall = QuietUninstall(kCurrentUser);
    ASSERT_TRUE(uninstall.has_value());
    EXPECT_EQ(RunToEnd(*uninstall), 0u);
    EXPECT_TRUE(WaitFor([] { return Uninstalled(kCurrentUser); }));
    EXPECT_EQ(DefaultText(HKEY_CURRENT_USER, kMethodExtensionKey), L"Other.Method");
    EXPECT_FALSE(KeyExists(HKEY_CURRENT_USER, kMethodTypeKey));
}

}  // namespace
}  // namespace ostrel::win32
