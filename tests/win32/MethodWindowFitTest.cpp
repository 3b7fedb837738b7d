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

RECT WindowRect(HWND window) {
    RECT area;
    GetWindowRect(window, &area);
    return area;
}

// The width a button's text takes in its font, its letter's marker left out.
int TextWidth(HWND control, std::wstring text) {
    std::erase(text, L'&');
    const WindowDc device(control);
    const HGDIOBJ old = SelectObject(
        device.Get(), reinterpret_cast<HFONT>(SendMessageW(control, WM_GETFONT, 0, 0)));
    SIZE size{};
    GetTextExtentPoint32W(device.Get(), text.c_str(), static_cast<int>(text.size()), &size);
    SelectObject(device.Get(), old);
    return size.cx;
}

// At the system's DPI (run at 144, 150 %, too): the window within the work area, each button
// of each page inside its page with its text whole, the ramps' titles whole, the figure table
// with whole rows to show.
TEST(MethodWindowFitTest, OpensWithinTheScreenWithEachPartWholeInBothLanguages) {
    const LoadedModule english = LoadEnglishModule();
    for (const HINSTANCE resources : {GetModuleHandleW(nullptr), english.Get()}) {
        RealMethodWindow real{resources, testing::ExampleStart()};
        ASSERT_TRUE(real.CreateShown());
        const HWND window = real.Window().Window();
        SCOPED_TRACE(real.Window().Dpi());
        MONITORINFO monitor{};
        monitor.cbSize = sizeof monitor;
        GetMonitorInfoW(MonitorFromWindow(window, MONITOR_DEFAULTTONEAREST), &monitor);
        const RECT frame = WindowRect(window);
        EXPECT_GE(frame.left, monitor.rcWork.left);
        EXPECT_GE(frame.top, monitor.rcWork.top);
        EXPECT_LE(frame.right, monitor.rcWork.right);
        EXPECT_LE(frame.bottom, monitor.rcWork.bottom);
        for (const int pageId : {kProgramPage, kTranslationPage}) {
            const HWND page = real.Control(pageId);
            const RECT pageArea = WindowRect(page);
            for (HWND child = GetWindow(page, GW_CHILD); child != nullptr;
                 child = GetWindow(child, GW_HWNDNEXT)) {
                if ((SendMessageW(child, WM_GETDLGCODE, 0, 0) & DLGC_BUTTON) == 0) continue;
                const int id = GetDlgCtrlID(child);
                const RECT area = WindowRect(child);
                EXPECT_GE(area.left, pageArea.left) << id;
                EXPECT_LE(area.right, pageArea.right) << id;
                EXPECT_LE(area.bottom, pageArea.bottom) << id;
                EXPECT_LT(TextWidth(child, ToWide(real.Text(id))), area.right - area.left)
                    << real.Text(id);
            }
        }
        // The ramps' titles whole in their columns.
        const HWND ramps = real.Control(kRampTable);
        const auto rampHeader = reinterpret_cast<HWND>(SendMessageW(ramps, LVM_GETHEADER, 0, 0));
        for (int column = 0; column < 3; ++column) {
            wchar_t title[128] = {};
            HDITEMW item{};
            item.mask = HDI_TEXT;
            item.pszText = title;
            item.cchTextMax = 128;
            SendMessageW(rampHeader, HDM_GETITEMW, static_cast<WPARAM>(column),
                         reinterpret_cast<LPARAM>(&item));
            EXPECT_LT(SendMessageW(ramps, LVM_GETSTRINGWIDTHW, 0, reinterpret_cast<LPARAM>(title)),
                      SendMessageW(ramps, LVM_GETCOLUMNWIDTH, static_cast<WPARAM>(column), 0))
                << ToUtf8(title);
        }
        const HWND table = real.Control(kFigureTable);
        const auto header = reinterpret_cast<HWND>(SendMessageW(table, LVM_GETHEADER, 0, 0));
        RECT rowArea{LVIR_BOUNDS, 0, 0, 0};
        ASSERT_TRUE(SendMessageW(table, LVM_GETITEMRECT, 0, reinterpret_cast<LPARAM>(&rowArea)));
        EXPECT_GE(ClientHeight(table) - ClientHeight(header), 3 * (rowArea.bottom - rowArea.top));
    }
}

}  // namespace
}  // namespace ostrel::win32
