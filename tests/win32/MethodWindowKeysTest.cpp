// The oven program window's keys: Enter, Escape and F2 in the tables, Tab's order, the access
// letters, Ctrl+Z, and Ctrl+C copying the tables.
#include <gtest/gtest.h>

#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include "ControlKeyDown.h"
#include "MethodWindowFixture.h"
#include "win32/Clipboard.h"
#include "win32/WideText.h"

namespace ostrel::win32 {
namespace {

using namespace method_ids;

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

}  // namespace
}  // namespace ostrel::win32
