// The oven program window apart from its figures, keys and files: opened from the calculator,
// kept when closed, warnings, peaks, texts shown whole, and DPI.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cwchar>
#include <filesystem>
#include <string>
#include <vector>

#include "ControlKeyDown.h"
#include "MethodWindowFixture.h"
#include "ModalAnswerer.h"
#include "RealDialog.h"
#include "RealMethodWindow.h"
#include "display/NumberText.h"
#include "ids/ResourceIds.h"
#include "win32/RegistryMethodFiles.h"
#include "win32/WideText.h"

namespace ostrel::win32 {
namespace {

using namespace method_ids;

// The text comes back as UTF-8, so it compares with the narrow literals in the tests. At most 255
// characters are read, one place being kept for the terminator; a window without text gives an
// empty string.
std::string WindowTextOf(HWND window) {
    wchar_t text[256] = {};
    GetWindowTextW(window, text, 256);
    return ToUtf8(text);
}

class MethodWindowFromCalculatorTest : public ::testing::Test {
protected:
    // Creates the calculator without opening the oven program window. Tests that need that window
    // send kMethodCommand themselves and ask MethodWindow() for it afterwards. A failed assertion
    // here keeps the test body from running against a missing dialog.
    void SetUp() override { ASSERT_TRUE(real.Dialog().Create()); }

    // Declared before the dialog, because members are built in this order and the dialog is
    // constructed from it. One test also builds a second dialog from the same object.
    FixedLanguage languages{1049};
    RealDialog real{languages};
};

TEST_F(MethodWindowFromCalculatorTest, TheSystemMenuOffersTheWindow) {
    wchar_t item[128] = {};
    // FALSE asks for the window's own copy of the system menu; TRUE would reset it to the default
    // one and drop the added item. The item is found by its command, not its position. A missing
    // item leaves the zeroed buffer empty, and the comparison fails.
    GetMenuStringW(GetSystemMenu(real.Window(), FALSE), COstrelDlg::kMethodCommand, item, 128,
                   MF_BYCOMMAND);
    EXPECT_EQ(ToUtf8(item), "Программа термостата и перевод метода...");
}

TEST_F(MethodWindowFromCalculatorTest, OpensFromTheSystemMenuWithTheCalculatorsColumn) {
    // SendMessageW returns after the command has been handled, so the window can be asked for on
    // the next line without pumping messages.
    SendMessageW(real.Window(), WM_SYSCOMMAND, COstrelDlg::kMethodCommand, 0);
    CMethodWindow* window = real.Dialog().MethodWindow();
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(IsWindowVisible(window->Window()));
    EXPECT_EQ(WindowTextOf(window->Window()), "Программа термостата и перевод метода");
    // The expected length is read from the calculator's own edit, so the test holds whatever
    // length the calculator starts with.
    EXPECT_DOUBLE_EQ(window->Controls().NumberValue(kProgramColumn.lengthBox),
                     ParseLeadingNumber(real.Text(ostrel::ids::kColumnLengthEdit)));
}

TEST_F(MethodWindowFromCalculatorTest, ClosingKeepsTheProgramAndCtrlMRaisesTheSameWindow) {
    SendMessageW(real.Window(), WM_SYSCOMMAND, COstrelDlg::kMethodCommand, 0);
    CMethodWindow* window = real.Dialog().MethodWindow();
    ASSERT_NE(window, nullptr);
    const HWND hold = window->Controls().Control(kInitialHoldBox);
    // Selecting the whole text first makes the first character replace the old number. Without it
    // the three characters of 7.5 would be inserted into the text already there.
    SendMessageW(hold, EM_SETSEL, 0, -1);
    for (const wchar_t c : std::wstring(L"7.5")) SendMessageW(hold, WM_CHAR, c, 1);
    SendMessageW(window->Window(), WM_CLOSE, 0, 0);
    EXPECT_FALSE(IsWindowVisible(window->Window()));

    // The message built below carries just the letter M. This object is named so that it lives to
    // the end of the test and is still in place when TranslateWindowKeys looks at the key.
    const ControlKeyDown control;
    MSG key = KeyDown(real.Control(ostrel::ids::kColumnLengthEdit), 'M');
    EXPECT_TRUE(real.Dialog().TranslateWindowKeys(key));
    // The same pointer shows that the window was kept, not rebuilt with equal values. The edit
    // handle taken before closing is read again below for the same reason.
    EXPECT_EQ(real.Dialog().MethodWindow(), window);
    EXPECT_TRUE(IsWindowVisible(window->Window()));
    EXPECT_EQ(WindowTextOf(hold), "7.5");
    EXPECT_DOUBLE_EQ(window->Controls().NumberValue(kInitialHoldBox), 7.5);
}

// The method saved last is where the next run's window starts; a file gone since leaves the
// start as it was, and the window says once why (the path still kept).
TEST_F(MethodWindowFromCalculatorTest, TheNextRunStartsFromTheMethodSavedLast) {
    const std::filesystem::path file =
        std::filesystem::temp_directory_path() / "ostrel-last.ostrel-method";
    RegistryMethodFiles memory;
    SendMessageW(real.Window(), WM_SYSCOMMAND, COstrelDlg::kMethodCommand, 0);
    CMethodWindow* window = real.Dialog().MethodWindow();
    ASSERT_NE(window, nullptr);
    const HWND hold = window->Controls().Control(kInitialHoldBox);
    SendMessageW(hold, EM_SETSEL, 0, -1);
    for (const wchar_t c : std::wstring(L"7.5")) SendMessageW(hold, WM_CHAR, c, 1);
    {
        // The answerer must exist before the click: the file chooser opens inside this
        // SendMessageW, which does not return until the chooser has been answered.
        const ModalAnswerer answerer(file.string());
        SendMessageW(window->Controls().Control(kSaveMethodButton), BM_CLICK, 0, 0);
    }
    ASSERT_TRUE(std::filesystem::exists(file));
    // Compared as paths, not strings, so a different kind of separator does not count as a
    // difference.
    EXPECT_EQ(std::filesystem::path(memory.LastMethodPath()), file);

    // Stands for a new run: a second calculator is built while the fixture's one still exists,
    // opens its own oven program window and is destroyed on return. The hold is read before that
    // destruction.
    const auto holdOfNextRun = [this] {
        RealDialog next{languages};
        EXPECT_TRUE(next.Dialog().Create());
        SendMessageW(next.Window(), WM_SYSCOMMAND, COstrelDlg::kMethodCommand, 0);
        return next.Dialog().MethodWindow()->Controls().NumberValue(kInitialHoldBox);
    };
    EXPECT_DOUBLE_EQ(holdOfNextRun(), 7.5);
    std::filesystem::remove(file);
    std::vector<std::string> messages;
    {
        const ModalAnswerer answerer(file.string());
        // With the file present the hold was 7.5; with the file gone it is 2, the hold the window
        // has without a saved method. The messages are copied out because the answerer ends with
        // this block.
        EXPECT_DOUBLE_EQ(holdOfNextRun(), 2);
        messages = answerer.Messages();
    }
    // Exactly one message, which is the "once" of the rule above. This has to be an assertion,
    // since messages[0] is read next.
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_NE(messages[0].find(file.filename().string()), std::string::npos) << messages[0];
    EXPECT_EQ(std::filesystem::path(memory.LastMethodPath()), file);
    memory.RememberMethodPath({});
}

// A warning stands beside the figures without taking them away.
TEST_F(MethodWindowTest, AWarningShowsBesideTheFiguresAndSavingStays) {
    // Reads the control anew at each call and looks for a fragment, so other warnings may stand
    // beside this one.
    const auto warnsOfTheLimit = [&] {
        return real.Text(kWarningsText).find("instrument's limit") != std::string::npos;
    };
    EXPECT_FALSE(warnsOfTheLimit());
    real.TypeOver(kInletPressureBox, "800");
    EXPECT_TRUE(warnsOfTheLimit()) << real.Text(kWarningsText);
    EXPECT_EQ(real.Text(kStatusText), "");
    EXPECT_FALSE(real.Rows(kFigureTable).empty());
    EXPECT_TRUE(IsWindowEnabled(real.Control(kSaveCsvButton)));
    EXPECT_NE(real.Text(kMarkerValuesText), "");
    real.TypeOver(kInletPressureBox, "100");
    EXPECT_FALSE(warnsOfTheLimit());
}

// Peaks after the program's end at 300 C, and alkanes that do not elute once the program stops
// at 100 C, say so in the peak table and the warnings, as on every front end.
TEST_F(MethodWindowTest, PeaksAfterTheProgramAndThoseThatDoNotEluteSaySo) {
    // Item 4, counted from zero, is the choice that fills the peak table, which the rest of the
    // test reads.
    real.Choose(kQuantityCombo, 4);
    auto rows = real.Rows(kPeakTable);
    ASSERT_EQ(rows.size(), 22u);
    EXPECT_EQ(rows.back()[0], "C30");
    EXPECT_EQ(rows.back()[4], "after the program, 300.0 °C");
    EXPECT_NE(real.Text(kWarningsText)
                  .find("C30: after the program's end at 28.00 min, at its final temperature of "
                        "300.0 °C"),
              std::string::npos)
        << real.Text(kWarningsText);
    // Arguments are row, then column. The second ramp now ends at 100 and the first at 90, so the
    // program goes no higher than 100 C. Rows() has to be called again afterwards, as the earlier
    // rows do not follow the window.
    real.EditCell(kRampTable, 1, 1, "100");
    real.EditCell(kRampTable, 0, 1, "90");
    rows = real.Rows(kPeakTable);
    ASSERT_EQ(rows.size(), 22u);
    // An alkane that does not elute keeps its row, so the count stays 22: its column 1 is empty
    // and column 4 gives the reason.
    EXPECT_EQ(rows.back()[1], "");
    EXPECT_EQ(rows.back()[4], "does not elute");
    EXPECT_NE(real.Text(kWarningsText).find("C30: not eluted within 1000 min"), std::string::npos)
        << real.Text(kWarningsText);
}

// The longest item's text within the closed list's room for it, in the list's own font.
void ExpectEachClosedListShowsItsLongestItemWhole(RealMethodWindow& real) {
    for (const int id : {kProgramColumn.gasCombo, kProgramColumn.outletCombo, kQuantityCombo,
                         kXAxisCombo, kCompoundsCombo}) {
        const HWND combo = real.Control(id);
        // GetComboBoxInfo fails unless cbSize is filled in before the call.
        COMBOBOXINFO info{};
        info.cbSize = sizeof info;
        ASSERT_TRUE(GetComboBoxInfo(combo, &info));
        // A device context starts with the system font, so the list's own font is selected before
        // measuring; otherwise the widths would belong to other letters. The old object goes back
        // before the context is released.
        const HDC device = GetDC(combo);
        const HGDIOBJ old =
            SelectObject(device, reinterpret_cast<HFONT>(SendMessageW(combo, WM_GETFONT, 0, 0)));
        const auto count = static_cast<int>(SendMessageW(combo, CB_GETCOUNT, 0, 0));
        // An empty list would pass the loop below without measuring anything.
        ASSERT_GT(count, 1) << id;
        for (int item = 0; item < count; ++item) {
            wchar_t text[256] = {};
            SendMessageW(combo, CB_GETLBTEXT, static_cast<WPARAM>(item),
                         reinterpret_cast<LPARAM>(text));
            SIZE size{};
            GetTextExtentPoint32W(device, text, static_cast<int>(std::wcslen(text)), &size);
            EXPECT_LE(size.cx, info.rcItem.right - info.rcItem.left) << ToUtf8(text);
        }
        SelectObject(device, old);
        ReleaseDC(combo, device);
    }
}

TEST_F(MethodWindowTest, EachClosedListShowsItsLongestItemWholeInEnglish) {
    ExpectEachClosedListShowsItsLongestItemWhole(real);
}

// Russian names are longer; the built-in resources are Russian.
TEST(MethodWindowInRussianTest, EachClosedListShowsItsLongestItemWhole) {
    RealMethodWindow russian{GetModuleHandleW(nullptr), testing::ExampleStart()};
    ASSERT_TRUE(russian.Window().Create(nullptr));
    // Makes sure that the window really is in Russian; with shorter names the measurement would
    // prove less.
    ASSERT_EQ(WindowTextOf(russian.Window().Window()), "Программа термостата и перевод метода");
    ExpectEachClosedListShowsItsLongestItemWhole(russian);
}

// Each button of the program page inside the page, its text whole; the Russian texts are the
// longer.
TEST(MethodWindowInRussianTest, EachButtonOfTheProgramPageShowsItsTextWhole) {
    RealMethodWindow russian{GetModuleHandleW(nullptr), testing::ExampleStart()};
    ASSERT_TRUE(russian.Window().Create(nullptr));
    const HWND page = russian.Control(kProgramPage);
    RECT pageArea;
    GetClientRect(page, &pageArea);
    for (const int id :
         {kTakeCalculatorButton, kUndoButton, kAddRampButton, kRemoveRampButton, kOpenMethodButton,
          kSaveMethodButton, kSaveCsvButton, kSavePngButton, kSaveSvgButton}) {
        const HWND button = russian.Control(id);
        RECT area;
        GetWindowRect(button, &area);
        // GetWindowRect gives screen coordinates, while the page's client area starts at 0. The 2
        // maps both corners of the rectangle. With the page's client area at screen x 100, a
        // button from 110 to 200 becomes 10 to 100.
        MapWindowPoints(nullptr, page, reinterpret_cast<POINT*>(&area), 2);
        EXPECT_GE(area.left, pageArea.left) << id;
        EXPECT_LE(area.right, pageArea.right) << id;
        std::wstring text = ToWide(russian.Text(id));
        // An ampersand marks the access key and is not drawn, so counting it would make the text
        // look too wide.
        std::erase(text, L'&');
        const HDC device = GetDC(button);
        const HGDIOBJ old =
            SelectObject(device, reinterpret_cast<HFONT>(SendMessageW(button, WM_GETFONT, 0, 0)));
        SIZE size{};
        GetTextExtentPoint32W(device, text.c_str(), static_cast<int>(text.size()), &size);
        SelectObject(device, old);
        ReleaseDC(button, device);
        EXPECT_LT(size.cx, area.right - area.left) << ToUtf8(text);
    }
}

// Beside the plot the peak table may cut its titles, never a figure or a name.
TEST(MethodWindowInRussianTest, ThePeakTableShowsEachCellWhole) {
    RealMethodWindow russian{GetModuleHandleW(nullptr), testing::ExampleStart()};
    ASSERT_TRUE(russian.Window().Create(nullptr));
    const HWND peaks = russian.Control(kPeakTable);
    // IsWindowVisible also looks at the parents, so the table counts as hidden until the window is
    // shown. Showing without activation leaves the focus where it was.
    EXPECT_FALSE(IsWindowVisible(peaks));
    ShowWindow(russian.Window().Window(), SW_SHOWNOACTIVATE);
    russian.Choose(kQuantityCombo, 4);
    ASSERT_TRUE(IsWindowVisible(peaks));
    const auto rows = russian.Rows(kPeakTable);
    ASSERT_GT(rows.size(), 10u);
    for (const auto& cells : rows) {
        for (int column = 0; column < static_cast<int>(cells.size()); ++column) {
            const std::wstring text = ToWide(cells[column]);
            // The list view measures with its own font and adds no cell padding, hence the strict
            // comparison below. Titles are not among the rows and so are not measured.
            const auto width =
                SendMessageW(peaks, LVM_GETSTRINGWIDTHW, 0, reinterpret_cast<LPARAM>(text.c_str()));
            EXPECT_LT(width, SendMessageW(peaks, LVM_GETCOLUMNWIDTH, column, 0)) << cells[column];
        }
    }
}

TEST_F(MethodWindowTest, TheOutletPressureArrowsAreDisabledWithTheirEdit) {
    // The arrows are a separate window, so disabling the edit does not disable them by itself.
    // Both must follow the outlet choice.
    const HWND arrows = real.Window().Controls().UpDownOf(kProgramColumn.outletPressureBox);
    EXPECT_FALSE(IsWindowEnabled(real.Control(kProgramColumn.outletPressureBox)));
    EXPECT_FALSE(IsWindowEnabled(arrows));
    real.Choose(kProgramColumn.outletCombo, 2);
    EXPECT_TRUE(IsWindowEnabled(real.Control(kProgramColumn.outletPressureBox)));
    EXPECT_TRUE(IsWindowEnabled(arrows));
}

int FontHeight(HWND control) {
    LOGFONTW font{};
    GetObjectW(reinterpret_cast<HFONT>(SendMessageW(control, WM_GETFONT, 0, 0)), sizeof font,
               &font);
    // lfHeight is negative when it gives the character height: -12 and 12 both become 12.
    return std::abs(font.lfHeight);
}

int Height(HWND control) {
    RECT frame;
    GetWindowRect(control, &frame);
    return frame.bottom - frame.top;
}

// 150 %: within the virtual screen, and above the window's smallest size at that scale.
TEST_F(MethodWindowTest, ANewDpiScalesTheLayoutAndTakesTheSuggestedFrame) {
    const HWND button = real.Control(kAddRampButton);
    const int buttonBefore = Height(button);
    const int fontBefore = FontHeight(button);
    const int methodButtonBefore = Height(real.Control(kSaveMethodButton));
    // Left, top, right, bottom: a frame of 1200 by 900 at 40, 30. The message carries a pointer to
    // it, as the system sends it, and 144 against the usual 96 is 150 %.
    const RECT suggested{40, 30, 40 + 1200, 30 + 900};
    SendMessageW(real.Window().Window(), WM_DPICHANGED, MAKEWPARAM(144, 144),
                 reinterpret_cast<LPARAM>(&suggested));
    EXPECT_EQ(real.Window().Dpi(), 144u);
    RECT frame;
    GetWindowRect(real.Window().Window(), &frame);
    EXPECT_EQ(frame.left, suggested.left);
    EXPECT_EQ(frame.right - frame.left, 1200);
    EXPECT_EQ(frame.bottom - frame.top, 900);
    // MulDiv rounds to the nearest whole pixel: a height of 23 gives 34.5 and so 35.
    EXPECT_EQ(Height(button), MulDiv(buttonBefore, 144, 96));
    // One pixel of rounding is allowed: a font of 11 should become 16.5, so 16 and 17 both pass.
    // The next line rules out a font left as it was.
    EXPECT_NEAR(FontHeight(button), fontBefore * 1.5, 1);
    EXPECT_NE(FontHeight(button), fontBefore);
    EXPECT_EQ(Height(real.Control(kSaveMethodButton)), MulDiv(methodButtonBefore, 144, 96));
    for (const int id : {kCompoundsCombo, kPeakTable}) {
        EXPECT_EQ(FontHeight(real.Control(id)), FontHeight(button)) << id;
    }
}

}  // namespace
}  // namespace ostrel::win32
