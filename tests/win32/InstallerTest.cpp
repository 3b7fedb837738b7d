// The installer under Wine, for all users and for the current user, in each of its languages: a
// silent install, what it leaves on the machine, the installed program started and closed, and a
// silent uninstall that leaves nothing but the user's profile; the first pages of the installer
// and of the uninstaller.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string_view>

#include "InstallerRun.h"

namespace ostrel::win32 {
namespace {

constexpr const char* kInstalledFiles[] = {"ostrel.exe", "ostrelENU.dll", "ostrel-cli.exe",
                                           "THIRD-PARTY-NOTICES.txt", "uninstall.exe"};

// A text of a file's version resource, in the language of its first translation entry.
std::optional<std::wstring> VersionText(const fs::path& file, const wchar_t* name) {
    DWORD ignored = 0;
    const DWORD size = GetFileVersionInfoSizeW(file.c_str(), &ignored);
    std::vector<BYTE> data(size);
    if (size == 0 || !GetFileVersionInfoW(file.c_str(), 0, size, data.data())) return std::nullopt;
    const WORD* translation = nullptr;
    UINT length = 0;
    if (!VerQueryValueW(data.data(), L"\\VarFileInfo\\Translation",
                        reinterpret_cast<void**>(const_cast<WORD**>(&translation)), &length) ||
        length < 2 * sizeof(WORD)) {
        return std::nullopt;
    }
    wchar_t block[64];
    swprintf(block, 64, L"\\StringFileInfo\\%04x%04x\\%ls", translation[0], translation[1], name);
    wchar_t* text = nullptr;
    if (!VerQueryValueW(data.data(), block, reinterpret_cast<void**>(&text), &length) ||
        length == 0) {
        return std::nullopt;
    }
    return std::wstring(text);
}

std::uintmax_t InstalledKilobytes(const fs::path& folder) {
    std::uintmax_t bytes = 0;
    for (const char* file : kInstalledFiles) bytes += fs::file_size(folder / file);
    return bytes / 1024;
}

// The texts of a window and of all the windows inside it.
std::vector<std::string> WindowTexts(HWND window) {
    std::vector<std::string> texts{ControlText(window)};
    EnumChildWindows(
        window,
        [](HWND child, LPARAM context) -> BOOL {
            reinterpret_cast<std::vector<std::string>*>(context)->push_back(ControlText(child));
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&texts));
    return texts;
}

// A caption without the blank that the page titles leave at its end.
std::string Caption(const std::vector<std::string>& texts) {
    const std::string& caption = texts.front();
    return caption.substr(0, caption.find_last_not_of(' ') + 1);
}

bool AnyTextContains(const std::vector<std::string>& texts, std::string_view part) {
    return std::any_of(texts.begin(), texts.end(), [&](const std::string& text) {
        return text.find(part) != std::string::npos;
    });
}

// What a setup program showed on its first page, before it was ended.
struct ShownPage {
    bool shown = false;
    std::vector<std::string> texts;
};

ShownPage FirstPage(const std::wstring& commandLine) {
    ShownPage page;
    const auto process = Start(commandLine);
    if (!process) return page;
    HWND window = nullptr;
    page.shown = WaitFor([&] { return (window = VisibleWindowOf(process->id)); });
    // Let the first page fill in.
    if (page.shown) {
        std::this_thread::sleep_for(1s);
        page.texts = WindowTexts(window);
    }
    TerminateProcess(process->handle.Get(), 1);
    WaitForSingleObject(process->handle.Get(), kCloseMilliseconds);
    return page;
}

// Waits for the setup window to show a page with a text, then presses that page's default button
// (Next, I Agree, Install or Finish). False when the page did not come.
bool PressOnPageWith(HWND window, std::string_view text) {
    if (!WaitFor([&] { return AnyTextContains(WindowTexts(window), text); })) return false;
    const HWND button = GetDlgItem(window, IDOK);
    PostMessageW(window, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED),
                 reinterpret_cast<LPARAM>(button));
    return true;
}

// An icon as its group resource lists its images: side and bytes of each.
using IconImages = std::vector<std::pair<int, DWORD>>;

#pragma pack(push, 2)
struct GroupIconEntry {
    BYTE width;
    BYTE height;
    BYTE colours;
    BYTE reserved;
    WORD planes;
    WORD bitsPerPixel;
    DWORD bytes;
    WORD id;
};
#pragma pack(pop)

const LPCWSTR kGroupIcon = MAKEINTRESOURCEW(14);

// The images of the first icon a program file carries; none when it carries none.
IconImages FirstIcon(const fs::path& file) {
    const LoadedModule module(LoadLibraryExW(
        file.c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE | LOAD_LIBRARY_AS_IMAGE_RESOURCE));
    if (!module) return {};
    LPWSTR first = nullptr;
    EnumResourceNamesW(
        module.Get(), kGroupIcon,
        [](HMODULE, LPCWSTR, LPWSTR name, LONG_PTR context) -> BOOL {
            *reinterpret_cast<LPWSTR*>(context) = name;
            return FALSE;
        },
        reinterpret_cast<LONG_PTR>(&first));
    const HRSRC found = first ? FindResourceW(module.Get(), first, kGroupIcon) : nullptr;
    if (!found) return {};
    const auto* group = static_cast<const BYTE*>(LockResource(LoadResource(module.Get(), found)));
    const DWORD size = SizeofResource(module.Get(), found);
    constexpr DWORD kHeaderBytes = 6;
    if (!group || size < kHeaderBytes) return {};
    const WORD count = *reinterpret_cast<const WORD*>(group + 4);
    if (size < kHeaderBytes + count * sizeof(GroupIconEntry)) return {};
    IconImages images;
    for (WORD i = 0; i < count; ++i) {
        GroupIconEntry entry;
        std::memcpy(&entry, group + kHeaderBytes + i * sizeof entry, sizeof entry);
        images.emplace_back(entry.width == 0 ? 256 : entry.width, entry.bytes);
    }
    std::sort(images.begin(), images.end());
    return images;
}

struct SilentInstallCase {
    const InstallMode* mode;
    const InstallerLanguage* language;
};

void PrintTo(const SilentInstallCase& c, std::ostream* out) {
    *out << c.mode->name << c.language->name;
}

class SilentInstallTest : public InstallerTest,
                          public ::testing::WithParamInterface<SilentInstallCase> {};

TEST_P(SilentInstallTest, InstallsRunsAndUninstallsLeavingOnlyTheProfile) {
    const InstallMode& mode = *GetParam().mode;
    const InstallerLanguage& language = *GetParam().language;
    ASSERT_TRUE(fs::exists(kInstaller)) << kInstaller;
    ASSERT_FALSE(fs::exists(mode.folder)) << mode.folder;
    ASSERT_EQ(RunToEnd(SilentInstall(mode, language)), 0u);

    for (const char* file : kInstalledFiles) {
        EXPECT_TRUE(fs::is_regular_file(mode.folder / file)) << file;
    }
    EXPECT_TRUE(fs::is_regular_file(mode.shortcut)) << mode.shortcut;
    const std::wstring uninstaller = (mode.folder / "uninstall.exe").wstring();
    EXPECT_EQ(RegistryText(mode.root, kUninstallKey, L"DisplayName"), L"Ostrel");
    EXPECT_EQ(RegistryText(mode.root, kUninstallKey, L"DisplayVersion"),
              L"" OSTREL_PROJECT_VERSION);
    EXPECT_EQ(RegistryText(mode.root, kUninstallKey, L"Publisher"), ToWide(OSTREL_AUTHORS));
    EXPECT_EQ(RegistryText(mode.root, kUninstallKey, L"InstallLocation"), mode.folder.wstring());
    EXPECT_EQ(RegistryText(mode.root, kUninstallKey, L"UninstallString"),
              L"\"" + uninstaller + L"\"");
    const auto quietUninstall = RegistryText(mode.root, kUninstallKey, L"QuietUninstallString");
    EXPECT_EQ(quietUninstall, L"\"" + uninstaller + L"\" /S");
    // In kilobytes, rounded one way or the other.
    EXPECT_NEAR(RegistryNumber(mode.root, kUninstallKey, L"EstimatedSize").value_or(0),
                InstalledKilobytes(mode.folder), 1);
    EXPECT_EQ(RegistryNumber(mode.root, kUninstallKey, L"Language"), std::stoul(language.id));
    EXPECT_FALSE(KeyExists(mode.otherRoot, kUninstallKey));
    EXPECT_EQ(RegistryText(HKEY_CURRENT_USER, ProfileKey(), L"InstallerLanguage"),
              std::wstring(language.id));
    EXPECT_EQ(RegistryNumber(HKEY_CURRENT_USER, ProfileKey(), L"LanguageId"),
              std::stoul(language.id));

    const ShownWindow window = StartAndClose(mode.folder / "ostrel.exe");
    EXPECT_TRUE(window.shown);
    EXPECT_EQ(window.languageButton, language.languageButton);
    EXPECT_EQ(window.gas, language.helium);
    EXPECT_EQ(window.exitCode, 0u);

    ASSERT_TRUE(quietUninstall.has_value());
    EXPECT_EQ(RunToEnd(*quietUninstall), 0u);
    // The uninstaller runs on from a copy of itself and removes the folder after this returns.
    EXPECT_TRUE(WaitFor([&] { return Uninstalled(mode); }));
    EXPECT_FALSE(fs::exists(mode.shortcut));
    EXPECT_EQ(RegistryText(HKEY_CURRENT_USER, ProfileKey(), L"InstallerLanguage"),
              std::wstring(language.id));
}

INSTANTIATE_TEST_SUITE_P(ModesAndLanguages, SilentInstallTest,
                         ::testing::Values(SilentInstallCase{&kAllUsers, &kEnglish},
                                           SilentInstallCase{&kAllUsers, &kRussian},
                                           SilentInstallCase{&kCurrentUser, &kEnglish},
                                           SilentInstallCase{&kCurrentUser, &kRussian}),
                         [](const auto& info) {
                             return std::string(info.param.mode->name) + info.param.language->name;
                         });

// The language button's earlier choice (LanguageId) gives way to the language of a new install.
TEST_F(InstallerTest, ReinstallInAnotherLanguageStartsTheProgramInIt) {
    ASSERT_EQ(RunToEnd(SilentInstall(kCurrentUser, kRussian)), 0u);
    // Russian chosen with the language button, as the program keeps it.
    const DWORD russian = 1049;
    ASSERT_EQ(RegSetKeyValueW(HKEY_CURRENT_USER, ProfileKey().c_str(), L"LanguageId", REG_DWORD,
                              &russian, sizeof russian),
              ERROR_SUCCESS);
    EXPECT_EQ(StartAndClose(kCurrentUser.folder / "ostrel.exe").languageButton, "RUS");
    ASSERT_EQ(RunToEnd(SilentInstall(kCurrentUser, kEnglish)), 0u);

    EXPECT_EQ(RegistryNumber(HKEY_CURRENT_USER, ProfileKey(), L"LanguageId"), 1033u);
    const ShownWindow window = StartAndClose(kCurrentUser.folder / "ostrel.exe");
    EXPECT_EQ(window.languageButton, "ENG");
    EXPECT_EQ(window.gas, "Helium");
}

// With both installs on the machine, each uninstaller removes its own and leaves the other.
TEST_F(InstallerTest, EachUninstallerRemovesItsOwnInstall) {
    ASSERT_EQ(RunToEnd(SilentInstall(kAllUsers, kEnglish)), 0u);
    ASSERT_EQ(RunToEnd(SilentInstall(kCurrentUser, kRussian)), 0u);
    for (const InstallMode* mode : {&kCurrentUser, &kAllUsers}) {
        const InstallMode& other = mode == &kAllUsers ? kCurrentUser : kAllUsers;
        const bool otherInstalled = !Uninstalled(other);
        const auto quietUninstall =
            RegistryText(mode->root, kUninstallKey, L"QuietUninstallString");
        ASSERT_TRUE(quietUninstall.has_value()) << mode->name;
        EXPECT_EQ(RunToEnd(*quietUninstall), 0u) << mode->name;
        EXPECT_TRUE(WaitFor([&] { return Uninstalled(*mode); })) << mode->name;
        EXPECT_FALSE(fs::exists(mode->shortcut)) << mode->name;
        EXPECT_EQ(Uninstalled(other), !otherInstalled) << mode->name;
        EXPECT_EQ(fs::exists(other.shortcut), otherInstalled) << mode->name;
    }
}

// /D= (last on the command line, as NSIS wants it) wins over the install mode's folder.
TEST_F(InstallerTest, FolderOnTheCommandLineWins) {
    const fs::path folder = KnownFolder(FOLDERID_LocalAppData) / "Ostrel elsewhere";
    std::error_code ignored;
    fs::remove_all(folder, ignored);
    ASSERT_EQ(RunToEnd(SilentInstall(kCurrentUser, kEnglish) + L" /D=" + folder.wstring()), 0u);
    EXPECT_TRUE(fs::is_regular_file(folder / "ostrel.exe"));
    EXPECT_FALSE(fs::exists(kCurrentUser.folder));
    EXPECT_EQ(RegistryText(HKEY_CURRENT_USER, kUninstallKey, L"InstallLocation"), folder.wstring());
    const auto quietUninstall =
        RegistryText(HKEY_CURRENT_USER, kUninstallKey, L"QuietUninstallString");
    ASSERT_TRUE(quietUninstall.has_value());
    EXPECT_EQ(RunToEnd(*quietUninstall), 0u);
    EXPECT_TRUE(WaitFor(
        [&] { return !fs::exists(folder) && !KeyExists(HKEY_CURRENT_USER, kUninstallKey); }));
    fs::remove_all(folder, ignored);
}

// One name for the authors: the licence's, in the installed programs' list and in every program
// file's version resource.
TEST_F(InstallerTest, EveryFileNamesTheLicencesAuthors) {
    ASSERT_EQ(RunToEnd(SilentInstall(kCurrentUser, kEnglish)), 0u);
    const std::wstring authors = ToWide(OSTREL_AUTHORS);
    const std::wstring copyright = ToWide(OSTREL_COPYRIGHT_LINE);
    for (const fs::path& file :
         {kInstaller, kCurrentUser.folder / "uninstall.exe", kCurrentUser.folder / "ostrel.exe",
          kCurrentUser.folder / "ostrel-cli.exe", kCurrentUser.folder / "ostrelENU.dll"}) {
        EXPECT_EQ(VersionText(file, L"CompanyName"), authors) << file;
        EXPECT_EQ(VersionText(file, L"LegalCopyright"), copyright) << file;
    }
}

TEST_F(InstallerTest, InstallerAndUninstallerCarryTheProgramsIcon) {
    ASSERT_EQ(RunToEnd(SilentInstall(kCurrentUser, kEnglish)), 0u);
    const IconImages programIcon = FirstIcon(kCurrentUser.folder / "ostrel.exe");
    ASSERT_EQ(programIcon.size(), 6u);
    EXPECT_EQ(FirstIcon(kInstaller), programIcon);
    EXPECT_EQ(FirstIcon(kCurrentUser.folder / "uninstall.exe"), programIcon);
}

class SetupPagesTest : public InstallerTest,
                       public ::testing::WithParamInterface<const InstallerLanguage*> {};

// The first page: the licence, under the language's caption, and no branding line.
TEST_P(SetupPagesTest, InstallerOpensOnTheLicence) {
    const InstallerLanguage& language = *GetParam();
    const ShownPage page =
        FirstPage(L"\"" + kInstaller.wstring() + L"\" /CurrentUser /LANG=" + language.id);
    ASSERT_TRUE(page.shown);
    EXPECT_EQ(Caption(page.texts), language.setupCaption);
    EXPECT_TRUE(AnyTextContains(page.texts, "MIT License"));
    EXPECT_TRUE(AnyTextContains(page.texts, "Permission is hereby granted"));
    EXPECT_FALSE(AnyTextContains(page.texts, "Nullsoft"));
    EXPECT_FALSE(fs::exists(kCurrentUser.folder));
}

// Started by the user with no language on its command line, the uninstaller speaks the
// install's; _?= keeps it in its own process, where its window can be found.
TEST_P(SetupPagesTest, UninstallerSpeaksTheInstallsLanguage) {
    const InstallerLanguage& language = *GetParam();
    ASSERT_EQ(RunToEnd(SilentInstall(kCurrentUser, language)), 0u);
    const ShownPage page = FirstPage(L"\"" + (kCurrentUser.folder / "uninstall.exe").wstring() +
                                     L"\" _?=" + kCurrentUser.folder.wstring());
    ASSERT_TRUE(page.shown);
    EXPECT_EQ(Caption(page.texts), language.uninstallCaption);
    EXPECT_FALSE(AnyTextContains(page.texts, "Nullsoft"));
}

// Through the pages as a user goes: licence, install mode, folder, and the finish page, whose
// "Run Ostrel" is checked and starts the installed program.
TEST_F(InstallerTest, FinishPageRunsTheProgram) {
    const auto process =
        Start(L"\"" + kInstaller.wstring() + L"\" /CurrentUser /LANG=" + kEnglish.id);
    ASSERT_TRUE(process.has_value());
    HWND window = nullptr;
    ASSERT_TRUE(WaitFor([&] { return (window = VisibleWindowOf(process->id)); }));
    EXPECT_TRUE(PressOnPageWith(window, "MIT License"));
    EXPECT_TRUE(PressOnPageWith(window, "Install just for me"));
    EXPECT_TRUE(PressOnPageWith(window, "Destination Folder"));
    EXPECT_TRUE(PressOnPageWith(window, "Run Ostrel"));
    EXPECT_EQ(WaitForSingleObject(process->handle.Get(), kCloseMilliseconds), WAIT_OBJECT_0);
    TerminateProcess(process->handle.Get(), 1);

    EXPECT_TRUE(fs::is_regular_file(kCurrentUser.folder / "ostrel.exe"));
    DWORD program = 0;
    HWND programWindow = nullptr;
    EXPECT_TRUE(WaitFor([&] {
        return (program = ProgramProcess()) && (programWindow = VisibleWindowOf(program));
    }));
    if (programWindow) {
        EXPECT_EQ(ControlText(programWindow, ids::kLanguageButton), "ENG");
        PostMessageW(programWindow, WM_CLOSE, 0, 0);
        EXPECT_TRUE(WaitFor([] { return ProgramProcess() == 0; }));
    }
}

// A shown top-level window whose caption begins with title (page captions add a blank).
HWND ShownWindowTitled(const std::string& title) {
    struct Search {
        std::string title;
        HWND found;
    } search{title, nullptr};
    EnumWindows(
        [](HWND window, LPARAM context) -> BOOL {
            auto& s = *reinterpret_cast<Search*>(context);
            if (!IsWindowVisible(window) || ControlText(window).rfind(s.title, 0) != 0) return TRUE;
            s.found = window;
            return FALSE;
        },
        reinterpret_cast<LPARAM>(&search));
    return search.found;
}

// Through the uninstaller's pages as a user goes: it runs from its copy in the temporary folder,
// which is gone soon after its window closes.
TEST_F(InstallerTest, UninstallThroughItsPagesLeavesNoCopy) {
    const std::set<std::wstring> copiesBefore = UninstallerCopies();
    ASSERT_EQ(RunToEnd(SilentInstall(kCurrentUser, kEnglish)), 0u);
    ASSERT_EQ(RunToEnd(L"\"" + (kCurrentUser.folder / "uninstall.exe").wstring() + L"\""), 0u);
    HWND window = nullptr;
    // The copy's window: its process is not the one started.
    ASSERT_TRUE(WaitFor([&] { return (window = ShownWindowTitled("Ostrel Uninstall")); }));
    EXPECT_TRUE(PressOnPageWith(window, "will be uninstalled from the following folder"));
    EXPECT_TRUE(PressOnPageWith(window, "Uninstall was completed successfully"));
    EXPECT_TRUE(WaitFor([] { return Uninstalled(kCurrentUser); }));
    EXPECT_TRUE(WaitFor([&] { return NoNewUninstallerCopies(copiesBefore); }));
}

INSTANTIATE_TEST_SUITE_P(BothLanguages, SetupPagesTest, ::testing::Values(&kEnglish, &kRussian),
                         [](const auto& info) { return std::string(info.param->name); });

}  // namespace
}  // namespace ostrel::win32
