#include "MethodPageLayout.h"

#include <algorithm>
#include <string>
#include <vector>

#include "WindowDc.h"
#include "ids/MethodWindowIds.h"

namespace ostrel::win32 {

namespace {

using namespace method_ids;

// Sizes at 96 dots per inch, scaled to the window's DPI.
constexpr int kMarginPx = MethodPageLayout::kMarginPx;
constexpr int kGapPx = 6;
constexpr int kRowPx = 23;
constexpr int kLabelDropPx = 4;  // a label's text level with its field's
constexpr int kFieldPx = 110;
constexpr int kUpDownPx = 18;
constexpr int kComboArrowPx = 30;  // a drop-down list's arrow and the room around its text
constexpr int kButtonPx = 25;
constexpr int kListDropPx = 200;  // a drop-down list's room below its box
constexpr int kRampTablePx = 118;
constexpr int kRampTableLeastPx = 64;  // the titles and two rows
constexpr int kStatusPx = 34;
constexpr int kMarkerLines = 3;  // the time, then a line per control mode
// Lines of warnings kept room for, so that one coming or going moves nothing, and shown at most
// before they scroll.
constexpr int kFewestWarningLines = 2;
constexpr int kMostWarningLines = 10;
constexpr int kAxisComboPx = 130;
constexpr int kMarkerPx = 80;
constexpr int kSaveButtonPx = 150;
constexpr int kButtonPadPx = 16;  // beside a button's text
constexpr int kResultPx = 84;
constexpr int kWarningPx = 40;
constexpr int kPlotSharePercent = 55;      // of the height the plot and the table share
constexpr int kCellPadPx = 12;             // beside a list view cell's text
constexpr int kPeakTableMostPercent = 50;  // of the plot's row
constexpr int kTranslatedProgramPx = 118;

// Label and field of the program editor's rows, above the ramps.
constexpr int kProgramRows[][2] = {
    {kProgramColumn.gasLabel, kProgramColumn.gasCombo},
    {kProgramColumn.lengthLabel, kProgramColumn.lengthBox},
    {kProgramColumn.diameterLabel, kProgramColumn.diameterBox},
    {kProgramColumn.filmLabel, kProgramColumn.filmBox},
    {kProgramColumn.outletLabel, kProgramColumn.outletCombo},
    {kProgramColumn.outletPressureLabel, kProgramColumn.outletPressureBox},
    {kInletPressureLabel, kInletPressureBox},
    {kInitialTemperatureLabel, kInitialTemperatureBox},
    {kInitialHoldLabel, kInitialHoldBox},
};

constexpr int kTranslationRows[][2] = {
    {kNewColumnEditor.gasLabel, kNewColumnEditor.gasCombo},
    {kNewColumnEditor.lengthLabel, kNewColumnEditor.lengthBox},
    {kNewColumnEditor.diameterLabel, kNewColumnEditor.diameterBox},
    {kNewColumnEditor.filmLabel, kNewColumnEditor.filmBox},
    {kNewColumnEditor.outletLabel, kNewColumnEditor.outletCombo},
    {kNewColumnEditor.outletPressureLabel, kNewColumnEditor.outletPressureBox},
    {kCriterionLabel, kCriterionCombo},
    {kCriterionValueLabel, kCriterionValueBox},
};

std::wstring ColumnTitle(HWND list, int column) {
    wchar_t title[256] = {};
    LVCOLUMNW item{};
    item.mask = LVCF_TEXT;
    item.pszText = title;
    item.cchTextMax = static_cast<int>(std::size(title));
    SendMessageW(list, LVM_GETCOLUMNW, static_cast<WPARAM>(column),
                 reinterpret_cast<LPARAM>(&item));
    return title;
}

int StringWidth(HWND list, const wchar_t* text) {
    return static_cast<int>(
        SendMessageW(list, LVM_GETSTRINGWIDTHW, 0, reinterpret_cast<LPARAM>(text)));
}

// Each column as wide as its title or its widest cell. Where that would pass most, the cells keep
// their width and the titles share what is left; the width the columns take.
int FitColumnsToTexts(HWND list, int most, int pad) {
    const auto header = reinterpret_cast<HWND>(SendMessageW(list, LVM_GETHEADER, 0, 0));
    const auto columns = static_cast<int>(SendMessageW(header, HDM_GETITEMCOUNT, 0, 0));
    const auto rows = static_cast<int>(SendMessageW(list, LVM_GETITEMCOUNT, 0, 0));
    std::vector<int> cells;
    std::vector<int> whole;
    int cellsWidth = 0;
    int wholeWidth = 0;
    for (int column = 0; column < columns; ++column) {
        int widest = 0;
        for (int row = 0; row < rows; ++row) {
            wchar_t cell[256] = {};
            ListView_GetItemText(list, row, column, cell, static_cast<int>(std::size(cell)));
            widest = std::max(widest, StringWidth(list, cell));
        }
        cells.push_back(widest + pad);
        whole.push_back(std::max(widest, StringWidth(list, ColumnTitle(list, column).c_str())) +
                        pad);
        cellsWidth += cells.back();
        wholeWidth += whole.back();
    }
    int taken = 0;
    for (int column = 0; column < columns; ++column) {
        int width = whole[column];
        if (wholeWidth > most && cellsWidth <= most) {
            width = cells[column] + MulDiv(whole[column] - cells[column], most - cellsWidth,
                                           wholeWidth - cellsWidth);
        } else if (wholeWidth > most) {
            width = MulDiv(cells[column], most, cellsWidth);
        }
        SendMessageW(list, LVM_SETCOLUMNWIDTH, static_cast<WPARAM>(column), width);
        taken += width;
    }
    return taken;
}

// The width of the list's titles side by side, each with its pad, and room for a scroll bar.
int TitlesWidth(HWND list, int pad) {
    const auto header = reinterpret_cast<HWND>(SendMessageW(list, LVM_GETHEADER, 0, 0));
    const auto columns = static_cast<int>(SendMessageW(header, HDM_GETITEMCOUNT, 0, 0));
    int width = GetSystemMetrics(SM_CXVSCROLL) + 2 * GetSystemMetrics(SM_CXEDGE);
    for (int column = 0; column < columns; ++column) {
        width += StringWidth(list, ColumnTitle(list, column).c_str()) + pad;
    }
    return width;
}

int TextWidth(const std::wstring& text, HFONT font) {
    const WindowDc screen(nullptr);
    const HGDIOBJ old = SelectObject(screen.Get(), font);
    SIZE size{};
    GetTextExtentPoint32W(screen.Get(), text.c_str(), static_cast<int>(text.size()), &size);
    SelectObject(screen.Get(), old);
    return size.cx;
}

int TextWidth(HWND control, HFONT font) {
    std::wstring text(static_cast<std::size_t>(GetWindowTextLengthW(control)) + 1, L'\0');
    text.resize(static_cast<std::size_t>(
        GetWindowTextW(control, text.data(), static_cast<int>(text.size()))));
    return TextWidth(text, font);
}

// The height of lines of text in the font, their spacing included.
int LinesHeight(int lines, HFONT font) {
    const WindowDc screen(nullptr);
    const HGDIOBJ old = SelectObject(screen.Get(), font);
    TEXTMETRICW metrics{};
    GetTextMetricsW(screen.Get(), &metrics);
    SelectObject(screen.Get(), old);
    return lines * (metrics.tmHeight + metrics.tmExternalLeading);
}

// The widest item of a drop-down list.
int WidestItem(HWND combo, HFONT font) {
    int widest = 0;
    const auto count = static_cast<int>(SendMessageW(combo, CB_GETCOUNT, 0, 0));
    for (int item = 0; item < count; ++item) {
        const auto length = SendMessageW(combo, CB_GETLBTEXTLEN, static_cast<WPARAM>(item), 0);
        if (length <= 0) continue;
        std::wstring text(static_cast<std::size_t>(length) + 1, L'\0');
        SendMessageW(combo, CB_GETLBTEXT, static_cast<WPARAM>(item),
                     reinterpret_cast<LPARAM>(text.data()));
        text.resize(static_cast<std::size_t>(length));
        widest = std::max(widest, TextWidth(text, font));
    }
    return widest;
}

// Places controls for one DPI.
class Placer {
public:
    Placer(const Win32MethodControls& controls, UINT dpi) : controls(controls), dpi(dpi) {}

    int Px(int px96) const { return MulDiv(px96, static_cast<int>(dpi), 96); }

    void Place(int id, int x, int y, int width, int height) const {
        const HWND control = controls.Control(id);
        if (control == nullptr) return;
        if (const HWND upDown = controls.UpDownOf(id)) {
            const int arrows = Px(kUpDownPx);
            MoveWindow(control, x, y, width - arrows, height, TRUE);
            MoveWindow(upDown, x + width - arrows, y, arrows, height, TRUE);
            return;
        }
        wchar_t kind[16] = {};
        GetClassNameW(control, kind, static_cast<int>(std::size(kind)));
        const bool dropDown = std::wstring_view(kind) == L"ComboBox";
        MoveWindow(control, x, y, width, dropDown ? height + Px(kListDropPx) : height, TRUE);
    }

    // A label beside its field; the label's text level with the field's.
    void PlaceRow(int labelId, int fieldId, int x, int y, int labelWidth, int fieldWidth) const {
        Place(labelId, x, y + Px(kLabelDropPx), labelWidth, Px(kRowPx) - Px(kLabelDropPx));
        Place(fieldId, x + labelWidth + Px(kGapPx), y, fieldWidth, Px(kRowPx));
    }

    // Wide enough for a number, and for every item of the lists beside the arrow.
    int FieldWidth(std::initializer_list<int> comboIds, HFONT font) const {
        int widest = 0;
        for (const int id : comboIds)
            widest = std::max(widest, WidestItem(controls.Control(id), font));
        return std::max(Px(kFieldPx), widest + Px(kComboArrowPx));
    }

    int WidestLabel(std::initializer_list<int> ids, HFONT font) const {
        int widest = 0;
        for (const int id : ids) widest = std::max(widest, TextWidth(controls.Control(id), font));
        return widest + Px(kLabelDropPx);
    }

    int LabelWidth(int id, HFONT font) const {
        return TextWidth(controls.Control(id), font) + Px(kLabelDropPx);
    }

private:
    const Win32MethodControls& controls;
    UINT dpi;
};

}  // namespace

MethodPageLayout::MethodPageLayout(const Win32MethodControls& controls, UINT dpi, HFONT font)
    : controls(controls), dpi(dpi), labelFont(font) {}

// As tall as the warnings' lines wrapped at the width, within the fewest and most lines.
int MethodPageLayout::WarningsHeight(int width) const {
    const HWND warnings = controls.Control(kWarningsText);
    std::wstring text(static_cast<std::size_t>(GetWindowTextLengthW(warnings)) + 1, L'\0');
    text.resize(static_cast<std::size_t>(
        GetWindowTextW(warnings, text.data(), static_cast<int>(text.size()))));
    const WindowDc screen(nullptr);
    const HGDIOBJ old = SelectObject(screen.Get(), labelFont);
    RECT needed{0, 0, width, 0};
    DrawTextW(screen.Get(), text.c_str(), static_cast<int>(text.size()), &needed,
              DT_CALCRECT | DT_WORDBREAK | DT_NOPREFIX | DT_EDITCONTROL);
    SelectObject(screen.Get(), old);
    return std::clamp(static_cast<int>(needed.bottom), LinesHeight(kFewestWarningLines, labelFont),
                      LinesHeight(kMostWarningLines, labelFont));
}

// The editor on the left; the plot's choices, the plot, the table, the message and the save
// buttons on the right.
void MethodPageLayout::LayOutProgramPage(const RECT& page) const {
    const Placer placer(controls, dpi);
    const int margin = placer.Px(kMarginPx);
    const int gap = placer.Px(kGapPx);
    const int row = placer.Px(kRowPx);
    const int button = placer.Px(kButtonPx);
    int labelWidth = placer.WidestLabel({kTableStepLabel}, labelFont);
    for (const auto& [label, field] : kProgramRows) {
        labelWidth = std::max(labelWidth, placer.WidestLabel({label}, labelFont));
    }
    const int takeWidth =
        placer.WidestLabel({kTakeCalculatorButton}, labelFont) + placer.Px(kButtonPadPx);
    const int undoWidth = placer.WidestLabel({kUndoButton}, labelFont) + placer.Px(kButtonPadPx);
    // The buttons beside each other fit their texts, and the ramps' titles show whole.
    const HWND ramps = controls.Control(kRampTable);
    const int fieldWidth = std::max(
        {placer.FieldWidth({kProgramColumn.gasCombo, kProgramColumn.outletCombo}, labelFont),
         takeWidth + gap + undoWidth - labelWidth,
         TitlesWidth(ramps, placer.Px(kCellPadPx)) - labelWidth - gap});
    const int editorWidth = labelWidth + gap + fieldWidth;
    int y = margin;
    for (const auto& [label, field] : kProgramRows) {
        // The column's actions under the column, above the program.
        if (label == kInletPressureLabel) {
            placer.Place(kTakeCalculatorButton, margin, y, editorWidth - gap - undoWidth, button);
            placer.Place(kUndoButton, margin + editorWidth - undoWidth, y, undoWidth, button);
            y += button + gap;
        }
        placer.PlaceRow(label, field, margin, y, labelWidth, fieldWidth);
        y += row + gap;
    }
    // Under the ramps: their buttons, the table step and the method files. On a short page
    // (200 % on a 1080 px screen) the ramps give up height for them, down to a few rows.
    const int below = 2 * button + row + 3 * gap;
    const int rampHeight = std::clamp(static_cast<int>(page.bottom) - margin - below - y,
                                      placer.Px(kRampTableLeastPx), placer.Px(kRampTablePx));
    placer.Place(kRampTable, margin, y, editorWidth, rampHeight);
    {
        RECT client;
        GetClientRect(ramps, &client);
        FitColumnsToTexts(ramps, client.right - GetSystemMetrics(SM_CXVSCROLL),
                          placer.Px(kCellPadPx));
    }
    y += rampHeight + gap;
    const int half = (editorWidth - gap) / 2;
    placer.Place(kAddRampButton, margin, y, half, button);
    placer.Place(kRemoveRampButton, margin + half + gap, y, editorWidth - half - gap, button);
    y += button + gap;
    placer.PlaceRow(kTableStepLabel, kTableStepBox, margin, y, labelWidth, fieldWidth);
    // The method files under the program: the row of exports has no room for them in Russian.
    y += row + gap;
    placer.Place(kOpenMethodButton, margin, y, half, button);
    placer.Place(kSaveMethodButton, margin + half + gap, y, editorWidth - half - gap, button);

    const int left = margin + editorWidth + 2 * margin;
    const int width = std::max<int>(page.right - margin - left, placer.Px(kFieldPx));
    int x = left;
    int choicesTop = margin;
    const auto placeChoice = [&](int labelId, int fieldId, int fieldWidth) {
        const int labelWidthHere = placer.LabelWidth(labelId, labelFont);
        placer.Place(labelId, x, choicesTop + placer.Px(kLabelDropPx), labelWidthHere, row);
        x += labelWidthHere + gap;
        placer.Place(fieldId, x, choicesTop, fieldWidth, row);
        x += fieldWidth + 2 * gap;
    };
    // The quantities' names carry the flow's reference conditions: the box fits the longest on
    // a row of its own, as far as the row goes; the axis and the marker under it, then the
    // compounds, as on Qt.
    placeChoice(kQuantityLabel, kQuantityCombo,
                std::min(placer.FieldWidth({kQuantityCombo}, labelFont),
                         width - placer.LabelWidth(kQuantityLabel, labelFont) - gap));
    x = left;
    choicesTop += row + gap;
    placeChoice(kXAxisLabel, kXAxisCombo, placer.Px(kAxisComboPx));
    placeChoice(kMarkerLabel, kMarkerBox, placer.Px(kMarkerPx));
    x = left;
    const int compoundsTop = choicesTop + row + gap;
    const int compoundsLabelWidth = placer.LabelWidth(kCompoundsLabel, labelFont);
    placer.Place(kCompoundsLabel, x, compoundsTop + placer.Px(kLabelDropPx), compoundsLabelWidth,
                 row);
    placer.Place(kCompoundsCombo, x + compoundsLabelWidth + gap, compoundsTop,
                 std::min(placer.FieldWidth({kCompoundsCombo}, labelFont),
                          width - compoundsLabelWidth - gap),
                 row);

    const int saveTop = page.bottom - margin - button;
    const int saveWidth =
        std::max(placer.Px(kSaveButtonPx),
                 placer.WidestLabel({kSaveCsvButton, kSavePngButton, kSaveSvgButton}, labelFont) +
                     placer.Px(kButtonPadPx));
    int saveLeft = left + width - 3 * saveWidth - 2 * gap;
    for (const int id : {kSaveCsvButton, kSavePngButton, kSaveSvgButton}) {
        placer.Place(id, saveLeft, saveTop, saveWidth, button);
        saveLeft += saveWidth + gap;
    }
    const int warningsHeight = WarningsHeight(width);
    const int warningsTop = saveTop - gap - warningsHeight;
    placer.Place(kWarningsText, left, warningsTop, width, warningsHeight);
    const int statusTop = warningsTop - placer.Px(kStatusPx);
    placer.Place(kStatusText, left, statusTop, width, placer.Px(kStatusPx));
    const int plotTop = compoundsTop + row + gap;
    const int markerHeight = LinesHeight(kMarkerLines, labelFont);
    const int shared = std::max(0, statusTop - gap - plotTop - gap - markerHeight - gap);
    const int plotHeight = shared * kPlotSharePercent / 100;
    LayOutPlotAndPeaks({left, plotTop, left + width, plotTop + plotHeight});
    const int markerTop = plotTop + plotHeight + gap;
    placer.Place(kMarkerValuesText, left, markerTop, width, markerHeight);
    placer.Place(kFigureTable, left, markerTop + markerHeight + gap, width, shared - plotHeight);
}

// The plot, and beside it the peak table while it is shown, as wide as its texts while the plot
// keeps most of the row.
void MethodPageLayout::LayOutPlotAndPeaks(const RECT& area) const {
    const Placer placer(controls, dpi);
    const HWND peaks = controls.Control(kPeakTable);
    const int width = area.right - area.left;
    const int height = area.bottom - area.top;
    if ((GetWindowLongW(peaks, GWL_STYLE) & WS_VISIBLE) == 0) {
        placer.Place(kProgramPlot, area.left, area.top, width, height);
        return;
    }
    const int frame = 2 * GetSystemMetrics(SM_CXEDGE) + GetSystemMetrics(SM_CXVSCROLL);
    const int tableWidth =
        FitColumnsToTexts(peaks, std::max(0, width * kPeakTableMostPercent / 100 - frame),
                          placer.Px(kCellPadPx)) +
        frame;
    placer.Place(kProgramPlot, area.left, area.top, width - tableWidth - placer.Px(kGapPx), height);
    placer.Place(kPeakTable, area.right - tableWidth, area.top, tableWidth, height);
}

// The new column, the criterion and the translated program on the left; the result and the two
// chromatograms on the right.
void MethodPageLayout::LayOutTranslationPage(const RECT& page) const {
    const Placer placer(controls, dpi);
    const int margin = placer.Px(kMarginPx);
    const int gap = placer.Px(kGapPx);
    const int row = placer.Px(kRowPx);
    int labelWidth = 0;
    for (const auto& [label, field] : kTranslationRows) {
        labelWidth = std::max(labelWidth, placer.WidestLabel({label}, labelFont));
    }
    const int fieldWidth = placer.FieldWidth(
        {kNewColumnEditor.gasCombo, kNewColumnEditor.outletCombo, kCriterionCombo}, labelFont);
    const int editorWidth = labelWidth + gap + fieldWidth;
    int y = margin;
    placer.Place(kNewColumnTitle, margin, y + placer.Px(kLabelDropPx), editorWidth, row);
    y += row + gap;
    for (const auto& [label, field] : kTranslationRows) {
        placer.PlaceRow(label, field, margin, y, labelWidth, fieldWidth);
        y += row + gap;
    }
    // The translated program and the button that applies it under the criterion.
    const int button = placer.Px(kButtonPx);
    const int tableHeight = std::max(placer.Px(kTranslatedProgramPx),
                                     static_cast<int>(page.bottom) - margin - button - gap - y);
    placer.Place(kTranslatedProgramTable, margin, y, editorWidth, tableHeight);
    const int applyWidth =
        placer.WidestLabel({kApplyTranslationButton}, labelFont) + placer.Px(kButtonPadPx);
    placer.Place(kApplyTranslationButton, margin + editorWidth - applyWidth, y + tableHeight + gap,
                 applyWidth, button);

    const int left = margin + editorWidth + 2 * margin;
    const int width = std::max<int>(page.right - margin - left, placer.Px(kFieldPx));
    placer.Place(kTranslationResultText, left, margin, width, placer.Px(kResultPx));
    const int warningTop = margin + placer.Px(kResultPx) + gap;
    placer.Place(kTranslationWarningText, left, warningTop, width, placer.Px(kWarningPx));
    // The chromatograms one above the other, so that their lined-up time axes read straight down;
    // as tall as the page allows, for the signal's title along them.
    const int originalTop = warningTop + placer.Px(kWarningPx) + gap;
    const int saveTop = static_cast<int>(page.bottom) - margin - button;
    const int plotHeight = std::max(0, saveTop - gap - originalTop - gap) / 2;
    placer.Place(kOriginalChromatogramPlot, left, originalTop, width, plotHeight);
    placer.Place(kTranslatedChromatogramPlot, left, originalTop + plotHeight + gap, width,
                 plotHeight);
    // Under the chromatograms, at the right as the program page's save buttons.
    const int saveWidth =
        placer.WidestLabel({kSaveChromatogramsPngButton, kSaveChromatogramsSvgButton}, labelFont) +
        placer.Px(kButtonPadPx);
    int saveLeft = left + width - 2 * saveWidth - gap;
    for (const int id : {kSaveChromatogramsPngButton, kSaveChromatogramsSvgButton}) {
        placer.Place(id, saveLeft, saveTop, saveWidth, button);
        saveLeft += saveWidth + gap;
    }
}

}  // namespace ostrel::win32
