#include "Win32MethodControls.h"

#include <commdlg.h>
#include <algorithm>
#include <cmath>
#include <iterator>
#include <string_view>
#include <utility>

#include "GdiPlot.h"
#include "PlotView.h"
#include "UnsavedQuestion.h"
#include "WideText.h"
#include "WindowDc.h"
#include "display/NumberText.h"
#include "ids/MethodWindowIds.h"
#include "method_model/ProgramFigures.h"

namespace ostrel::win32 {

namespace {

using namespace method_ids;

constexpr int kTitleWidthPadPx = 16;

std::wstring WindowText(HWND control) {
    // One character more than the text, since GetWindowTextW also writes a terminator. For "abc"
    // the buffer is 4 long, the call returns 3, and the resize drops the terminator again.
    std::wstring text(static_cast<std::size_t>(GetWindowTextLengthW(control)) + 1, L'\0');
    text.resize(static_cast<std::size_t>(
        GetWindowTextW(control, text.data(), static_cast<int>(text.size()))));
    return text;
}

// A title's lines on one line: a list view's header shows one.
std::wstring OneLine(const std::string& title) {
    // ToWide gives a fresh string, so the line feeds can be replaced in place without touching the
    // caller's title.
    std::wstring text = ToWide(title);
    std::replace(text.begin(), text.end(), L'\n', L' ');
    return text;
}

int ColumnCount(HWND list) {
    // A list view that gives no header counts as having no columns, so the loops over columns
    // simply do nothing.
    const auto header = reinterpret_cast<HWND>(SendMessageW(list, LVM_GETHEADER, 0, 0));
    return header == nullptr ? 0 : static_cast<int>(SendMessageW(header, HDM_GETITEMCOUNT, 0, 0));
}

// What a list view's scroll bars show, and where the vertical one is drawn.
struct ScrollBars {
    bool shownVertical = false;
    bool shownHorizontal = false;
    SCROLLINFO vertical{};
    SCROLLINFO horizontal{};
    bool verticalPlaced = false;
    SCROLLBARINFO verticalBar{};
};

SCROLLINFO ScrollInfoOf(HWND list, int bar) {
    SCROLLINFO info{};
    info.cbSize = sizeof info;
    info.fMask = SIF_RANGE | SIF_PAGE | SIF_POS;
    GetScrollInfo(list, bar, &info);
    return info;
}

ScrollBars ScrollBarsOf(HWND list) {
    const auto style = static_cast<DWORD>(GetWindowLongW(list, GWL_STYLE));
    ScrollBars bars{(style & WS_VSCROLL) != 0, (style & WS_HSCROLL) != 0,
                    ScrollInfoOf(list, SB_VERT), ScrollInfoOf(list, SB_HORZ)};
    bars.verticalBar.cbSize = sizeof bars.verticalBar;
    bars.verticalPlaced =
        GetScrollBarInfo(list, static_cast<LONG>(OBJID_VSCROLL), &bars.verticalBar) != FALSE;
    return bars;
}

bool SameRange(const SCROLLINFO& one, const SCROLLINFO& other) {
    return one.nMin == other.nMin && one.nMax == other.nMax && one.nPage == other.nPage;
}

// The same pixels of the vertical bar: its place, arrows, thumb and their states. A row more or
// less among hundreds mostly moves the thumb by less than a pixel.
bool SameVerticalBarDrawn(const ScrollBars& before, const ScrollBars& after) {
    const SCROLLBARINFO& one = before.verticalBar;
    const SCROLLBARINFO& other = after.verticalBar;
    return before.verticalPlaced && after.verticalPlaced &&
           EqualRect(&one.rcScrollBar, &other.rcScrollBar) != FALSE &&
           one.dxyLineButton == other.dxyLineButton && one.xyThumbTop == other.xyThumbTop &&
           one.xyThumbBottom == other.xyThumbBottom &&
           std::equal(std::begin(one.rgstate), std::end(one.rgstate), std::begin(other.rgstate));
}

// A virtual list view's new row count; false when the list view drew its scroll bars itself.
// It draws them a few times over for each new count, each drawing costing more than the rest of
// a keystroke under Wine. While its page is hidden they are kept in step undrawn. The page's
// style bit alone is cleared: hiding by ShowWindow or WM_SETREDRAW would repaint or validate
// the page, and a list view's own style change costs it a whole frame painted again.
bool SetRowCountUndrawn(HWND list, int rows) {
    const HWND page = GetParent(list);
    const LONG style = GetWindowLongW(page, GWL_STYLE);
    const bool hide = IsWindowVisible(list) != FALSE;
    if (hide) SetWindowLongW(page, GWL_STYLE, style & ~WS_VISIBLE);
    SendMessageW(list, LVM_SETITEMCOUNT, static_cast<WPARAM>(rows),
                 LVSICF_NOINVALIDATEALL | LVSICF_NOSCROLL);
    if (hide) SetWindowLongW(page, GWL_STYLE, style);
    return hide;
}

// What the new count changed of the scroll bars, drawn: the vertical bar alone when only its
// thumb moved, the whole list when a bar came or went or the rows scrolled.
void DrawChangedScrollBars(HWND list, const ScrollBars& before, const ScrollBars& after) {
    if (before.shownVertical != after.shownVertical ||
        before.shownHorizontal != after.shownHorizontal ||
        before.vertical.nPos != after.vertical.nPos ||
        before.horizontal.nPos != after.horizontal.nPos ||
        !SameRange(before.horizontal, after.horizontal)) {
        RedrawWindow(list, nullptr, nullptr,
                     RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_ALLCHILDREN);
        return;
    }
    if (after.shownVertical && !SameRange(before.vertical, after.vertical) &&
        !SameVerticalBarDrawn(before, after)) {
        SCROLLINFO range = after.vertical;
        range.fMask = SIF_RANGE | SIF_PAGE;
        SetScrollInfo(list, SB_VERT, &range, TRUE);
    }
}

// Rows first to last of a report list view, those past its count too, to be painted again: one
// rectangle, where LVM_REDRAWITEMS asks the window manager once for each row.
void InvalidateRows(HWND list, int first, int last) {
    RECT top{};
    top.left = LVIR_BOUNDS;
    if (SendMessageW(list, LVM_GETITEMRECT, 0, reinterpret_cast<LPARAM>(&top)) == FALSE) {
        InvalidateRect(list, nullptr, TRUE);
        return;
    }
    const LONG height = top.bottom - top.top;
    RECT rows;
    GetClientRect(list, &rows);
    const auto header = reinterpret_cast<HWND>(SendMessageW(list, LVM_GETHEADER, 0, 0));
    RECT headerRect{};
    if (header != nullptr && IsWindowVisible(header)) GetClientRect(header, &headerRect);
    rows.top = std::max(headerRect.bottom, top.top + first * height);
    rows.bottom = std::min(rows.bottom, top.top + (last + 1) * height);
    if (rows.top < rows.bottom) InvalidateRect(list, &rows, TRUE);
}

}  // namespace

Win32MethodControls::Win32MethodControls(HWND window, HWND tabs, HINSTANCE resources)
    : window(window), tabs(tabs), resources(resources) {}

void Win32MethodControls::AddControl(int id, HWND control) {
    controls[id] = control;
}

void Win32MethodControls::AddNumberBox(int boxId, HWND edit, HWND upDown) {
    // The edit goes into the general map as well, so that SetControlText, EnableControl and
    // IsControlVisible find a number box like any other control. Decimals and range keep the
    // defaults of NumberBox until SetNumberFormat is called, and nothing is written to the edit
    // yet.
    controls[boxId] = edit;
    numbers[boxId].edit = edit;
    numbers[boxId].upDown = upDown;
}

void Win32MethodControls::ShowWhenFilled(int tableId, std::function<void()> layOut) {
    shownWhenFilled.insert(tableId);
    // There is one callback for all such tables: a later call replaces the earlier one, so it has
    // to lay out the whole window.
    layOutAgain = std::move(layOut);
    if (const HWND list = Control(tableId)) ShowWindow(list, SW_HIDE);
}

HWND Win32MethodControls::Control(int id) const {
    const auto found = controls.find(id);
    return found == controls.end() ? nullptr : found->second;
}

HWND Win32MethodControls::UpDownOf(int boxId) const {
    const auto found = numbers.find(boxId);
    return found == numbers.end() ? nullptr : found->second.upDown;
}

// A value written or stepped to is pinned to the range; it is held exactly, shown at the box's
// decimals.
void Win32MethodControls::WriteNumber(NumberBox& box, double value) {
    const Writing write(writing);
    if (std::isnan(value)) {
        box.reading = ReadNumberText({});
        box.typed = true;
        SetWindowTextW(box.edit, L"");
        return;
    }
    box.reading = {std::clamp(value, box.minimum, box.maximum), NumberTextFault::None};
    box.typed = false;
    SetWindowTextW(box.edit, ToWide(FormatFixed(box.reading.value, box.decimals)).c_str());
}

bool Win32MethodControls::TakeTypedNumber(int boxId) {
    const auto found = numbers.find(boxId);
    if (found == numbers.end()) return false;
    NumberBox& box = found->second;
    const NumberReading typed = ReadNumberText(ToUtf8(WindowText(box.edit)));
    const bool same = typed.fault == box.reading.fault &&
                      (typed.value == box.reading.value ||
                       (std::isnan(typed.value) && std::isnan(box.reading.value)));
    box.reading = typed;
    box.typed = true;
    return !same;
}

// From the number the box holds; none from a text that is no number.
bool Win32MethodControls::StepNumber(int boxId, int steps) {
    const auto found = numbers.find(boxId);
    if (found == numbers.end()) return false;
    NumberBox& box = found->second;
    if (box.reading.fault != NumberTextFault::None) return false;
    // Nor further out from a typed value beyond the range, as a spin box does.
    if ((steps > 0 && box.reading.value >= box.maximum) ||
        (steps < 0 && box.reading.value <= box.minimum)) {
        return false;
    }
    const double before = box.reading.value;
    const bool wasTyped = box.typed;
    WriteNumber(box, box.reading.value + steps);
    return box.reading.value != before || wasTyped;
}

void Win32MethodControls::SetNumberFormat(int boxId, int decimals, double minimum, double maximum) {
    const auto found = numbers.find(boxId);
    if (found == numbers.end()) return;
    NumberBox& box = found->second;
    box.decimals = decimals;
    box.minimum = minimum;
    box.maximum = maximum;
    if (!box.typed) WriteNumber(box, box.reading.value);
}

void Win32MethodControls::SetNumberMaximum(int boxId, double maximum) {
    const auto found = numbers.find(boxId);
    if (found == numbers.end() || found->second.maximum == maximum) return;
    NumberBox& box = found->second;
    box.maximum = maximum;
    if (!box.typed && box.reading.value > maximum) WriteNumber(box, maximum);
}

double Win32MethodControls::NumberValue(int boxId) const {
    const auto found = numbers.find(boxId);
    return found == numbers.end() ? 0 : found->second.reading.value;
}

NumberTextFault Win32MethodControls::NumberFault(int boxId) const {
    const auto found = numbers.find(boxId);
    return found == numbers.end() ? NumberTextFault::None : found->second.reading.fault;
}

void Win32MethodControls::SetNumberValue(int boxId, double value) {
    const auto found = numbers.find(boxId);
    if (found != numbers.end()) WriteNumber(found->second, value);
}

// The window is captioned with its text, a tab page titled with it in the tab control.
void Win32MethodControls::SetControlText(int controlId, const std::string& text) {
    std::wstring wide = ToWide(text);
    // The window itself and the two pages are answered before the map lookup, because their text
    // belongs to the window's caption and to the tab control.
    if (controlId == kMethodWindow) {
        SetWindowTextW(window, wide.c_str());
        return;
    }
    if (controlId == kProgramPage || controlId == kTranslationPage) {
        TCITEMW item{};
        item.mask = TCIF_TEXT;
        item.pszText = wide.data();
        // The pages are addressed by position, so the tab control must hold the program page first
        // and the translation page second.
        SendMessageW(tabs, TCM_SETITEMW, controlId == kProgramPage ? 0 : 1,
                     reinterpret_cast<LPARAM>(&item));
        return;
    }
    // The same text again would repaint the control for nothing: the model writes every message
    // and value text on each keystroke.
    if (const HWND control = Control(controlId);
        control != nullptr && WindowText(control) != wide) {
        const Writing write(writing);
        SetWindowTextW(control, wide.c_str());
    }
}

// A number box's arrows go with its edit, so that they never look active while it is not.
void Win32MethodControls::EnableControl(int controlId, bool enabled) {
    if (const HWND control = Control(controlId)) EnableWindow(control, enabled);
    if (const HWND upDown = UpDownOf(controlId)) EnableWindow(upDown, enabled);
}

bool Win32MethodControls::IsControlVisible(int controlId) const {
    const HWND control = Control(controlId);
    // IsWindowVisible also looks at the parents: a control on a hidden page is not visible here,
    // even if it was never hidden itself.
    return control != nullptr && IsWindowVisible(control);
}

void Win32MethodControls::AppendComboItem(int comboId, const std::string& text) {
    const std::wstring wide = ToWide(text);
    // Inserted at the end: a sorted list would sort an added string.
    SendMessageW(Control(comboId), CB_INSERTSTRING, static_cast<WPARAM>(-1),
                 reinterpret_cast<LPARAM>(wide.c_str()));
}

void Win32MethodControls::SetComboSelection(int comboId, int index) {
    const Writing write(writing);
    // An index of -1 clears the selection, and GetComboSelection then returns -1 as well.
    SendMessageW(Control(comboId), CB_SETCURSEL, static_cast<WPARAM>(index), 0);
}

int Win32MethodControls::GetComboSelection(int comboId) const {
    const HWND combo = Control(comboId);
    return combo == nullptr ? -1 : static_cast<int>(SendMessageW(combo, CB_GETCURSEL, 0, 0));
}

// Columns as wide as their titles; the figure table's at least as wide as a long figure.
void Win32MethodControls::SetColumnTitles(int tableId, const std::vector<std::string>& titles) {
    const HWND list = Control(tableId);
    if (list == nullptr) return;
    // Counted once before the loop, because each insertion raises the count. With 3 columns and 5
    // titles, columns 0 to 2 are changed and 3 and 4 inserted; with fewer titles than columns the
    // surplus columns stay as they are.
    const int existing = ColumnCount(list);
    for (int column = 0; column < static_cast<int>(titles.size()); ++column) {
        std::wstring text = OneLine(titles[column]);
        LVCOLUMNW item{};
        item.mask = LVCF_TEXT | LVCF_WIDTH | LVCF_SUBITEM;
        item.pszText = text.data();
        item.iSubItem = column;
        const int textWidth = static_cast<int>(
            SendMessageW(list, LVM_GETSTRINGWIDTHW, 0, reinterpret_cast<LPARAM>(text.c_str())));
        const int figureWidth = static_cast<int>(
            SendMessageW(list, LVM_GETSTRINGWIDTHW, 0, reinterpret_cast<LPARAM>(L"00000.000")));
        // The floor applies to whichever table is passed: a title narrower than "00000.000" still
        // gets that width plus the padding.
        item.cx = std::max(textWidth, figureWidth) + kTitleWidthPadPx;
        SendMessageW(list, column < existing ? LVM_SETCOLUMNW : LVM_INSERTCOLUMNW,
                     static_cast<WPARAM>(column), reinterpret_cast<LPARAM>(&item));
    }
}

int Win32MethodControls::TableRowCount(int tableId) const {
    const HWND list = Control(tableId);
    return list == nullptr ? 0 : static_cast<int>(SendMessageW(list, LVM_GETITEMCOUNT, 0, 0));
}

std::string Win32MethodControls::TableCellText(int tableId, int row, int column) const {
    const HWND list = Control(tableId);
    if (list == nullptr || row < 0 || row >= TableRowCount(tableId)) return {};
    // Holds 255 characters and the terminator; a longer cell text comes back cut to that length.
    wchar_t buffer[256] = {};
    LVITEMW item{};
    item.iSubItem = column;
    item.pszText = buffer;
    item.cchTextMax = static_cast<int>(std::size(buffer));
    const auto length = SendMessageW(list, LVM_GETITEMTEXTW, static_cast<WPARAM>(row),
                                     reinterpret_cast<LPARAM>(&item));
    return ToUtf8(std::wstring(buffer, static_cast<std::size_t>(std::max<LRESULT>(length, 0))));
}

void Win32MethodControls::SetTableCellText(int tableId, int row, int column,
                                           const std::string& text) {
    const HWND list = Control(tableId);
    if (list == nullptr || row < 0 || row >= TableRowCount(tableId)) return;
    std::wstring wide = ToWide(text);
    LVITEMW cell{};
    cell.iSubItem = column;
    cell.pszText = wide.data();
    const Writing write(writing);
    SendMessageW(list, LVM_SETITEMTEXTW, static_cast<WPARAM>(row), reinterpret_cast<LPARAM>(&cell));
}

void Win32MethodControls::InsertRow(HWND list, int row, const std::vector<std::string>& cells) {
    LVITEMW item{};
    item.mask = LVIF_TEXT;
    item.iItem = row;
    // The first cell's text belongs to the row item itself and is given at insertion; the others
    // are subitems that can be set only once the row exists. With no cells the row is still
    // inserted, with an empty first column.
    std::wstring first = cells.empty() ? std::wstring() : ToWide(cells.front());
    item.pszText = first.data();
    const Writing write(writing);
    const auto inserted =
        static_cast<int>(SendMessageW(list, LVM_INSERTITEMW, 0, reinterpret_cast<LPARAM>(&item)));
    // The remaining cells go to the index the list view returned, not to the one asked for, as a
    // list view that sorts its items may put the row elsewhere.
    for (int column = 1; column < static_cast<int>(cells.size()); ++column) {
        std::wstring text = ToWide(cells[column]);
        LVITEMW cell{};
        cell.iSubItem = column;
        cell.pszText = text.data();
        SendMessageW(list, LVM_SETITEMTEXTW, static_cast<WPARAM>(inserted),
                     reinterpret_cast<LPARAM>(&cell));
    }
}

void Win32MethodControls::AppendTableRow(int tableId, const std::vector<std::string>& cells) {
    if (const HWND list = Control(tableId)) InsertRow(list, TableRowCount(tableId), cells);
}

void Win32MethodControls::InsertTableRow(int tableId, int row,
                                         const std::vector<std::string>& cells) {
    const HWND list = Control(tableId);
    if (list == nullptr || row < 0 || row > TableRowCount(tableId)) return;
    InsertRow(list, row, cells);
}

void Win32MethodControls::RemoveTableRow(int tableId, int row) {
    const HWND list = Control(tableId);
    if (list == nullptr || row < 0 || row >= TableRowCount(tableId)) return;
    const Writing write(writing);
    SendMessageW(list, LVM_DELETEITEM, static_cast<WPARAM>(row), 0);
}

// Rows past the new ones go, the cells that differ are written and the rows wanting are added:
// each keystroke sets the tables again, mostly to the rows they show, and deleting and inserting
// them all would paint the whole list, and costs even an empty hidden one 0.4 ms under Wine.
void Win32MethodControls::SetTableRows(int tableId,
                                       const std::vector<std::vector<std::string>>& rows) {
    const HWND list = Control(tableId);
    if (list == nullptr) return;
    const int wanted = static_cast<int>(rows.size());
    RemoveRowsFrom(list, wanted);
    const int kept = TableRowCount(tableId);
    for (int row = 0; row < kept; ++row) WriteChangedCells(tableId, row, rows[row]);
    for (int row = kept; row < wanted; ++row) InsertRow(list, row, rows[row]);
    if (shownWhenFilled.count(tableId) > 0) ShowFilled(list, rows);
}

void Win32MethodControls::RemoveRowsFrom(HWND list, int first) {
    const auto count = static_cast<int>(SendMessageW(list, LVM_GETITEMCOUNT, 0, 0));
    if (count <= first) return;
    const Writing write(writing);
    if (first == 0) {
        SendMessageW(list, LVM_DELETEALLITEMS, 0, 0);
        return;
    }
    for (int row = count - 1; row >= first; --row) {
        SendMessageW(list, LVM_DELETEITEM, static_cast<WPARAM>(row), 0);
    }
}

// A cell past those given is blank, as in a row inserted with them.
void Win32MethodControls::WriteChangedCells(int tableId, int row,
                                            const std::vector<std::string>& cells) {
    const int columns = std::max(ColumnCount(Control(tableId)), static_cast<int>(cells.size()));
    for (int column = 0; column < columns; ++column) {
        const std::string& text =
            column < static_cast<int>(cells.size()) ? cells[column] : std::string();
        if (TableCellText(tableId, row, column) != text) {
            SetTableCellText(tableId, row, column, text);
        }
    }
}

// Laid out again when the table comes or goes, or lists other rows: its width follows their
// names. A keystroke moves the figures only.
void Win32MethodControls::ShowFilled(HWND list, const std::vector<std::vector<std::string>>& rows) {
    std::vector<std::string> names;
    for (const auto& cells : rows) names.push_back(cells.empty() ? std::string() : cells.front());
    // The table's own style bit is read instead of IsWindowVisible, which would report a filled
    // table as hidden whenever its page is.
    const bool shown = (GetWindowLongW(list, GWL_STYLE) & WS_VISIBLE) != 0;
    // Shown equals empty exactly when the table's state is wrong: visible without rows, or hidden
    // with some. SW_SHOWNA shows it without activating it.
    if (shown == rows.empty()) ShowWindow(list, rows.empty() ? SW_HIDE : SW_SHOWNA);
    // The flag still holds the state from before ShowWindow, so the same test now means that the
    // table came or went. A table not seen before has an empty list of names, so its first filling
    // also counts as a change. The new names are stored only after this comparison.
    if ((shown == rows.empty() || names != filledNames[list]) && layOutAgain) layOutAgain();
    filledNames[list] = std::move(names);
}

void Win32MethodControls::SetCellText(int tableId, int row, int column, const std::string& text) {
    std::wstring wide = ToWide(text);
    LVITEMW cell{};
    cell.iSubItem = column;
    cell.pszText = wide.data();
    // Marked as a program write although the user typed the text, so that a notification raised by
    // storing it is not taken for another edit.
    const Writing write(writing);
    SendMessageW(Control(tableId), LVM_SETITEMTEXTW, static_cast<WPARAM>(row),
                 reinterpret_cast<LPARAM>(&cell));
}

// The list view holds no texts: it asks for the rows it shows. Only the rows the change names
// are drawn again, and the scroll position stays.
void Win32MethodControls::ShowFigures(int tableId, const ProgramFigures& shown,
                                      const FigureTableChange& change) {
    const HWND list = Control(tableId);
    if (list == nullptr) return;
    figures = &shown;
    if (change.newRowCount != static_cast<int>(SendMessageW(list, LVM_GETITEMCOUNT, 0, 0))) {
        const ScrollBars before = ScrollBarsOf(list);
        if (SetRowCountUndrawn(list, change.newRowCount)) {
            DrawChangedScrollBars(list, before, ScrollBarsOf(list));
        }
    }
    int first = std::min(change.oldRowCount, change.newRowCount);
    int last = std::max(change.oldRowCount, change.newRowCount) - 1;
    for (const RowSpan& span : change.changed) {
        if (span.first < 0) continue;
        first = std::min(first, span.first);
        last = std::max(last, span.last);
    }
    if (first <= last) InvalidateRows(list, first, last);
}

std::string Win32MethodControls::FigureCell(int row, int column) const {
    // The list view may ask before the first ShowFigures has supplied any figures, and then gets
    // empty texts.
    return figures == nullptr ? std::string() : figures->Cell(row, column);
}

std::vector<std::wstring> Win32MethodControls::ColumnTitles(HWND list) const {
    std::vector<std::wstring> titles;
    for (int column = 0; column < ColumnCount(list); ++column) {
        wchar_t buffer[256] = {};
        LVCOLUMNW item{};
        item.mask = LVCF_TEXT;
        item.pszText = buffer;
        item.cchTextMax = static_cast<int>(std::size(buffer));
        SendMessageW(list, LVM_GETCOLUMNW, static_cast<WPARAM>(column),
                     reinterpret_cast<LPARAM>(&item));
        titles.emplace_back(buffer);
    }
    return titles;
}

std::wstring Win32MethodControls::TableText(int tableId) const {
    const HWND list = Control(tableId);
    if (list == nullptr) return {};
    const auto line = [](const std::vector<std::wstring>& cells) {
        std::wstring text;
        // A tab goes before each cell but the first, so two cells "a" and "b" give a, tab, b and
        // then the line break.
        for (std::size_t i = 0; i < cells.size(); ++i) text += (i ? L"\t" : L"") + cells[i];
        return text + L"\r\n";
    };
    std::wstring text = line(ColumnTitles(list));
    // Decided once for the whole table: if any row is selected, the loop passes over the others;
    // if none is, it takes them all.
    const bool selectedOnly = SelectedTableRow(tableId) >= 0;
    for (int row = 0; row < CopiedRowCount(tableId); ++row) {
        const UINT state = static_cast<UINT>(
            SendMessageW(list, LVM_GETITEMSTATE, static_cast<WPARAM>(row), LVIS_SELECTED));
        if (selectedOnly && (state & LVIS_SELECTED) == 0) continue;
        std::vector<std::wstring> cells;
        for (const std::string& cell : CopiedCells(tableId, row)) cells.push_back(ToWide(cell));
        text += line(cells);
    }
    return text;
}

// The figure table's rows are the figures' own; the list view holds none of its texts.
int Win32MethodControls::CopiedRowCount(int tableId) const {
    if (tableId != kFigureTable) return TableRowCount(tableId);
    return figures == nullptr ? 0 : figures->RowCount();
}

std::vector<std::string> Win32MethodControls::CopiedCells(int tableId, int row) const {
    // Used without a null test because TableText asks only for rows below CopiedRowCount, which is
    // 0 while there are no figures.
    if (tableId == kFigureTable) return figures->RowCells(row);
    std::vector<std::string> cells;
    for (int column = 0; column < ColumnCount(Control(tableId)); ++column) {
        cells.push_back(TableCellText(tableId, row, column));
    }
    return cells;
}

void Win32MethodControls::ShowPlot(int plotId, const PlotContent& plot) {
    if (const auto found = plotViews.find(plotId); found != plotViews.end()) {
        found->second->Show(plot);
    }
}

// The dialog adds the extension to a name typed without one before it asks about replacing.
namespace {

// The chooser's one file type: "Name (*.ext)" and its pattern, each ended by a null.
std::wstring FileTypeFilter(const std::string& typeName, const std::string& extension) {
    const std::wstring pattern = L"*." + ToWide(extension);
    std::wstring filter = ToWide(typeName) + L" (" + pattern + L")";
    // The nulls are appended one by one, as a literal containing one would end there. For "Image"
    // and "png" the result is "Image (*.png)", null, "*.png", null; the string's own terminator
    // adds the second null in a row that ends the list of types.
    filter += L'\0';
    filter += pattern;
    filter += L'\0';
    return filter;
}

// What both choosers share: the owner, the one file type, the title, and path as the buffer the
// chosen file is written into.
OPENFILENAMEW ChooserFor(HWND owner, const std::wstring& title, const std::wstring& filter,
                         std::wstring& path) {
    // The structure only points into the caller's strings, so title, filter and path must outlive
    // the dialog and must not be resized meanwhile.
    OPENFILENAMEW chooser{};
    chooser.lStructSize = sizeof chooser;
    chooser.hwndOwner = owner;
    chooser.lpstrFilter = filter.c_str();
    chooser.lpstrFile = path.data();
    chooser.nMaxFile = static_cast<DWORD>(path.size());
    chooser.lpstrTitle = title.c_str();
    return chooser;
}

}  // namespace

// The suggested name in the folder given, else in the documents folder: a name alone would start
// in the folder the process runs in (on Windows the install folder).
std::string Win32MethodControls::ChooseSavePath(const std::string& title,
                                                const std::string& typeName,
                                                const std::string& extension,
                                                const std::string& suggestedName,
                                                const std::string& folder) {
    const std::wstring wideTitle = ToWide(title);
    const std::wstring wideExtension = ToWide(extension);
    const std::wstring filter = FileTypeFilter(typeName, extension);
    const std::wstring start = folder.empty() ? DocumentsFolder() : ToWide(folder);
    std::wstring path = (start.empty() ? std::wstring() : start + L"\\") + ToWide(suggestedName) +
                        L"." + wideExtension;
    path.resize(MAX_PATH * 4, L'\0');
    OPENFILENAMEW chooser = ChooserFor(window, wideTitle, filter, path);
    chooser.lpstrDefExt = wideExtension.c_str();
    chooser.Flags = OFN_OVERWRITEPROMPT | OFN_PATHMUSTEXIST | OFN_NOCHANGEDIR | OFN_EXPLORER;
    if (!GetSaveFileNameW(&chooser)) return {};
    return ToUtf8(std::wstring(path.c_str()));
}

std::string Win32MethodControls::ChooseOpenPath(const std::string& title,
                                                const std::string& typeName,
                                                const std::string& extension,
                                                const std::string& folder) {
    const std::wstring wideTitle = ToWide(title);
    const std::wstring filter = FileTypeFilter(typeName, extension);
    const std::wstring start = folder.empty() ? DocumentsFolder() : ToWide(folder);
    std::wstring path(MAX_PATH * 4, L'\0');
    OPENFILENAMEW chooser = ChooserFor(window, wideTitle, filter, path);
    chooser.lpstrInitialDir = start.empty() ? nullptr : start.c_str();
    chooser.Flags = OFN_FILEMUSTEXIST | OFN_PATHMUSTEXIST | OFN_NOCHANGEDIR | OFN_EXPLORER;
    if (!GetOpenFileNameW(&chooser)) return {};
    return ToUtf8(std::wstring(path.c_str()));
}

std::string Win32MethodControls::RenderPlotPng() {
    const auto programPlot = plotViews.find(kProgramPlot);
    if (programPlot == plotViews.end()) return {};
    WindowDc screen(nullptr);
    const Gdiplus::Font font(screen.Get(), plotFont);
    return PlotPng(programPlot->second->Content(), font);
}

std::string Win32MethodControls::RenderPlotsPng(const std::vector<PlotContent>& plots) {
    WindowDc screen(nullptr);
    const Gdiplus::Font font(screen.Get(), plotFont);
    return StackedPlotsPng(plots, font);
}

UnsavedChoice Win32MethodControls::AskToSaveChanges(const std::string& question,
                                                    const std::string& saveText,
                                                    const std::string& discardText,
                                                    const std::string& cancelText) {
    switch (AskWithButtons(window, ToWide(question), WindowText(window), ToWide(saveText),
                           ToWide(discardText), ToWide(cancelText))) {
        case IDYES:
            return UnsavedChoice::Save;
        case IDNO:
            return UnsavedChoice::Discard;
        default:
            return UnsavedChoice::Cancel;
    }
}

void Win32MethodControls::ShowWarning(const std::string& text) {
    // Owned by the window, which is disabled until the message is closed, and captioned with the
    // window's current text.
    MessageBoxW(window, ToWide(text).c_str(), WindowText(window).c_str(), MB_OK | MB_ICONWARNING);
}

std::string Win32MethodControls::LoadString(int stringId) const {
    // With a zero buffer size LoadStringW gives a pointer into the resource and its length.
    const wchar_t* text = nullptr;
    const int length =
        LoadStringW(resources, static_cast<UINT>(stringId), reinterpret_cast<LPWSTR>(&text), 0);
    // Texts in a string resource carry no terminator, so the length alone bounds the copy. A
    // length of 0 means that there is no such string.
    if (length <= 0 || text == nullptr) return {};
    return ToUtf8(std::wstring(text, static_cast<std::size_t>(length)));
}

}  // namespace ostrel::win32
