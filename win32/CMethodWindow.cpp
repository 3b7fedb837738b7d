#include "CMethodWindow.h"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "Clipboard.h"
#include "WideText.h"
#include "WindowDc.h"
#include "WindowPlacement.h"

namespace ostrel::win32 {

namespace {

using namespace method_ids;

constexpr wchar_t kWindowClass[] = L"OstrelMethodWindow";
constexpr wchar_t kPageClass[] = L"OstrelMethodPage";
constexpr int kProgramIndex = 0;
constexpr int kTranslationIndex = 1;

// Sizes at 96 dots per inch; the window scales them to its monitor's.
constexpr int kMarginPx = 8;
constexpr int kGapPx = 6;
constexpr int kRowPx = 23;
constexpr int kLabelDropPx = 4;  // a label's text level with its field's
constexpr int kFieldPx = 110;
constexpr int kUpDownPx = 18;
constexpr int kComboArrowPx = 30;  // a drop-down list's arrow and the room around its text
constexpr int kButtonPx = 25;
constexpr int kListDropPx = 200;  // a drop-down list's room below its box
constexpr int kRampTablePx = 118;
constexpr int kStatusPx = 34;
constexpr int kMarkerLines = 3;   // the time, then a line per control mode
constexpr int kWarningLines = 3;  // shown at once
constexpr int kQuantityComboPx = 220;
constexpr int kAxisComboPx = 130;
constexpr int kMarkerPx = 80;
constexpr int kSaveButtonPx = 150;
constexpr int kButtonPadPx = 16;  // beside a button's text
constexpr int kResultPx = 84;
constexpr int kWarningPx = 40;
constexpr int kOpeningWidthPx = 1200;
constexpr int kOpeningHeightPx = 720;
constexpr int kSmallestWidthPx = 760;
constexpr int kSmallestHeightPx = 520;
constexpr int kPlotSharePercent = 55;      // of the height the plot and the table share
constexpr int kCellPadPx = 12;             // beside a list view cell's text
constexpr int kPeakTableMostPercent = 45;  // of the plot's row
constexpr int kTranslatedProgramPx = 118;
constexpr COLORREF kRefusalColour = RGB(0xb0, 0, 0);
// A task from another thread: its lParam owns a std::function<void()>.
constexpr UINT kRunTaskMessage = WM_APP + 1;
constexpr COLORREF kWarningColour = RGB(0x8a, 0x5a, 0x00);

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

void RegisterClassOnce(HINSTANCE instance, const wchar_t* name, WNDPROC procedure) {
    WNDCLASSEXW known{};
    known.cbSize = sizeof known;
    if (GetClassInfoExW(instance, name, &known)) return;
    WNDCLASSEXW kind{};
    kind.cbSize = sizeof kind;
    kind.lpfnWndProc = procedure;
    kind.hInstance = instance;
    kind.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    kind.hbrBackground = GetSysColorBrush(COLOR_BTNFACE);
    kind.lpszClassName = name;
    RegisterClassExW(&kind);
}

HFONT MessageFontFor(UINT dpi) {
    NONCLIENTMETRICSW metrics{};
    metrics.cbSize = sizeof metrics;
    SystemParametersInfoForDpi(SPI_GETNONCLIENTMETRICS, sizeof metrics, &metrics, 0, dpi);
    return CreateFontIndirectW(&metrics.lfMessageFont);
}

// The columns share the list's width, with no horizontal scroll bar.
void FitColumns(HWND list) {
    const auto header = reinterpret_cast<HWND>(SendMessageW(list, LVM_GETHEADER, 0, 0));
    const auto columns = static_cast<int>(SendMessageW(header, HDM_GETITEMCOUNT, 0, 0));
    if (columns == 0) return;
    RECT client;
    GetClientRect(list, &client);
    const int room = client.right - GetSystemMetrics(SM_CXVSCROLL);
    for (int column = 0; column < columns; ++column) {
        SendMessageW(list, LVM_SETCOLUMNWIDTH, static_cast<WPARAM>(column), room / columns);
    }
}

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

}  // namespace

CMethodWindow::CMethodWindow(HINSTANCE resources, const MethodWindowStart& start,
                             MethodWindowModel::CalculatorReader calculator,
                             MethodFileMemory* methodFiles)
    : resources(resources),
      start(start),
      calculator(std::move(calculator)),
      methodFiles(methodFiles) {}

CMethodWindow::~CMethodWindow() {
    rampEditor.reset();
    if (window != nullptr) {
        SetWindowLongPtrW(window, GWLP_USERDATA, 0);
        // The worker's thread is joined with the model: nothing is posted after it.
        model.reset();
        DropPostedTasks();
        DestroyWindow(window);
    }
}

void CMethodWindow::PostTask(std::function<void()> task) {
    auto owned = std::make_unique<std::function<void()>>(std::move(task));
    if (PostMessageW(window, kRunTaskMessage, 0, reinterpret_cast<LPARAM>(owned.get()))) {
        owned.release();
    }
}

void CMethodWindow::RunPostedTask(LPARAM task) {
    const std::unique_ptr<std::function<void()>> owned(
        reinterpret_cast<std::function<void()>*>(task));
    (*owned)();
}

void CMethodWindow::DropPostedTasks() {
    MSG message;
    while (PeekMessageW(&message, window, kRunTaskMessage, kRunTaskMessage, PM_REMOVE)) {
        delete reinterpret_cast<std::function<void()>*>(message.lParam);
    }
}

bool CMethodWindow::Create(HWND shownOver) {
    const HINSTANCE instance = GetModuleHandleW(nullptr);
    RegisterClassOnce(instance, kWindowClass, WindowProc);
    RegisterClassOnce(instance, kPageClass, PageProc);
    window =
        CreateWindowExW(WS_EX_CONTROLPARENT | WS_EX_APPWINDOW, kWindowClass, L"",
                        WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN, CW_USEDEFAULT, CW_USEDEFAULT,
                        kOpeningWidthPx, kOpeningHeightPx, nullptr, nullptr, instance, nullptr);
    if (window == nullptr) return false;
    SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
    dpi = GetDpiForWindow(window);
    font = GdiObject(MessageFontFor(dpi));
    imageFont = GdiObject(MessageFontFor(USER_DEFAULT_SCREEN_DPI));
    CreateControls();
    ApplyFont();
    // A keystroke never waits for the chromatogram: its peaks come from the model's worker
    // thread, back through this window's messages.
    model->SimulatePeaksOffThread(
        [this](std::function<void()> task) { PostTask(std::move(task)); });
    model->SetUpControls();
    model->StartUp();
    RememberChoices();
    SetWindowPos(window, nullptr, 0, 0, MulDiv(kOpeningWidthPx, static_cast<int>(dpi), 96),
                 MulDiv(kOpeningHeightPx, static_cast<int>(dpi), 96),
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    LayOut();
    CentreOver(window, shownOver);
    return true;
}

void CMethodWindow::Raise() {
    ShowWindow(window, IsIconic(window) ? SW_RESTORE : SW_SHOW);
    // Over the calculator even where the system keeps the foreground where it is.
    BringWindowToTop(window);
    SetForegroundWindow(window);
}

// Created in Tab order: the program's page, then the translation's.
void CMethodWindow::CreateControls() {
    const HINSTANCE instance = GetModuleHandleW(nullptr);
    tabs = CreateWindowExW(0, WC_TABCONTROLW, L"",
                           WS_CHILD | WS_VISIBLE | WS_TABSTOP | WS_CLIPSIBLINGS, 0, 0, 0, 0, window,
                           nullptr, instance, nullptr);
    TCITEMW item{};
    item.mask = TCIF_TEXT;
    item.pszText = const_cast<wchar_t*>(L"");
    SendMessageW(tabs, TCM_INSERTITEMW, kProgramIndex, reinterpret_cast<LPARAM>(&item));
    SendMessageW(tabs, TCM_INSERTITEMW, kTranslationIndex, reinterpret_cast<LPARAM>(&item));
    controls = std::make_unique<Win32MethodControls>(window, tabs, resources);
    programPage = CreatePage(kProgramPage);
    translationPage = CreatePage(kTranslationPage);
    CreateProgramPage();
    CreateTranslationPage();
    // Under the pages, so that it never paints over them; Tab reaches it after the page.
    SetWindowPos(tabs, HWND_BOTTOM, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    ShowPage(kProgramIndex);
    model = std::make_unique<MethodWindowModel>(*controls, start, calculator, methodFiles);
}

HWND CMethodWindow::CreatePage(int id) {
    const HWND page = CreateWindowExW(WS_EX_CONTROLPARENT, kPageClass, L"",
                                      WS_CHILD | WS_CLIPCHILDREN | WS_CLIPSIBLINGS, 0, 0, 0, 0,
                                      window, reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)),
                                      GetModuleHandleW(nullptr), nullptr);
    controls->AddControl(id, page);
    return page;
}

HWND CMethodWindow::AddControl(HWND page, int id, const wchar_t* kind, DWORD style,
                               DWORD extendedStyle) {
    const HWND control = CreateWindowExW(
        extendedStyle, kind, L"", WS_CHILD | WS_VISIBLE | style, 0, 0, 0, 0, page,
        reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), GetModuleHandleW(nullptr), nullptr);
    controls->AddControl(id, control);
    return control;
}

void CMethodWindow::AddLabel(HWND page, int id) {
    AddControl(page, id, L"STATIC", SS_LEFT);
}

// Figures and messages: an ampersand in them is text, never a mnemonic.
void CMethodWindow::AddText(HWND page, int id) {
    AddControl(page, id, L"STATIC", SS_LEFT | SS_NOPREFIX);
}

// Arrows beside the edit that step its value; they leave the edit's text to the window.
void CMethodWindow::AddNumberBox(HWND page, int id) {
    const HWND edit =
        AddControl(page, id, L"EDIT", WS_TABSTOP | ES_AUTOHSCROLL | ES_RIGHT, WS_EX_CLIENTEDGE);
    const HWND upDown =
        CreateWindowExW(0, UPDOWN_CLASSW, L"", WS_CHILD | WS_VISIBLE | UDS_ARROWKEYS, 0, 0, 0, 0,
                        page, nullptr, GetModuleHandleW(nullptr), nullptr);
    SendMessageW(upDown, UDM_SETRANGE32, static_cast<WPARAM>(-1000), 1000);
    SendMessageW(upDown, UDM_SETBUDDY, reinterpret_cast<WPARAM>(edit), 0);
    controls->AddNumberBox(id, edit, upDown);
}

void CMethodWindow::AddCombo(HWND page, int id) {
    AddControl(page, id, L"COMBOBOX", WS_TABSTOP | WS_VSCROLL | CBS_DROPDOWNLIST);
}

void CMethodWindow::AddButton(HWND page, int id) {
    AddControl(page, id, L"BUTTON", WS_TABSTOP | BS_PUSHBUTTON);
}

HWND CMethodWindow::AddList(HWND page, int id, DWORD style) {
    const HWND list =
        AddControl(page, id, WC_LISTVIEWW, WS_TABSTOP | LVS_REPORT | LVS_SHOWSELALWAYS | style,
                   WS_EX_CLIENTEDGE);
    SendMessageW(list, LVM_SETEXTENDEDLISTVIEWSTYLE, 0,
                 LVS_EX_FULLROWSELECT | LVS_EX_GRIDLINES | LVS_EX_DOUBLEBUFFER);
    return list;
}

void CMethodWindow::CreateColumnEditor(HWND page, const ColumnEditorIds& ids) {
    AddLabel(page, ids.gasLabel);
    AddCombo(page, ids.gasCombo);
    AddLabel(page, ids.lengthLabel);
    AddNumberBox(page, ids.lengthBox);
    AddLabel(page, ids.diameterLabel);
    AddNumberBox(page, ids.diameterBox);
    AddLabel(page, ids.filmLabel);
    AddNumberBox(page, ids.filmBox);
    AddLabel(page, ids.outletLabel);
    AddCombo(page, ids.outletCombo);
    AddLabel(page, ids.outletPressureLabel);
    AddNumberBox(page, ids.outletPressureBox);
}

void CMethodWindow::CreateProgramPage() {
    const HWND page = programPage;
    CreateColumnEditor(page, kProgramColumn);
    AddButton(page, kTakeCalculatorButton);
    AddButton(page, kUndoButton);
    for (const auto& [label, box] : {std::pair{kInletPressureLabel, kInletPressureBox},
                                     std::pair{kInitialTemperatureLabel, kInitialTemperatureBox},
                                     std::pair{kInitialHoldLabel, kInitialHoldBox}}) {
        AddLabel(page, label);
        AddNumberBox(page, box);
    }
    const HWND ramps = AddList(page, kRampTable, LVS_SINGLESEL);
    rampEditor =
        std::make_unique<CellEditor>(ramps, [this](int row, int column, const std::string& text) {
            OnRampCellEdited(row, column, text);
        });
    AddButton(page, kAddRampButton);
    AddButton(page, kRemoveRampButton);
    AddLabel(page, kTableStepLabel);
    AddNumberBox(page, kTableStepBox);
    AddButton(page, kOpenMethodButton);
    AddButton(page, kSaveMethodButton);
    AddLabel(page, kQuantityLabel);
    AddCombo(page, kQuantityCombo);
    AddLabel(page, kXAxisLabel);
    AddCombo(page, kXAxisCombo);
    AddLabel(page, kMarkerLabel);
    AddNumberBox(page, kMarkerBox);
    AddLabel(page, kCompoundsLabel);
    AddCombo(page, kCompoundsCombo);
    plot = AddPlot(page, kProgramPlot);
    AddList(page, kPeakTable, 0);
    controls->ShowWhenFilled(kPeakTable, [this] { LayOut(); });
    AddText(page, kMarkerValuesText);
    AddList(page, kFigureTable, LVS_OWNERDATA);
    AddText(page, kStatusText);
    AddText(page, kWarningsText);
    for (const int id : {kSaveCsvButton, kSavePngButton, kSaveSvgButton}) AddButton(page, id);
}

void CMethodWindow::CreateTranslationPage() {
    const HWND page = translationPage;
    AddLabel(page, kNewColumnTitle);
    CreateColumnEditor(page, kNewColumnEditor);
    AddLabel(page, kCriterionLabel);
    AddCombo(page, kCriterionCombo);
    AddLabel(page, kCriterionValueLabel);
    AddNumberBox(page, kCriterionValueBox);
    AddText(page, kTranslationResultText);
    AddText(page, kTranslationWarningText);
    AddList(page, kTranslatedProgramTable, 0);
    AddButton(page, kApplyTranslationButton);
    originalChromatogram = AddPlot(page, kOriginalChromatogramPlot);
    translatedChromatogram = AddPlot(page, kTranslatedChromatogramPlot);
    AddButton(page, kSaveChromatogramsPngButton);
    AddButton(page, kSaveChromatogramsSvgButton);
}

std::unique_ptr<PlotView> CMethodWindow::AddPlot(HWND page, int id) {
    auto view = std::make_unique<PlotView>(page, id, GetModuleHandleW(nullptr));
    controls->AddControl(id, view->Window());
    controls->AddPlotView(id, *view);
    return view;
}

const PlotContent& CMethodWindow::ShownPlot(int plotId) const {
    if (plotId == kOriginalChromatogramPlot) return originalChromatogram->Content();
    if (plotId == kTranslatedChromatogramPlot) return translatedChromatogram->Content();
    return plot->Content();
}

void CMethodWindow::ApplyFont() {
    const auto setFont = [](HWND child, LPARAM font) -> BOOL {
        SendMessageW(child, WM_SETFONT, static_cast<WPARAM>(font), TRUE);
        return TRUE;
    };
    EnumChildWindows(window, setFont, reinterpret_cast<LPARAM>(font.Get()));
    for (PlotView* view : {plot.get(), originalChromatogram.get(), translatedChromatogram.get()}) {
        view->SetFont(static_cast<HFONT>(font.Get()));
    }
    rampEditor->SetFont(static_cast<HFONT>(font.Get()));
    controls->SetPlotFont(static_cast<HFONT>(imageFont.Get()));
}

void CMethodWindow::RememberChoices() {
    for (const int id : {kProgramColumn.gasCombo, kProgramColumn.outletCombo, kQuantityCombo,
                         kXAxisCombo, kCompoundsCombo, kNewColumnEditor.gasCombo,
                         kNewColumnEditor.outletCombo, kCriterionCombo}) {
        toldChoice[id] = controls->GetComboSelection(id);
    }
}

namespace {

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

void CMethodWindow::LayOut() {
    if (controls == nullptr) return;
    RECT client;
    GetClientRect(window, &client);
    const Placer placer(*controls, dpi);
    const int margin = placer.Px(kMarginPx);
    MoveWindow(tabs, margin, margin, client.right - 2 * margin, client.bottom - 2 * margin, TRUE);
    RECT page{margin, margin, client.right - margin, client.bottom - margin};
    SendMessageW(tabs, TCM_ADJUSTRECT, FALSE, reinterpret_cast<LPARAM>(&page));
    for (const HWND shown : {programPage, translationPage}) {
        MoveWindow(shown, page.left, page.top, page.right - page.left, page.bottom - page.top,
                   TRUE);
    }
    const RECT inside{0, 0, page.right - page.left, page.bottom - page.top};
    LayOutProgramPage(inside);
    LayOutTranslationPage(inside);
}

// The editor on the left; the plot's choices, the plot, the table, the message and the save
// buttons on the right.
void CMethodWindow::LayOutProgramPage(const RECT& page) {
    const Placer placer(*controls, dpi);
    const auto labelFont = static_cast<HFONT>(font.Get());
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
    // The buttons beside each other fit their texts.
    const int fieldWidth = std::max(
        placer.FieldWidth({kProgramColumn.gasCombo, kProgramColumn.outletCombo}, labelFont),
        takeWidth + gap + undoWidth - labelWidth);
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
    placer.Place(kRampTable, margin, y, editorWidth, placer.Px(kRampTablePx));
    FitColumns(controls->Control(kRampTable));
    y += placer.Px(kRampTablePx) + gap;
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
    const auto placeChoice = [&](int labelId, int fieldId, int fieldWidth) {
        const int labelWidthHere = placer.LabelWidth(labelId, labelFont);
        placer.Place(labelId, x, margin + placer.Px(kLabelDropPx), labelWidthHere, row);
        x += labelWidthHere + gap;
        placer.Place(fieldId, x, margin, fieldWidth, row);
        x += fieldWidth + 2 * gap;
    };
    // The quantities' names carry the flow's reference conditions: the box fits the longest,
    // as far as the row leaves room for the axis and the marker after it.
    const int afterQuantity = placer.LabelWidth(kXAxisLabel, labelFont) +
                              placer.LabelWidth(kMarkerLabel, labelFont) + placer.Px(kAxisComboPx) +
                              placer.Px(kMarkerPx) + 6 * gap;
    const int quantityRoom =
        width - placer.LabelWidth(kQuantityLabel, labelFont) - gap - afterQuantity;
    placeChoice(kQuantityLabel, kQuantityCombo,
                std::max(placer.Px(kQuantityComboPx),
                         std::min(placer.FieldWidth({kQuantityCombo}, labelFont), quantityRoom)));
    placeChoice(kXAxisLabel, kXAxisCombo, placer.Px(kAxisComboPx));
    placeChoice(kMarkerLabel, kMarkerBox, placer.Px(kMarkerPx));
    // The compounds on a row of their own, under the plot's choices.
    x = left;
    const int compoundsTop = margin + row + gap;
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
    const int warningsHeight = LinesHeight(kWarningLines, labelFont);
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
void CMethodWindow::LayOutPlotAndPeaks(const RECT& area) {
    const Placer placer(*controls, dpi);
    const HWND peaks = controls->Control(kPeakTable);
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
void CMethodWindow::LayOutTranslationPage(const RECT& page) {
    const Placer placer(*controls, dpi);
    const auto labelFont = static_cast<HFONT>(font.Get());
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

bool CMethodWindow::PreTranslateMessage(MSG& message) {
    if (window == nullptr || !IsWindowVisible(window)) return false;
    if (message.hwnd != window && !IsChild(window, message.hwnd)) return false;
    if (message.message == WM_KEYDOWN && message.wParam == VK_TAB && GetKeyState(VK_CONTROL) < 0) {
        const auto current = static_cast<int>(SendMessageW(tabs, TCM_GETCURSEL, 0, 0));
        const int next = current == kProgramIndex ? kTranslationIndex : kProgramIndex;
        SendMessageW(tabs, TCM_SETCURSEL, static_cast<WPARAM>(next), 0);
        ShowPage(next);
        return true;
    }
    if (message.message == WM_KEYDOWN && message.wParam == 'Z' && GetKeyState(VK_CONTROL) < 0 &&
        OnUndoKey()) {
        return true;
    }
    if (message.message == WM_KEYDOWN && GetKeyState(VK_CONTROL) < 0 && OnFileKey(message.wParam)) {
        return true;
    }
    return IsDialogMessageW(window, &message) != FALSE;
}

// Ctrl+O and Ctrl+S press the method file buttons, so that they do nothing while disabled.
bool CMethodWindow::OnFileKey(WPARAM key) {
    const int button = key == 'O' ? kOpenMethodButton : key == 'S' ? kSaveMethodButton : 0;
    if (button == 0) return false;
    if (IsWindowEnabled(controls->Control(button))) model->OnButtonClicked(button);
    return true;
}

// An edit undoes its own typing; elsewhere the key is the Undo button's, when it is enabled.
bool CMethodWindow::OnUndoKey() {
    wchar_t kind[16] = {};
    GetClassNameW(GetFocus(), kind, static_cast<int>(std::size(kind)));
    if (_wcsicmp(kind, L"Edit") == 0) return false;
    if (!IsWindowEnabled(controls->Control(kUndoButton))) return true;
    model->OnButtonClicked(kUndoButton);
    return true;
}

// As a dialog moves the focus: the dialog manager asks for this when the user presses a label's
// mnemonic, first to the label, then on to the next control that takes Tab.
void CMethodWindow::OnNextControl(WPARAM target, LPARAM byHandle) {
    HWND next = nullptr;
    if (LOWORD(byHandle) != 0) {
        next = reinterpret_cast<HWND>(target);
    } else {
        next = GetNextDlgTabItem(window, GetFocus(), target != 0);
    }
    if (next != nullptr) SetFocus(next);
}

LRESULT CALLBACK CMethodWindow::WindowProc(HWND window, UINT message, WPARAM wParam,
                                           LPARAM lParam) {
    auto* self = reinterpret_cast<CMethodWindow*>(GetWindowLongPtrW(window, GWLP_USERDATA));
    if (self == nullptr) return DefWindowProcW(window, message, wParam, lParam);
    return self->HandleMessage(message, wParam, lParam);
}

// A page's controls report to the window.
LRESULT CALLBACK CMethodWindow::PageProc(HWND page, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_COMMAND:
        case WM_NOTIFY:
        case WM_CTLCOLORSTATIC:
            return SendMessageW(GetParent(page), message, wParam, lParam);
        default:
            return DefWindowProcW(page, message, wParam, lParam);
    }
}

LRESULT CMethodWindow::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_COMMAND:
            OnCommand(LOWORD(wParam), HIWORD(wParam));
            return 0;
        case WM_NOTIFY:
            return OnNotify(*reinterpret_cast<const NMHDR*>(lParam), lParam);
        case WM_CTLCOLORSTATIC:
            return OnStaticColour(reinterpret_cast<HDC>(wParam), reinterpret_cast<HWND>(lParam));
        case WM_SIZE:
            LayOut();
            return 0;
        case WM_GETMINMAXINFO: {
            auto& limits = *reinterpret_cast<MINMAXINFO*>(lParam);
            limits.ptMinTrackSize = {MulDiv(kSmallestWidthPx, static_cast<int>(dpi), 96),
                                     MulDiv(kSmallestHeightPx, static_cast<int>(dpi), 96)};
            return 0;
        }
        case WM_NEXTDLGCTL:
            OnNextControl(wParam, lParam);
            return 0;
        case WM_DPICHANGED:
            OnDpiChanged(HIWORD(wParam), *reinterpret_cast<const RECT*>(lParam));
            return 0;
        case WM_CLOSE:
            ShowWindow(window, SW_HIDE);
            return 0;
        case kRunTaskMessage:
            RunPostedTask(lParam);
            return 0;
        default:
            return DefWindowProcW(window, message, wParam, lParam);
    }
}

void CMethodWindow::OnCommand(int id, UINT code) {
    if (model == nullptr || controls->IsWriting()) return;
    switch (code) {
        case EN_CHANGE:
            if (controls->TakeTypedNumber(id)) model->OnNumberChanged(id);
            break;
        case CBN_DROPDOWN:
            toldChoice[id] = controls->GetComboSelection(id);
            break;
        case CBN_SELCHANGE:
            toldChoice[id] = controls->GetComboSelection(id);
            model->OnChoiceChanged(id);
            break;
        case CBN_CLOSEUP:
            OnChoiceClosed(id);
            break;
        case BN_CLICKED:
            // Enter and Escape (IDOK, IDCANCEL) change nothing.
            if (id != IDOK && id != IDCANCEL) model->OnButtonClicked(id);
            break;
        default:
            break;
    }
}

// The open list shows each highlighted item at once, and a cancelled list puts its old item
// back without a word: the figures must follow what the list shows.
void CMethodWindow::OnChoiceClosed(int comboId) {
    const int shown = controls->GetComboSelection(comboId);
    const auto told = toldChoice.find(comboId);
    if (told == toldChoice.end() || told->second == shown) return;
    told->second = shown;
    model->OnChoiceChanged(comboId);
}

LRESULT CMethodWindow::OnNotify(const NMHDR& header, LPARAM lParam) {
    if (model == nullptr) return 0;
    const int id = static_cast<int>(header.idFrom);
    switch (header.code) {
        case UDN_DELTAPOS: {
            const auto& step = *reinterpret_cast<const NMUPDOWN*>(lParam);
            const auto buddy =
                reinterpret_cast<HWND>(SendMessageW(header.hwndFrom, UDM_GETBUDDY, 0, 0));
            const int boxId = GetDlgCtrlID(buddy);
            if (controls->StepNumber(boxId, step.iDelta)) model->OnNumberChanged(boxId);
            return 1;  // the arrows keep no position of their own
        }
        case LVN_GETDISPINFOW:
            if (id == kFigureTable) OnFigureText(*reinterpret_cast<NMLVDISPINFOW*>(lParam));
            return 0;
        case NM_DBLCLK:
            if (id == kRampTable) {
                rampEditor->OpenAt(reinterpret_cast<const NMITEMACTIVATE*>(lParam)->ptAction);
            }
            return 0;
        case LVN_KEYDOWN: {
            const WORD key = reinterpret_cast<const NMLVKEYDOWN*>(lParam)->wVKey;
            if (id == kFigureTable || id == kPeakTable || id == kTranslatedProgramTable) {
                OnTableKey(id, key);
            }
            if (id == kRampTable) OnRampKey(key);
            return 0;
        }
        case TCN_SELCHANGE:
            ShowPage(static_cast<int>(SendMessageW(tabs, TCM_GETCURSEL, 0, 0)));
            return 0;
        default:
            return 0;
    }
}

void CMethodWindow::OnFigureText(NMLVDISPINFOW& request) const {
    if ((request.item.mask & LVIF_TEXT) == 0 || request.item.cchTextMax <= 0) return;
    const std::wstring text =
        ToWide(controls->FigureCell(request.item.iItem, request.item.iSubItem));
    const std::size_t length =
        std::min(text.size(), static_cast<std::size_t>(request.item.cchTextMax - 1));
    std::copy_n(text.c_str(), length, request.item.pszText);
    request.item.pszText[length] = L'\0';
}

// Ctrl+A selects every row, Ctrl+C copies the selected rows (all when none is) with the titles.
void CMethodWindow::OnTableKey(int tableId, WORD key) {
    if (GetKeyState(VK_CONTROL) >= 0) return;
    const HWND table = controls->Control(tableId);
    if (key == 'A') {
        LVITEMW all{};
        all.stateMask = LVIS_SELECTED;
        all.state = LVIS_SELECTED;
        SendMessageW(table, LVM_SETITEMSTATE, static_cast<WPARAM>(-1),
                     reinterpret_cast<LPARAM>(&all));
    } else if (key == 'C') {
        CopyTextToClipboard(window, controls->TableText(tableId));
    }
}

void CMethodWindow::OnRampKey(WORD key) {
    if (key == VK_F2) rampEditor->OpenSelected();
}

void CMethodWindow::OnRampCellEdited(int row, int column, const std::string& text) {
    controls->SetCellText(kRampTable, row, column, text);
    model->OnRampEdited();
}

// The keys go on to the page shown: a control of the page that went keeps no focus.
void CMethodWindow::ShowPage(int index) {
    const HWND shown = index == kProgramIndex ? programPage : translationPage;
    ShowWindow(programPage, index == kProgramIndex ? SW_SHOW : SW_HIDE);
    ShowWindow(translationPage, index == kTranslationIndex ? SW_SHOW : SW_HIDE);
    const HWND focus = GetFocus();
    if (focus != nullptr && IsChild(window, focus) && !IsWindowVisible(focus)) {
        if (const HWND first = GetNextDlgTabItem(shown, nullptr, FALSE)) SetFocus(first);
    }
    if (index == kTranslationIndex && model != nullptr) model->OnTranslationShown();
}

// The window takes the size Windows suggests for the new monitor and lays itself out again with
// a font of the new DPI.
void CMethodWindow::OnDpiChanged(UINT newDpi, const RECT& suggested) {
    dpi = newDpi;
    font = GdiObject(MessageFontFor(dpi));
    ApplyFont();
    SetWindowPos(window, nullptr, suggested.left, suggested.top, suggested.right - suggested.left,
                 suggested.bottom - suggested.top, SWP_NOZORDER | SWP_NOACTIVATE);
    LayOut();
}

LRESULT CMethodWindow::OnStaticColour(HDC device, HWND control) const {
    const int id = GetDlgCtrlID(control);
    SetBkMode(device, TRANSPARENT);
    if (id == kStatusText || id == kTranslationWarningText) SetTextColor(device, kRefusalColour);
    if (id == kWarningsText) SetTextColor(device, kWarningColour);
    return reinterpret_cast<LRESULT>(GetSysColorBrush(COLOR_BTNFACE));
}

}  // namespace ostrel::win32
