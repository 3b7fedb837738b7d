// The oven program window shows its texts whole: the warnings area grows with the warnings.
#include <gtest/gtest.h>

#include <string>

#include "OpenMethodWindow.h"
#include "RealMethodWindow.h"
#include "win32/WideText.h"
#include "win32/WindowDc.h"

namespace ostrel::win32 {
namespace {

using namespace method_ids;

// The height the control's text needs, wrapped at its width in its font.
int NeededHeight(HWND control, const std::wstring& text) {
    RECT area;
    GetClientRect(control, &area);
    const WindowDc device(control);
    const HGDIOBJ old = SelectObject(
        device.Get(), reinterpret_cast<HFONT>(SendMessageW(control, WM_GETFONT, 0, 0)));
    RECT needed{0, 0, area.right, 0};
    DrawTextW(device.Get(), text.c_str(), static_cast<int>(text.size()), &needed,
              DT_CALCRECT | DT_WORDBREAK | DT_NOPREFIX | DT_EDITCONTROL);
    SelectObject(device.Get(), old);
    return needed.bottom;
}

int ClientHeight(HWND control) {
    RECT area;
    GetClientRect(control, &area);
    return area.bottom;
}

TEST(MethodWindowFitTest, TheWarningsAreaGrowsToShowFiveWarnings) {
    RealMethodWindow russian{GetModuleHandleW(nullptr), testing::ExampleStart()};
    ASSERT_TRUE(russian.CreateShown());
    const HWND warnings = russian.Control(kWarningsText);
    const int fewLines = ClientHeight(warnings);
    russian.TypeOver(kInletPressureBox, "700");
    russian.TypeOver(kProgramColumn.diameterBox, "0.01");
    russian.EditCell(kRampTable, 0, 0, "200");
    russian.Pump();
    const std::string shown = russian.Text(kWarningsText);
    ASSERT_GE(std::count(shown.begin(), shown.end(), '\n') + 1, 5) << shown;
    EXPECT_GT(ClientHeight(warnings), fewLines) << shown;
    EXPECT_GE(ClientHeight(warnings), NeededHeight(warnings, ToWide(shown))) << shown;
    // The figure table keeps its place under the plot and over the warnings.
    RECT table;
    RECT area;
    GetWindowRect(russian.Control(kFigureTable), &table);
    GetWindowRect(warnings, &area);
    EXPECT_LE(table.bottom, area.top);
}

}  // namespace
}  // namespace ostrel::win32
