// The oven program window apart from its figures: opened from the calculator, kept when closed,
// keys, DPI, the saved image and the copied table.
#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <cwchar>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "ControlKeyDown.h"
#include "ModalAnswerer.h"
#include "OpenMethodWindow.h"
#include "RealDialog.h"
#include "RealMethodWindow.h"
#include "display/NumberText.h"
#include "ids/ResourceIds.h"
#include "win32/Clipboard.h"
#include "win32/GdiPlusApi.h"
#include "win32/RegistryMethodFiles.h"
#include "win32/WideText.h"

namespace ostrel::win32 {
namespace {

using namespace method_ids;

MSG KeyDown(HWND target, WPARAM key) {
    MSG message{};
    message.hwnd = target;
    message.message = WM_KEYDOWN;
    message.wParam = key;
    return message;
}

std::string WindowTextOf(HWND window) {
    wchar_t text[256] = {};
    GetWindowTextW(window, text, 256);
    return ToUtf8(text);
}

class MethodWindowFromCalculatorTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(real.Dialog().Create()); }

    FixedLanguage languages{1049};
    RealDialog real{languages};
};

TEST_F(MethodWindowFromCalculatorTest, TheSystemMenuOffersTheWindow) {
    wchar_t item[128] = {};
    GetMenuStringW(GetSystemMenu(real.Window(), FALSE), COstrelDlg::kMethodCommand, item, 128,
                   MF_BYCOMMAND);
    EXPECT_EQ(ToUtf8(item), "Программа термостата и перевод метода...");
}

TEST_F(MethodWindowFromCalculatorTest, OpensFromTheSystemMenuWithTheCalculatorsColumn) {
    SendMessageW(real.Window(), WM_SYSCOMMAND, COstrelDlg::kMethodCommand, 0);
    CMethodWindow* window = real.Dialog().MethodWindow();
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(IsWindowVisible(window->Window()));
    EXPECT_EQ(WindowTextOf(window->Window()), "Программа термостата и перевод метода");
    EXPECT_DOUBLE_EQ(window->Controls().NumberValue(kProgramColumn.lengthBox),
                     ParseLeadingNumber(real.Text(ostrel::ids::kColumnLengthEdit)));
}

TEST_F(MethodWindowFromCalculatorTest, ClosingKeepsTheProgramAndCtrlMRaisesTheSameWindow) {
    SendMessageW(real.Window(), WM_SYSCOMMAND, COstrelDlg::kMethodCommand, 0);
    CMethodWindow* window = real.Dialog().MethodWindow();
    ASSERT_NE(window, nullptr);
    const HWND hold = window->Controls().Control(kInitialHoldBox);
    SendMessageW(hold, EM_SETSEL, 0, -1);
    for (const wchar_t c : std::wstring(L"7.5")) SendMessageW(hold, WM_CHAR, c, 1);
    SendMessageW(window->Window(), WM_CLOSE, 0, 0);
    EXPECT_FALSE(IsWindowVisible(window->Window()));

    const ControlKeyDown control;
    MSG key = KeyDown(real.Control(ostrel::ids::kColumnLengthEdit), 'M');
    EXPECT_TRUE(real.Dialog().TranslateWindowKeys(key));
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
        const ModalAnswerer answerer(file.string());
        SendMessageW(window->Controls().Control(kSaveMethodButton), BM_CLICK, 0, 0);
    }
    ASSERT_TRUE(std::filesystem::exists(file));
    EXPECT_EQ(std::filesystem::path(memory.LastMethodPath()), file);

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
        EXPECT_DOUBLE_EQ(holdOfNextRun(), 2);
        messages = answerer.Messages();
    }
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_NE(messages[0].find(file.filename().string()), std::string::npos) << messages[0];
    EXPECT_EQ(std::filesystem::path(memory.LastMethodPath()), file);
    memory.RememberMethodPath({});
}

// The calculator's column when the user takes it.
MethodWindowStart CalculatorNow() {
    MethodWindowStart now = testing::ExampleStart();
    now.setup.lengthM = 15;
    now.setup.innerDiameterMm = 0.32;
    return now;
}

class MethodWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(english);
        ASSERT_TRUE(real.CreateShown());
    }

    int RampCount() { return real.Window().Controls().TableRowCount(kRampTable); }

    int FocusedId() { return GetDlgCtrlID(GetFocus()); }

    LoadedModule english = LoadEnglishModule();
    RealMethodWindow real{english.Get(), testing::ExampleStart(), CalculatorNow};
};

TEST_F(MethodWindowTest, EnterAndEscapeInAnEditChangeNothing) {
    const HWND edit = real.Control(kInitialTemperatureBox);
    SetFocus(edit);
    for (const WPARAM key : {VK_RETURN, VK_RETURN, VK_ESCAPE}) {
        MSG message = KeyDown(edit, key);
        real.Window().PreTranslateMessage(message);
        real.Pump();
    }
    EXPECT_EQ(RampCount(), 2);
    EXPECT_TRUE(IsWindowVisible(real.Window().Window()));
}

// F2 opens the selected ramp's first cell; Escape drops what was typed, Enter keeps it.
TEST_F(MethodWindowTest, F2EditsTheSelectedRampAndEscapeDropsTheEdit) {
    const HWND ramps = real.Control(kRampTable);
    const auto typeAndPress = [&](const wchar_t* text, WPARAM key) {
        real.ClickRow(kRampTable, 1);
        real.PressKey(ramps, VK_F2);
        const HWND editor = GetFocus();
        ASSERT_EQ(GetParent(editor), ramps);
        for (const wchar_t* c = text; *c != 0; ++c) SendMessageW(editor, WM_CHAR, *c, 1);
        real.PressKey(editor, key);
    };
    const auto before = real.Rows(kFigureTable);
    typeAndPress(L"5", VK_ESCAPE);
    EXPECT_EQ(real.Window().Controls().TableCellText(kRampTable, 1, 0), "20.0");
    EXPECT_EQ(real.Rows(kFigureTable), before);
    typeAndPress(L"5", VK_RETURN);
    EXPECT_EQ(real.Window().Controls().TableCellText(kRampTable, 1, 0), "5.0");
    EXPECT_NE(real.Rows(kFigureTable), before);
}

// Tab reaches every control that is enabled, from the column down the editor and its method
// files, then along the plot's choices to the table and the save buttons, and comes round again.
TEST_F(MethodWindowTest, TabVisitsTheEditorThenThePlotThenTheTableAndSaving) {
    const int order[] = {kProgramColumn.gasCombo,
                         kProgramColumn.lengthBox,
                         kProgramColumn.diameterBox,
                         kProgramColumn.filmBox,
                         kProgramColumn.outletCombo,
                         kTakeCalculatorButton,  // Undo and the outlet's pressure are disabled
                         kInletPressureBox,
                         kInitialTemperatureBox,
                         kInitialHoldBox,
                         kRampTable,
                         kAddRampButton,
                         kRemoveRampButton,
                         kTableStepBox,
                         kOpenMethodButton,
                         kSaveMethodButton,
                         kQuantityCombo,
                         kXAxisCombo,
                         kMarkerBox,
                         kCompoundsCombo,  // the peak table shows with a chromatogram
                         kFigureTable,
                         kSaveCsvButton,
                         kSavePngButton,
                         kSaveSvgButton};
    SetFocus(real.Control(order[0]));
    for (std::size_t i = 1; i < std::size(order); ++i) {
        real.PressWindowKey(GetFocus(), VK_TAB);
        EXPECT_EQ(FocusedId(), order[i]) << "after " << order[i - 1];
    }
    real.PressWindowKey(GetFocus(), VK_TAB);  // the tabs themselves
    real.PressWindowKey(GetFocus(), VK_TAB);
    EXPECT_EQ(FocusedId(), order[0]);
}

// Ctrl+Tab shows the other page and the keys go on to a control the user sees, never to one of
// the page that went.
TEST_F(MethodWindowTest, CtrlTabLeavesTheFocusOnTheShownPage) {
    for (const int focused : {kQuantityCombo, kNewColumnEditor.lengthBox}) {
        SetFocus(real.Control(focused));
        real.PressWindowKey(GetFocus(), VK_TAB, true);
        EXPECT_TRUE(IsWindowVisible(GetFocus())) << "from " << focused;
    }
}

struct Mnemonic {
    wchar_t letter;
    int field;
};

// Alt and a label's letter moves the focus to the field the label names.
TEST_F(MethodWindowTest, AltAndALabelsLetterGoesToItsField) {
    const Mnemonic cases[] = {{L'g', kProgramColumn.gasCombo},
                              {L'l', kProgramColumn.lengthBox},
                              {L'f', kProgramColumn.filmBox},
                              {L'i', kInletPressureBox},
                              {L't', kInitialTemperatureBox},
                              {L'h', kInitialHoldBox},
                              {L'b', kTableStepBox},
                              {L'q', kQuantityCombo},
                              {L'x', kXAxisCombo},
                              {L'k', kMarkerBox},
                              {L'D', kProgramColumn.diameterBox}};
    for (const Mnemonic& mnemonic : cases) {
        real.PressAltLetter(real.Control(kFigureTable), mnemonic.letter);
        EXPECT_EQ(FocusedId(), mnemonic.field) << static_cast<char>(mnemonic.letter);
    }
}

// A button's letter presses it; the hidden page's letters do nothing.
TEST_F(MethodWindowTest, AltAndAButtonsLetterPressesIt) {
    real.PressAltLetter(real.Control(kInitialHoldBox), L'a');
    EXPECT_EQ(RampCount(), 3);
    real.PressAltLetter(real.Control(kInitialHoldBox), L'r');
    EXPECT_EQ(RampCount(), 2);
    real.PressAltLetter(real.Control(kInitialHoldBox), L'y');  // Apply, on the translation page
    EXPECT_EQ(RampCount(), 2);
    // Nothing was applied: the last step to undo is still the removed ramp.
    real.ClickButton(kUndoButton);
    EXPECT_EQ(RampCount(), 3);
    real.PressAltLetter(real.Control(kInitialHoldBox), L'c');
    EXPECT_DOUBLE_EQ(real.Window().Controls().NumberValue(kProgramColumn.lengthBox), 15);
}

// Ctrl+Z outside an edit undoes taking the calculator's column; in an edit it is the edit's.
TEST_F(MethodWindowTest, CtrlZUndoesTakingTheColumnButNotInAnEdit) {
    const auto before = real.Rows(kFigureTable);
    real.ClickButton(kTakeCalculatorButton);
    ASSERT_DOUBLE_EQ(real.Window().Controls().NumberValue(kProgramColumn.lengthBox), 15);
    ASSERT_TRUE(IsWindowEnabled(real.Control(kUndoButton)));

    real.PressWindowKey(real.Control(kInitialHoldBox), 'Z', true);
    EXPECT_DOUBLE_EQ(real.Window().Controls().NumberValue(kProgramColumn.lengthBox), 15);

    real.PressWindowKey(real.Control(kFigureTable), 'Z', true);
    EXPECT_DOUBLE_EQ(real.Window().Controls().NumberValue(kProgramColumn.lengthBox), 30);
    EXPECT_EQ(real.Rows(kFigureTable), before);
    EXPECT_FALSE(IsWindowEnabled(real.Control(kUndoButton)));
    real.PressWindowKey(real.Control(kFigureTable), 'Z', true);  // nothing left to undo
    EXPECT_EQ(real.Rows(kFigureTable), before);
}

// A warning stands beside the figures without taking them away.
TEST_F(MethodWindowTest, AWarningShowsBesideTheFiguresAndSavingStays) {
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
    real.EditCell(kRampTable, 1, 1, "100");
    real.EditCell(kRampTable, 0, 1, "90");
    rows = real.Rows(kPeakTable);
    ASSERT_EQ(rows.size(), 22u);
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
        COMBOBOXINFO info{};
        info.cbSize = sizeof info;
        ASSERT_TRUE(GetComboBoxInfo(combo, &info));
        const HDC device = GetDC(combo);
        const HGDIOBJ old =
            SelectObject(device, reinterpret_cast<HFONT>(SendMessageW(combo, WM_GETFONT, 0, 0)));
        const auto count = static_cast<int>(SendMessageW(combo, CB_GETCOUNT, 0, 0));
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
        MapWindowPoints(nullptr, page, reinterpret_cast<POINT*>(&area), 2);
        EXPECT_GE(area.left, pageArea.left) << id;
        EXPECT_LE(area.right, pageArea.right) << id;
        std::wstring text = ToWide(russian.Text(id));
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
    EXPECT_FALSE(IsWindowVisible(peaks));
    ShowWindow(russian.Window().Window(), SW_SHOWNOACTIVATE);
    russian.Choose(kQuantityCombo, 4);
    ASSERT_TRUE(IsWindowVisible(peaks));
    const auto rows = russian.Rows(kPeakTable);
    ASSERT_GT(rows.size(), 10u);
    for (const auto& cells : rows) {
        for (int column = 0; column < static_cast<int>(cells.size()); ++column) {
            const std::wstring text = ToWide(cells[column]);
            const auto width =
                SendMessageW(peaks, LVM_GETSTRINGWIDTHW, 0, reinterpret_cast<LPARAM>(text.c_str()));
            EXPECT_LT(width, SendMessageW(peaks, LVM_GETCOLUMNWIDTH, column, 0)) << cells[column];
        }
    }
}

TEST_F(MethodWindowTest, TheOutletPressureArrowsAreDisabledWithTheirEdit) {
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
    const RECT suggested{40, 30, 40 + 1200, 30 + 900};
    SendMessageW(real.Window().Window(), WM_DPICHANGED, MAKEWPARAM(144, 144),
                 reinterpret_cast<LPARAM>(&suggested));
    EXPECT_EQ(real.Window().Dpi(), 144u);
    RECT frame;
    GetWindowRect(real.Window().Window(), &frame);
    EXPECT_EQ(frame.left, suggested.left);
    EXPECT_EQ(frame.right - frame.left, 1200);
    EXPECT_EQ(frame.bottom - frame.top, 900);
    EXPECT_EQ(Height(button), MulDiv(buttonBefore, 144, 96));
    EXPECT_NEAR(FontHeight(button), fontBefore * 1.5, 1);
    EXPECT_NE(FontHeight(button), fontBefore);
    EXPECT_EQ(Height(real.Control(kSaveMethodButton)), MulDiv(methodButtonBefore, 144, 96));
    for (const int id : {kCompoundsCombo, kPeakTable}) {
        EXPECT_EQ(FontHeight(real.Control(id)), FontHeight(button)) << id;
    }
}

std::vector<std::wstring> Split(const std::wstring& text, const std::wstring& separator) {
    std::vector<std::wstring> parts;
    std::size_t from = 0;
    for (std::size_t at; (at = text.find(separator, from)) != std::wstring::npos;
         from = at + separator.size()) {
        parts.push_back(text.substr(from, at - from));
    }
    parts.push_back(text.substr(from));
    return parts;
}

std::wstring TabLine(const std::vector<std::string>& cells) {
    std::wstring line;
    for (const std::string& cell : cells) line += (line.empty() ? L"" : L"\t") + ToWide(cell);
    return line;
}

TEST_F(MethodWindowTest, CtrlCCopiesTheSelectedRowsOrAllWithTheirTitles) {
    const HWND table = real.Control(kFigureTable);
    const auto rows = real.Rows(kFigureTable);
    ASSERT_GT(rows.size(), 3u);
    const ControlKeyDown control;
    real.PressKey(table, 'C');
    auto lines = Split(ClipboardText(real.Window().Window()), L"\r\n");
    ASSERT_EQ(lines.size(), rows.size() + 2);  // titles, rows, and the empty end
    EXPECT_EQ(Split(lines[0], L"\t").size(), 8u);
    EXPECT_EQ(lines[0].substr(0, 4), L"Time");
    EXPECT_EQ(lines[1], TabLine(rows[0]));
    EXPECT_EQ(lines[rows.size()], TabLine(rows.back()));

    real.ClickRow(kFigureTable, 2);
    real.PressKey(table, 'C');
    lines = Split(ClipboardText(real.Window().Window()), L"\r\n");
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[1], TabLine(rows[2]));

    real.PressKey(table, 'A');
    real.PressKey(table, 'C');
    EXPECT_EQ(Split(ClipboardText(real.Window().Window()), L"\r\n").size(), rows.size() + 2);
}

// The peak table and the translated program copy as the figure table does.
TEST_F(MethodWindowTest, CtrlCCopiesThePeaksAndTheTranslatedProgram) {
    real.Choose(kQuantityCombo, 4);
    for (const auto& [page, id] :
         {std::pair{0, kPeakTable}, std::pair{1, kTranslatedProgramTable}}) {
        real.ClickTab(page);
        const ControlKeyDown control;
        const auto rows = real.Rows(id);
        ASSERT_GT(rows.size(), 2u) << id;
        real.PressKey(real.Control(id), 'C');
        auto lines = Split(ClipboardText(real.Window().Window()), L"\r\n");
        ASSERT_EQ(lines.size(), rows.size() + 2) << id;
        EXPECT_EQ(Split(lines[0], L"\t").size(), id == kPeakTable ? 5u : 4u) << id;
        EXPECT_EQ(lines[1], TabLine(rows[0])) << id;
        EXPECT_EQ(lines[rows.size()], TabLine(rows.back())) << id;

        real.ClickRow(id, 1);
        real.PressKey(real.Control(id), 'C');
        lines = Split(ClipboardText(real.Window().Window()), L"\r\n");
        ASSERT_EQ(lines.size(), 3u) << id;
        EXPECT_EQ(lines[1], TabLine(rows[1])) << id;
    }
    EXPECT_EQ(Split(Split(ClipboardText(real.Window().Window()), L"\r\n")[0], L"\t")[0],
              L"Segment");
}

// The plot at the image's size, both curves in their colours. (Wine's GDI+ draws lines without
// antialiasing whatever the smoothing mode, so their edges are not checked here.)
TEST_F(MethodWindowTest, SavesThePlotAsAPngImageOfItsSizeWithBothCurves) {
    const std::filesystem::path file = std::filesystem::temp_directory_path() / "ostrel-plot.png";
    ASSERT_TRUE(real.Window().SavePlotPng(file.string()));
    int pressureBlue = 0;
    int flowRed = 0;
    {
        Gdiplus::Bitmap image(file.wstring().c_str());
        ASSERT_EQ(image.GetWidth(), 1200u);
        ASSERT_EQ(image.GetHeight(), 700u);
        for (UINT y = 0; y < image.GetHeight(); ++y) {
            for (UINT x = 0; x < image.GetWidth(); ++x) {
                Gdiplus::Color pixel;
                image.GetPixel(static_cast<INT>(x), static_cast<INT>(y), &pixel);
                const Gdiplus::ARGB rgb = pixel.GetValue() & 0xffffff;
                pressureBlue += rgb == 0x1f5fbf;
                flowRed += rgb == 0xc03020;
            }
        }
    }
    std::filesystem::remove(file);
    EXPECT_GT(pressureBlue, 500);
    EXPECT_GT(flowRed, 500);
}

// Both chromatograms of the translation page through the chooser: one image twice the saved
// plot's height with a trace in each half, and one SVG with both plots, the translated one under.
TEST_F(MethodWindowTest, SavesBothChromatogramsOfTheTranslation) {
    real.ClickTab(1);
    const auto folder = std::filesystem::temp_directory_path();
    const std::filesystem::path png = folder / "ostrel-chromatograms.png";
    const std::filesystem::path svg = folder / "ostrel-chromatograms.svg";
    for (const auto& [file, button] : {std::pair{png, kSaveChromatogramsPngButton},
                                       std::pair{svg, kSaveChromatogramsSvgButton}}) {
        const ModalAnswerer answerer(file.string());
        real.ClickButton(button);
        EXPECT_EQ(answerer.ChoosersAnswered(), 1) << button;
        EXPECT_TRUE(answerer.Messages().empty()) << button;
    }
    std::array<int, 2> traceInHalf{};
    {
        Gdiplus::Bitmap image(png.wstring().c_str());
        ASSERT_EQ(image.GetWidth(), 1200u);
        ASSERT_EQ(image.GetHeight(), 1400u);
        for (UINT y = 0; y < image.GetHeight(); ++y) {
            for (UINT x = 0; x < image.GetWidth(); ++x) {
                Gdiplus::Color pixel;
                image.GetPixel(static_cast<INT>(x), static_cast<INT>(y), &pixel);
                traceInHalf[y / 700] += (pixel.GetValue() & 0xffffff) == 0x1f5fbf;
            }
        }
    }
    std::ifstream file(svg, std::ios::binary);
    const std::string text((std::istreambuf_iterator<char>(file)),
                           std::istreambuf_iterator<char>());
    file.close();
    std::filesystem::remove(png);
    std::filesystem::remove(svg);
    EXPECT_GT(traceInHalf[0], 100);
    EXPECT_GT(traceInHalf[1], 100);
    const std::size_t second = text.find("<g transform=\"translate(0 700)\">");
    ASSERT_NE(second, std::string::npos);
    const auto& controls = real.Window().Controls();
    const std::size_t original = text.find(">" + controls.LoadString(kOriginalMethod) + "<");
    const std::size_t translated = text.find(">" + controls.LoadString(kTranslatedMethod) + "<");
    ASSERT_NE(translated, std::string::npos);
    EXPECT_LT(original, second);
    EXPECT_GT(translated, second);
}

// The inputs a method file holds, as the window shows them.
struct MethodInputs {
    std::vector<double> numbers;
    std::vector<std::vector<std::string>> ramps;

    bool operator==(const MethodInputs&) const = default;
};

class MethodWindowFileTest : public MethodWindowTest {
protected:
    void TearDown() override {
        std::error_code ignored;
        std::filesystem::remove(file, ignored);
    }

    MethodInputs Inputs() {
        MethodInputs inputs;
        for (const int box :
             {kProgramColumn.lengthBox, kProgramColumn.diameterBox, kProgramColumn.filmBox,
              kInletPressureBox, kInitialTemperatureBox, kInitialHoldBox, kTableStepBox}) {
            inputs.numbers.push_back(real.Window().Controls().NumberValue(box));
        }
        inputs.ramps = real.Rows(kRampTable);
        return inputs;
    }

    const std::filesystem::path file =
        std::filesystem::temp_directory_path() / "ostrel-window.ostrel-method";
};

// Ctrl+S saves through the chooser, the Open button reads it back.
TEST_F(MethodWindowFileTest, SavesAMethodAndOpensItBack) {
    real.TypeOver(kProgramColumn.lengthBox, "15");
    real.TypeOver(kInletPressureBox, "150");
    real.EditCell(kRampTable, 0, 0, "7.5");
    const MethodInputs saved = Inputs();
    const auto figures = real.Rows(kFigureTable);
    {
        const ModalAnswerer answerer(file.string());
        real.PressWindowKey(real.Control(kInitialHoldBox), 'S', true);
        EXPECT_EQ(answerer.ChoosersAnswered(), 1);
    }
    ASSERT_TRUE(std::filesystem::exists(file));

    real.TypeOver(kProgramColumn.lengthBox, "60");
    real.TypeOver(kInitialTemperatureBox, "35");
    real.ClickButton(kAddRampButton);
    ASSERT_NE(Inputs(), saved);
    {
        // The edits since are given up when Open asks.
        const ModalAnswerer answerer(file.string(), IDNO);
        real.ClickButton(kOpenMethodButton);
        EXPECT_EQ(answerer.ChoosersAnswered(), 1);
        EXPECT_EQ(answerer.ButtonTexts().size(), 1u);
        EXPECT_EQ(answerer.Messages().size(), 1u);
    }
    EXPECT_EQ(Inputs(), saved);
    EXPECT_EQ(real.Rows(kFigureTable), figures);
}

// Ctrl+O opens the chooser too; a file that is not a method is named in a message and the
// inputs stay as they were.
TEST_F(MethodWindowFileTest, ADamagedFileGivesItsMessageAndChangesNothing) {
    std::ofstream(file) << "{\"format\": \"ostrel-method\", \"version\": 1, \"column\":";
    real.TypeOver(kInitialTemperatureBox, "45");
    const MethodInputs before = Inputs();
    const auto figures = real.Rows(kFigureTable);
    std::vector<std::string> messages;
    {
        // Asked first about the edit, the user gives it up.
        const ModalAnswerer answerer(file.string(), IDNO);
        real.PressWindowKey(real.Control(kFigureTable), 'O', true);
        EXPECT_EQ(answerer.ChoosersAnswered(), 1);
        messages = answerer.Messages();
    }
    ASSERT_EQ(messages.size(), 2u);
    EXPECT_NE(messages[1].find("is damaged"), std::string::npos) << messages[1];
    EXPECT_NE(messages[1].find("ostrel-window.ostrel-method"), std::string::npos) << messages[1];
    EXPECT_EQ(Inputs(), before);
    EXPECT_EQ(real.Rows(kFigureTable), figures);
}

// A file another program holds open (as a spreadsheet holds a CSV) cannot be replaced: the
// message says so and the old file keeps its bytes, with nothing left beside it.
TEST_F(MethodWindowFileTest, ASaveOverAFileHeldOpenKeepsTheOldFileAndSaysWhy) {
    std::ofstream(file) << "old";
    const HANDLE held = CreateFileW(file.wstring().c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr,
                                    OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    ASSERT_NE(held, INVALID_HANDLE_VALUE);
    std::vector<std::string> messages;
    {
        const ModalAnswerer answerer(file.string());
        real.ClickButton(kSaveMethodButton);
        EXPECT_EQ(answerer.ChoosersAnswered(), 1);
        messages = answerer.Messages();
    }
    CloseHandle(held);
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0], "Could not save the file " + file.string() +
                               ": access is denied. The old file is unchanged");
    std::ifstream kept(file);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(kept), {}), "old");
    kept.close();
    for (const auto& entry : std::filesystem::directory_iterator(file.parent_path())) {
        EXPECT_FALSE(entry.path().filename().string().starts_with("." + file.filename().string()))
            << "left behind: " << entry.path().string();
    }
    // Let go, the same save replaces it.
    {
        const ModalAnswerer answerer(file.string());
        real.ClickButton(kSaveMethodButton);
        EXPECT_TRUE(answerer.Messages().empty());
    }
    std::ifstream replaced(file);
    EXPECT_NE(std::string(std::istreambuf_iterator<char>(replaced), {}).find("ostrel-method"),
              std::string::npos);
}

// While a refusal stands there is no method to save: Ctrl+S does nothing.
TEST_F(MethodWindowFileTest, CtrlSDoesNothingWhileSavingIsDisabled) {
    real.EditCell(kRampTable, 0, 0, "abc");
    ASSERT_FALSE(IsWindowEnabled(real.Control(kSaveMethodButton)));
    const ModalAnswerer answerer(file.string());
    real.PressWindowKey(real.Control(kInitialHoldBox), 'S', true);
    EXPECT_EQ(answerer.ChoosersAnswered(), 0);
    EXPECT_FALSE(std::filesystem::exists(file));
}

}  // namespace
}  // namespace ostrel::win32
