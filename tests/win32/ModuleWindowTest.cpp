// The calculator window on the English module's resources: its system menu offers the About box
// under the module's string 101, and the box shows the module's template.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "RealDialog.h"
#include "ids/ResourceIds.h"
#include "win32/WideText.h"
#include "win32/WindowsLanguagePlatform.h"

namespace ostrel::win32 {
namespace {

constexpr UINT kPollMilliseconds = 50;
constexpr int kPatientPolls = 100;

std::string WindowText(HWND window) {
    wchar_t text[256] = {};
    GetWindowTextW(window, text, 256);
    return ToUtf8(text);
}

// What the About box showed; it is read and closed from a timer, since the box runs modally.
struct AboutBox {
    HWND owner = nullptr;
    int polls = 0;
    std::string caption;
    std::vector<std::string> texts;
    RECT frame{};
};
AboutBox seen;

// The visible window that the main window owns, on this thread.
HWND OwnedWindow(HWND owner) {
    struct Search {
        HWND owner;
        HWND found;
    } search{owner, nullptr};
    EnumThreadWindows(
        GetCurrentThreadId(),
        [](HWND window, LPARAM context) -> BOOL {
            auto& s = *reinterpret_cast<Search*>(context);
            if (GetWindow(window, GW_OWNER) != s.owner || !IsWindowVisible(window)) return TRUE;
            s.found = window;
            return FALSE;
        },
        reinterpret_cast<LPARAM>(&search));
    return search.found;
}

void CALLBACK ReadAndCloseAboutBox(HWND, UINT, UINT_PTR timer, DWORD) {
    const HWND about = OwnedWindow(seen.owner);
    if (about == nullptr) {
        if (++seen.polls > kPatientPolls) KillTimer(nullptr, timer);
        return;
    }
    KillTimer(nullptr, timer);
    seen.caption = WindowText(about);
    GetWindowRect(about, &seen.frame);
    for (HWND child = GetWindow(about, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
        // The icon's text is its resource number, no text.
        if ((GetWindowLongW(child, GWL_STYLE) & SS_TYPEMASK) == SS_ICON) continue;
        seen.texts.push_back(WindowText(child));
    }
    PostMessageW(about, WM_COMMAND, IDOK, 0);
}

class ModuleWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(platform.LoadModule(platform.ModuleFileName("ENU")).loaded);
        dialog = std::make_unique<COstrelDlg>(platform.CurrentResources(), languages);
        ASSERT_TRUE(dialog->Create());
    }

    WindowsLanguagePlatform platform;
    FixedLanguage languages{1033};
    std::unique_ptr<COstrelDlg> dialog;
};

TEST_F(ModuleWindowTest, SystemMenuOffersTheAboutBoxUnderTheModulesString101) {
    const HMENU menu = GetSystemMenu(dialog->Window(), FALSE);
    const int count = GetMenuItemCount(menu);
    ASSERT_GT(count, 1);
    EXPECT_EQ(GetMenuItemID(menu, count - 1), COstrelDlg::kAboutCommand);
    wchar_t label[64] = {};
    GetMenuStringW(menu, static_cast<UINT>(count - 1), label, 64, MF_BYPOSITION);
    EXPECT_EQ(ToUtf8(label), "About Ostrel...");
    EXPECT_EQ(GetMenuState(menu, static_cast<UINT>(count - 2), MF_BYPOSITION) & MF_SEPARATOR,
              static_cast<UINT>(MF_SEPARATOR));
}

TEST_F(ModuleWindowTest, AboutItemShowsTheModulesAboutBoxWithTheProductVersion) {
    seen = AboutBox{};
    seen.owner = dialog->Window();
    ASSERT_NE(SetTimer(nullptr, 0, kPollMilliseconds, ReadAndCloseAboutBox), 0u);
    SendMessageW(dialog->Window(), WM_SYSCOMMAND, COstrelDlg::kAboutCommand, 0);
    EXPECT_EQ(seen.caption, "About Ostrel");
    // The version the executable's version resource and the caption carry.
    EXPECT_EQ(seen.texts, (std::vector<std::string>{"Ostrel, version\u00A0" OSTREL_PROJECT_VERSION,
                                                    "Copyright (C) 2026", "OK"}));
    EXPECT_TRUE(WindowText(dialog->Window()).ends_with("  " OSTREL_PROJECT_VERSION));
    EXPECT_FALSE(dialog->HasEnded());
}

// Away from the screen's centre, so that a box centred on the screen would not pass.
TEST_F(ModuleWindowTest, AboutBoxOpensCentredOverTheWindow) {
    SetWindowPos(dialog->Window(), nullptr, 30, 20, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
    RECT window;
    GetWindowRect(dialog->Window(), &window);
    seen = AboutBox{};
    seen.owner = dialog->Window();
    ASSERT_NE(SetTimer(nullptr, 0, kPollMilliseconds, ReadAndCloseAboutBox), 0u);
    SendMessageW(dialog->Window(), WM_SYSCOMMAND, COstrelDlg::kAboutCommand, 0);
    ASSERT_EQ(seen.caption, "About Ostrel");
    ASSERT_LT(seen.frame.right - seen.frame.left, window.right - window.left);
    // Halves of an odd difference round either way.
    EXPECT_NEAR(seen.frame.left + seen.frame.right, window.left + window.right, 1);
    EXPECT_NEAR(seen.frame.top + seen.frame.bottom, window.top + window.bottom, 1);
}

}  // namespace
}  // namespace ostrel::win32
