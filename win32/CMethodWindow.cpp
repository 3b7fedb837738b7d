/*
 * Builds and runs the top-level method window: a tab control over two sibling pages, one for the
 * temperature program and one for its translation to another column. The window procedure finds
 * its object through the window's user data, and the pages hand their controls' messages up to it.
 * User input is turned into calls on the model, which reads and writes the controls through the
 * shared control table. Peaks worked out on the model's worker thread come back as posted closures
 * and run on the window's thread. Create must succeed before the other calls are of use; closing
 * the window only hides it, and the destructor takes it apart in a fixed order.
 */
#include "CMethodWindow.h"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "Clipboard.h"
#include "MethodPageLayout.h"
#include "WideText.h"
#include "WindowDc.h"
#include "WindowPlacement.h"

namespace ostrel::win32 {

namespace {

using namespace method_ids;

// Window classes are looked up by these names before they are registered, so two different
// procedures must not share one name.
constexpr wchar_t kWindowClass[] = L"OstrelMethodWindow";
constexpr wchar_t kPageClass[] = L"OstrelMethodPage";
// These are both the positions at which the tabs are inserted and the values TCM_GETCURSEL
// returns, so the insertion order and ShowPage depend on them.
constexpr int kProgramIndex = 0;
constexpr int kTranslationIndex = 1;

// Sizes at 96 dots per inch; the window scales them to its monitor's.
constexpr int kOpeningWidthPx = 1260;
constexpr int kOpeningHeightPx = 720;
// The least size is scaled like the opening one: at 144 dots per inch 760 by 520 becomes 1140 by
// 780, before it is fitted to the monitor's work area.
constexpr int kSmallestWidthPx = 760;
constexpr int kSmallestHeightPx = 520;
constexpr COLORREF kRefusalColour = RGB(0xb0, 0, 0);
// A task from another thread: its lParam owns a std::function<void()>.
constexpr UINT kRunTaskMessage = WM_APP + 1;
constexpr COLORREF kWarningColour = RGB(0x8a, 0x5a, 0x00);

// A class stays registered after its windows are gone, so a second method window in the same
// process finds it here and registers nothing. The background is a system colour brush, which
// nobody has to delete.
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

// Makes the system's message font at the size it has for the given DPI. The caller owns the
// returned handle; both callers in this file hand it straight to a GdiObject.
HFONT MessageFontFor(UINT dpi) {
    NONCLIENTMETRICSW metrics{};
    metrics.cbSize = sizeof metrics;
    SystemParametersInfoForDpi(SPI_GETNONCLIENTMETRICS, sizeof metrics, &metrics, 0, dpi);
    return CreateFontIndirectW(&metrics.lfMessageFont);
}

}  // namespace

// Only stores what it is given. The window, the controls and the model come into being in Create,
// so a null window or model means that Create has not run or not got that far, and the handlers
// test for it.
CMethodWindow::CMethodWindow(HINSTANCE resources, const MethodWindowStart& start,
                             MethodWindowModel::CalculatorReader calculator,
                             MethodFileMemory* methodFiles)
    : resources(resources),
      start(start),
      calculator(std::move(calculator)),
      methodFiles(methodFiles) {}

// The order matters: the cell editor goes while the list it was built on still exists, the
// warnings text loses its subclass while this object can still answer it, and the model goes
// before the window its worker posts to. Nothing is torn down by hand when Create never made a
// window.
CMethodWindow::~CMethodWindow() {
    rampEditor.reset();
    if (window != nullptr) {
        if (controls)
            RemoveWindowSubclass(controls->Control(method_ids::kWarningsText), WarningsProc, 0);
        // From here WindowProc finds no object and falls back to the default procedure, so the
        // messages that DestroyWindow sends for the window and its children no longer reach
        // half-destroyed members.
        SetWindowLongPtrW(window, GWLP_USERDATA, 0);
        // The worker's thread is joined with the model: nothing is posted after it.
        model.reset();
        // Destroying a window discards its queued messages without looking into them, which would
        // leak the closures they own. This has to come after the worker has ended and before the
        // window goes.
        DropPostedTasks();
        DestroyWindow(window);
    }
}

// Called by the model's worker to run a task on the window's thread. Ownership of the heap copy
// passes to the message only if the post succeeds; if it fails, for instance because the queue is
// full, the unique_ptr frees the closure and the task does not run.
void CMethodWindow::PostTask(std::function<void()> task) {
    auto owned = std::make_unique<std::function<void()>>(std::move(task));
    if (PostMessageW(window, kRunTaskMessage, 0, reinterpret_cast<LPARAM>(owned.get()))) {
        owned.release();
    }
}

// Takes back the ownership that PostTask released into the message. The closure is freed when this
// returns, also when the task throws.
void CMethodWindow::RunPostedTask(LPARAM task) {
    const std::unique_ptr<std::function<void()>> owned(
        reinterpret_cast<std::function<void()>*>(task));
    (*owned)();
}

// Frees the waiting tasks without running them, since the model they report to is already gone.
// PeekMessageW sees only the calling thread's queue, so this must run on the thread that created
// the window.
void CMethodWindow::DropPostedTasks() {
    MSG message;
    while (PeekMessageW(&message, window, kRunTaskMessage, kRunTaskMessage, PM_REMOVE)) {
        delete reinterpret_cast<std::function<void()>*>(message.lParam);
    }
}

// Returns false only when the top-level window cannot be made. The window has no owner and appears
// on the taskbar by itself; shownOver only decides which monitor's work area limits the size and
// where the window is centred, and may be null.
bool CMethodWindow::Create(HWND shownOver) {
    const HINSTANCE instance = GetModuleHandleW(nullptr);
    RegisterClassOnce(instance, kWindowClass, WindowProc);
    RegisterClassOnce(instance, kPageClass, PageProc);
    window =
        CreateWindowExW(WS_EX_CONTROLPARENT | WS_EX_APPWINDOW, kWindowClass, L"",
                        WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN, CW_USEDEFAULT, CW_USEDEFAULT,
                        kOpeningWidthPx, kOpeningHeightPx, nullptr, nullptr, instance, nullptr);
    if (window == nullptr) return false;
    // Messages sent while CreateWindowExW was running found no object and got default handling.
    // From this line they reach HandleMessage, although controls and model are still null, hence
    // the null tests in LayOut, OnCommand and OnNotify.
    SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
    // The DPI is known only once the window exists on some monitor, so the window is created at
    // its unscaled size and resized further down.
    dpi = GetDpiForWindow(window);
    font = GdiObject(MessageFontFor(dpi));
    // This second font, handed on by SetPlotFont, is always made for 96 dots per inch. It is not
    // remade when the window moves to another monitor, unlike the font of the controls.
    imageFont = GdiObject(MessageFontFor(USER_DEFAULT_SCREEN_DPI));
    CreateControls();
    ApplyFont();
    // A keystroke never waits for the chromatogram: its peaks come from the model's worker
    // thread, back through this window's messages.
    model->SimulatePeaksOffThread(
        [this](std::function<void()> task) { PostTask(std::move(task)); });
    model->SetUpControls();
    model->StartUp();
    // Taken after the model has filled the combos and made its own selections, so that the
    // remembered choices are those the model already knows.
    RememberChoices();
    // Scaled to the monitor's DPI, within its work area: at 150 % the scaled size is wider than
    // a 1600 px screen.
    const SIZE opening = FittedTo({MulDiv(kOpeningWidthPx, static_cast<int>(dpi), 96),
                                   MulDiv(kOpeningHeightPx, static_cast<int>(dpi), 96)},
                                  WorkAreaNear(shownOver != nullptr ? shownOver : window));
    SetWindowPos(window, nullptr, 0, 0, opening.cx, opening.cy,
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    // SetWindowPos brings a WM_SIZE, and with it a layout, only when the size changes. At 96 dots
    // per inch on a large screen the fitted size is still 1260 by 720, the size at creation, so
    // the layout is asked for explicitly.
    LayOut();
    CentreOver(window, shownOver);
    return true;
}

void CMethodWindow::Raise() {
    // SW_SHOW would leave a minimised window minimised, so that case needs SW_RESTORE. After
    // WM_CLOSE the window is merely hidden, and SW_SHOW brings it back with its contents.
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
    // The control table must exist before the first page, because CreatePage and the Add methods
    // register their windows in it. The model comes last, when the controls it will ask for by id
    // are all there.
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

// Pages are made without WS_VISIBLE and appear through ShowPage. WS_EX_CONTROLPARENT lets the
// dialog manager walk into a page, so Tab and the mnemonics reach the controls inside it.
HWND CMethodWindow::CreatePage(int id) {
    const HWND page = CreateWindowExW(WS_EX_CONTROLPARENT, kPageClass, L"",
                                      WS_CHILD | WS_CLIPCHILDREN | WS_CLIPSIBLINGS, 0, 0, 0, 0,
                                      window, reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)),
                                      GetModuleHandleW(nullptr), nullptr);
    controls->AddControl(id, page);
    return page;
}

// Creates a control with no size, since LayOut gives it its place, and registers it under its id.
// Creation order is also Tab order, so the sequence of the calls on a page is part of its
// behaviour.
HWND CMethodWindow::AddControl(HWND page, int id, const wchar_t* kind, DWORD style,
                               DWORD extendedStyle) {
    const HWND control = CreateWindowExW(
        extendedStyle, kind, L"", WS_CHILD | WS_VISIBLE | style, 0, 0, 0, 0, page,
        reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), GetModuleHandleW(nullptr), nullptr);
    controls->AddControl(id, control);
    return control;
}

// The text keeps its ampersand mnemonics. A mnemonic moves the focus on to the next Tab stop, so a
// label has to be created directly before the control it names.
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
    // The arrows' position stays at 0, in the middle of this range, because OnNotify refuses each
    // change; there is room to step in both directions. A minimum below the maximum makes the up
    // arrow's delta positive.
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

// The caller's style is added to the common ones: LVS_SINGLESEL for the ramps, LVS_OWNERDATA for
// the figures, whose list stores no text and asks for it through LVN_GETDISPINFOW.
HWND CMethodWindow::AddList(HWND page, int id, DWORD style) {
    const HWND list =
        AddControl(page, id, WC_LISTVIEWW, WS_TABSTOP | LVS_REPORT | LVS_SHOWSELALWAYS | style,
                   WS_EX_CLIENTEDGE);
    SendMessageW(list, LVM_SETEXTENDEDLISTVIEWSTYLE, 0,
                 LVS_EX_FULLROWSELECT | LVS_EX_GRIDLINES | LVS_EX_DOUBLEBUFFER);
    return list;
}

// Both pages use this with their own set of ids, so a control added here shows up on both and
// needs an id in each set.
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
    // The callback holds this object's pointer, so the editor must not outlive the window object;
    // the destructor drops it first.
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
    // A subclass is identified by its procedure and id together: the destructor's
    // RemoveWindowSubclass must name the same procedure and the same id 0.
    SetWindowSubclass(controls->Control(kWarningsText), WarningsProc, 0,
                      reinterpret_cast<DWORD_PTR>(this));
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

// An id that is neither chromatogram gets the program's plot, unknown ids included. The reference
// is into the view's content, and the views exist only after Create.
const PlotContent& CMethodWindow::ShownPlot(int plotId) const {
    if (plotId == kOriginalChromatogramPlot) return originalChromatogram->Content();
    if (plotId == kTranslatedChromatogramPlot) return translatedChromatogram->Content();
    return plot->Content();
}

// EnumChildWindows visits all descendants, so the controls on both pages are reached as well as
// the pages. The plots and the cell editor are told separately. It needs the views and the editor
// to exist, so it can run only after CreateControls.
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

// Places the tab control inside the margin, then asks it for the area left under its tabs. With a
// client area of 1000 by 600 and a margin of 10, the tab control gets 980 by 580 and the rectangle
// starts out as 10, 10, 990, 590 before TCM_ADJUSTRECT shrinks it.
void CMethodWindow::LayOut() {
    if (controls == nullptr) return;
    RECT client;
    GetClientRect(window, &client);
    const int margin = MulDiv(MethodPageLayout::kMarginPx, static_cast<int>(dpi), 96);
    MoveWindow(tabs, margin, margin, client.right - 2 * margin, client.bottom - 2 * margin, TRUE);
    RECT page{margin, margin, client.right - margin, client.bottom - margin};
    SendMessageW(tabs, TCM_ADJUSTRECT, FALSE, reinterpret_cast<LPARAM>(&page));
    // The pages are children of the window and not of the tab control, so the adjusted rectangle
    // is already in the right coordinates. The hidden page is placed too, which is why ShowPage
    // needs no layout.
    for (const HWND shown : {programPage, translationPage}) {
        MoveWindow(shown, page.left, page.top, page.right - page.left, page.bottom - page.top,
                   TRUE);
    }
    const RECT inside{0, 0, page.right - page.left, page.bottom - page.top};
    const MethodPageLayout pages(*controls, dpi, static_cast<HFONT>(font.Get()));
    pages.LayOutProgramPage(inside);
    pages.LayOutTranslationPage(inside);
}

// For the message loop, ahead of TranslateMessage: true means that the message is dealt with and
// must not be dispatched again. Messages for other windows, or while this one is hidden, are left
// alone. The shortcuts are tested before IsDialogMessageW, which would otherwise take the Tab key
// for itself.
bool CMethodWindow::PreTranslateMessage(MSG& message) {
    if (window == nullptr || !IsWindowVisible(window)) return false;
    if (message.hwnd != window && !IsChild(window, message.hwnd)) return false;
    if (message.message == WM_KEYDOWN && message.wParam == VK_TAB && GetKeyState(VK_CONTROL) < 0) {
        const auto current = static_cast<int>(SendMessageW(tabs, TCM_GETCURSEL, 0, 0));
        const int next = current == kProgramIndex ? kTranslationIndex : kProgramIndex;
        // TCM_SETCURSEL sends no TCN_SELCHANGE, so the page has to be switched here by hand.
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
        // In this form the target is a direction and not a handle: zero moves to the next Tab
        // stop, anything else to the previous one.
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

// New warnings may need more lines, or fewer: the page is laid out again when they do.
LRESULT CALLBACK CMethodWindow::WarningsProc(HWND warnings, UINT message, WPARAM wParam,
                                             LPARAM lParam, UINT_PTR /*id*/, DWORD_PTR self) {
    // The default handling comes first so that the new text is already in the control when its
    // height is measured.
    const LRESULT result = DefSubclassProc(warnings, message, wParam, lParam);
    if (message == WM_SETTEXT) reinterpret_cast<CMethodWindow*>(self)->OnWarningsText();
    return result;
}

void CMethodWindow::OnWarningsText() {
    if (controls == nullptr) return;
    const HWND warnings = controls->Control(kWarningsText);
    RECT shown;
    GetClientRect(warnings, &shown);
    const MethodPageLayout pages(*controls, dpi, static_cast<HFONT>(font.Get()));
    // A client rectangle starts at 0, 0, so right is the width and bottom the height. If the text
    // needs 48 pixels at this width and has 32, the page is laid out again; if it needs 32,
    // nothing moves.
    if (pages.WarningsHeight(shown.right) != shown.bottom) LayOut();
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
            // Never more than the screen has: at 200 % the scaled least is wider than 1280 px.
            const SIZE least = FittedTo({MulDiv(kSmallestWidthPx, static_cast<int>(dpi), 96),
                                         MulDiv(kSmallestHeightPx, static_cast<int>(dpi), 96)},
                                        WorkAreaNear(window));
            limits.ptMinTrackSize = {least.cx, least.cy};
            return 0;
        }
        case WM_NEXTDLGCTL:
            OnNextControl(wParam, lParam);
            return 0;
        case WM_DPICHANGED:
            OnDpiChanged(HIWORD(wParam), *reinterpret_cast<const RECT*>(lParam));
            return 0;
        case WM_CLOSE:
            // The default handling would destroy the window. Hiding it keeps the method and the
            // controls as they are for the next Raise.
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
    // Setting a control's text from the program raises EN_CHANGE just as typing does. Without the
    // IsWriting test the model would take its own output for the user's input.
    if (model == nullptr || controls->IsWriting()) return;
    switch (code) {
        case EN_CHANGE:
            if (controls->TakeTypedNumber(id)) model->OnNumberChanged(id);
            break;
        case CBN_DROPDOWN:
            // The program may have changed the selection since the user last did, so the choice is
            // recorded afresh at opening, as the one OnChoiceClosed compares with.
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

// header and lParam are the same address: the header tells which notification it is, and lParam is
// then cast to the larger structure that this notification carries.
LRESULT CMethodWindow::OnNotify(const NMHDR& header, LPARAM lParam) {
    if (model == nullptr) return 0;
    const int id = static_cast<int>(header.idFrom);
    switch (header.code) {
        case UDN_DELTAPOS: {
            const auto& step = *reinterpret_cast<const NMUPDOWN*>(lParam);
            // The arrows were created without an id of their own, so idFrom cannot tell which box
            // they step. The edit is found as their buddy, and its id is the box's.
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

// Copies one cell into the buffer the list supplies, cut to fit with its terminator: a buffer of
// 10 takes at most 9 characters. The size test comes first because a size of 0 would turn into a
// huge length once 1 is taken off and the result made unsigned.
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
        // Item -1 applies the state to all rows in one message. The mask covers selection alone,
        // so the focused row stays where it is.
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
    // The model is told only that the ramps changed, not which cell, so the new text must be in
    // the table before the call.
    controls->SetCellText(kRampTable, row, column, text);
    model->OnRampEdited();
}

// The keys go on to the page shown: a control of the page that went keeps no focus.
void CMethodWindow::ShowPage(int index) {
    const HWND shown = index == kProgramIndex ? programPage : translationPage;
    ShowWindow(programPage, index == kProgramIndex ? SW_SHOW : SW_HIDE);
    ShowWindow(translationPage, index == kTranslationIndex ? SW_SHOW : SW_HIDE);
    const HWND focus = GetFocus();
    // IsWindowVisible also looks at the parents, so a control on the page just hidden counts as
    // invisible even though its own style has not changed. Focus on the tab control, or in another
    // window, is not touched.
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
    // The controls keep the font handle they were last given, so the new one has to be handed out
    // here, before the layout that uses it for measuring.
    ApplyFont();
    SetWindowPos(window, nullptr, suggested.left, suggested.top, suggested.right - suggested.left,
                 suggested.bottom - suggested.top, SWP_NOZORDER | SWP_NOACTIVATE);
    // Needed even when the suggested rectangle has the old size: no WM_SIZE arrives then, but the
    // margins and text heights have changed with the DPI.
    LayOut();
}

// Colours the refusals and the warnings by control id and leaves other statics their default text
// colour. The transparent mode lets the returned face-colour brush show behind the letters; the
// brush belongs to the system and is not freed.
LRESULT CMethodWindow::OnStaticColour(HDC device, HWND control) const {
    const int id = GetDlgCtrlID(control);
    SetBkMode(device, TRANSPARENT);
    if (id == kStatusText || id == kTranslationWarningText) SetTextColor(device, kRefusalColour);
    if (id == kWarningsText) SetTextColor(device, kWarningColour);
    return reinterpret_cast<LRESULT>(GetSysColorBrush(COLOR_BTNFACE));
}

}  // namespace ostrel::win32
