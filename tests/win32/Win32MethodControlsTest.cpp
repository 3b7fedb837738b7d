// What the oven program window's controls paint again when the model writes them: only what
// changed, and what is left undrawn looks as a fresh drawing would.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "OpenMethodWindow.h"
#include "RealMethodWindow.h"
#include "ShownMethodWindow.h"
#include "win32/Handles.h"

namespace ostrel::win32 {
namespace {

using namespace method_ids;
using Rows = std::vector<std::vector<std::string>>;

// A window's device context from GetWindowDC, its frame included, given back when it goes.
class WholeWindowDc {
public:
    explicit WholeWindowDc(HWND window) : window(window), device(GetWindowDC(window)) {}
    ~WholeWindowDc() { ReleaseDC(window, device); }
    WholeWindowDc(const WholeWindowDc&) = delete;
    WholeWindowDc& operator=(const WholeWindowDc&) = delete;

    HDC Get() const { return device; }

private:
    HWND window;
    HDC device;
};

// What a window has drawn in a rectangle of the screen, one 32-bit value a pixel, row by row:
// read from the window itself, not from the screen, which shows a drawing only once it has been
// passed on to the display.
std::vector<std::uint32_t> DrawnPixels(HWND window, const RECT& onScreen) {
    const int width = onScreen.right - onScreen.left;
    const int height = onScreen.bottom - onScreen.top;
    RECT frame{};
    GetWindowRect(window, &frame);
    BITMAPINFO info{};
    info.bmiHeader = {sizeof info.bmiHeader, width, -height, 1, 32, BI_RGB, 0, 0, 0, 0, 0};
    const WholeWindowDc drawn(window);
    const MemoryDc memory(CreateCompatibleDC(drawn.Get()));
    void* bits = nullptr;
    const GdiObject bitmap(
        CreateDIBSection(memory.Get(), &info, DIB_RGB_COLORS, &bits, nullptr, 0));
    const HGDIOBJ old = SelectObject(memory.Get(), bitmap.Get());
    BitBlt(memory.Get(), 0, 0, width, height, drawn.Get(), onScreen.left - frame.left,
           onScreen.top - frame.top, SRCCOPY);
    GdiFlush();
    const auto* first = static_cast<const std::uint32_t*>(bits);
    std::vector<std::uint32_t> pixels(first, first + static_cast<std::ptrdiff_t>(width) * height);
    SelectObject(memory.Get(), old);
    return pixels;
}

SCROLLBARINFO VerticalBarOf(HWND list) {
    SCROLLBARINFO bar{};
    bar.cbSize = sizeof bar;
    GetScrollBarInfo(list, static_cast<LONG>(OBJID_VSCROLL), &bar);
    return bar;
}

int RowCountOf(HWND list) {
    return static_cast<int>(SendMessageW(list, LVM_GETITEMCOUNT, 0, 0));
}

// The list view's own drawing of its frame and rows, all of them.
void DrawAfresh(HWND list) {
    RedrawWindow(list, nullptr, nullptr,
                 RDW_FRAME | RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW | RDW_ALLCHILDREN);
}

class MethodWindowRepaintTest : public ShownMethodWindow {
protected:
    // One key over the last character of the box's text, as when correcting a digit.
    void TypeOverLast(int boxId, wchar_t key) {
        const HWND edit = real.Control(boxId);
        const auto length = static_cast<LPARAM>(GetWindowTextLengthW(edit));
        SendMessageW(edit, EM_SETSEL, static_cast<WPARAM>(length - 1), length);
        SendMessageW(edit, WM_CHAR, key, 1);
        real.Pump();
    }

    // The part of the list waiting to be painted; empty when none.
    RECT WaitingToPaint(HWND list) {
        RECT waiting{};
        if (GetUpdateRect(list, &waiting, FALSE) == FALSE) return {};
        return waiting;
    }
};

// A new row count that moves the thumb draws the bar; one that leaves the thumb in its pixels
// leaves the bar as it was. Either way the bar must look as the list view would draw it.
TEST_F(MethodWindowRepaintTest, AKeystrokeLeavesTheFigureTablesScrollBarAsDrawnAfresh) {
    struct Case {
        const char* name;
        const char* step;
        const char* hold;
        wchar_t lastDigit;
        bool thumbMoves;
    };
    const Case cases[] = {{"a few rows", "0.5", "2", L'7', true},
                          {"hundreds of rows", "0.1", "20", L'1', false}};
    const HWND figures = real.Control(kFigureTable);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        real.TypeOver(kTableStepBox, c.step);
        real.TypeOver(kInitialHoldBox, c.hold);
        DrawAfresh(figures);
        const int rowsBefore = RowCountOf(figures);
        const SCROLLBARINFO before = VerticalBarOf(figures);
        TypeOverLast(kInitialHoldBox, c.lastDigit);
        ASSERT_NE(RowCountOf(figures), rowsBefore);
        const SCROLLBARINFO after = VerticalBarOf(figures);
        ASSERT_EQ(
            after.xyThumbTop != before.xyThumbTop || after.xyThumbBottom != before.xyThumbBottom,
            c.thumbMoves);
        const std::vector<std::uint32_t> typed = DrawnPixels(figures, after.rcScrollBar);
        ASSERT_FALSE(typed.empty());
        EXPECT_NE(std::count(typed.begin(), typed.end(), typed.front()),
                  static_cast<std::ptrdiff_t>(typed.size()))
            << "the capture shows no bar";
        DrawAfresh(figures);
        EXPECT_EQ(typed, DrawnPixels(figures, after.rcScrollBar));
    }
}

// Rows set again as they were paint nothing, a changed cell paints its row alone, and the list
// holds exactly the rows given whether they are fewer, more, shorter or none.
TEST_F(MethodWindowRepaintTest, TableRowsSetAgainPaintOnlyTheCellsThatChanged) {
    real.ClickTab(1);
    Win32MethodControls& controls = real.Window().Controls();
    const HWND list = real.Control(kTranslatedProgramTable);
    Rows rows = real.Rows(kTranslatedProgramTable);
    ASSERT_GE(rows.size(), 3u);
    UpdateWindow(list);

    controls.SetTableRows(kTranslatedProgramTable, rows);
    const RECT unchanged = WaitingToPaint(list);
    EXPECT_TRUE(IsRectEmpty(&unchanged));

    rows[1][2] = "123.4";
    controls.SetTableRows(kTranslatedProgramTable, rows);
    RECT second{};
    second.left = LVIR_BOUNDS;
    SendMessageW(list, LVM_GETITEMRECT, 1, reinterpret_cast<LPARAM>(&second));
    const RECT waiting = WaitingToPaint(list);
    EXPECT_FALSE(IsRectEmpty(&waiting));
    EXPECT_GE(waiting.top, second.top);
    EXPECT_LE(waiting.bottom, second.bottom);
    EXPECT_EQ(real.Rows(kTranslatedProgramTable), rows);

    const Rows fewer(rows.begin(), rows.begin() + 2);
    Rows more = rows;
    more.push_back({"extra", "1", "2", "3"});
    Rows shorter = rows;
    shorter[0] = {"short"};
    Rows shorterShown = rows;
    shorterShown[0] = {"short", "", "", ""};
    const std::pair<Rows, Rows> sets[] = {
        {fewer, fewer}, {more, more}, {shorter, shorterShown}, {{}, {}}, {rows, rows}};
    for (const auto& [given, shown] : sets) {
        controls.SetTableRows(kTranslatedProgramTable, given);
        EXPECT_EQ(real.Rows(kTranslatedProgramTable), shown) << given.size() << " rows";
    }
}

}  // namespace
}  // namespace ostrel::win32
