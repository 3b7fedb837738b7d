// The oven program window is a window of its own beside the calculator: owned by none, so that
// either can come in front of the other.
#include <gtest/gtest.h>

#include "RealDialog.h"

namespace ostrel::win32 {
namespace {

// Whether above lies over below in the stack of top-level windows.
bool IsAbove(HWND above, HWND below) {
    for (HWND next = GetWindow(above, GW_HWNDNEXT); next != nullptr;
         next = GetWindow(next, GW_HWNDNEXT)) {
        if (next == below) return true;
    }
    return false;
}

class MethodWindowStackingTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(real.Dialog().Create());
        ShowWindow(real.Window(), SW_SHOW);
        SendMessageW(real.Window(), WM_SYSCOMMAND, COstrelDlg::kMethodCommand, 0);
        ASSERT_NE(real.Dialog().MethodWindow(), nullptr);
        method = real.Dialog().MethodWindow()->Window();
        real.Pump();
    }

    FixedLanguage languages{1049};
    RealDialog real{languages};
    HWND method = nullptr;
};

TEST_F(MethodWindowStackingTest, IsOwnedByNoneAndHasItsOwnTaskbarButton) {
    EXPECT_EQ(GetWindow(method, GW_OWNER), nullptr);
    EXPECT_EQ(GetAncestor(method, GA_PARENT), GetDesktopWindow());
    EXPECT_NE(GetWindowLongW(method, GWL_EXSTYLE) & WS_EX_APPWINDOW, 0);
}

TEST_F(MethodWindowStackingTest, TheCalculatorComesInFrontAndTheWindowBackInFront) {
    ASSERT_TRUE(IsAbove(method, real.Window())) << "opens in front of the calculator";
    SetWindowPos(real.Window(), HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
    real.Pump();
    EXPECT_TRUE(IsAbove(real.Window(), method));
    EXPECT_TRUE(IsWindowVisible(method)) << "behind, not hidden";
    // Ctrl+M brings it back over the calculator.
    real.Dialog().MethodWindow()->Raise();
    real.Pump();
    EXPECT_TRUE(IsAbove(method, real.Window()));
}

}  // namespace
}  // namespace ostrel::win32
