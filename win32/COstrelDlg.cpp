/*
 * Runs the calculator as a modeless dialog under its own message loop, which offers each message
 * to the shortcut keys and the oven program window before the dialog's own navigation.
 * Notifications from the controls pass through the message map to the controller, which works on
 * the column state held here. The oven program window is built from that same state and reads it
 * again on request. WM_INITDIALOG has to create the controls and the controller before the
 * handlers can use them. Closing only sets a flag; the loop sees it and destroys the window.
 */
#include "COstrelDlg.h"

#include "BandDrawing.h"
#include "VersionResource.h"
#include "WideText.h"
#include "WindowPlacement.h"
#include "calculator/MessageMap.h"
#include "flow/CarrierGasTable.h"
#include "ids/MethodWindowIds.h"
#include "ids/ResourceIds.h"
#include "method_model/MethodWindowStart.h"

namespace ostrel::win32 {

namespace {

constexpr std::uint16_t kEnglish = 1033;
constexpr std::uint16_t kRussian = 1049;
// Windows uses the low four bits of a WM_SYSCOMMAND id itself, so they are cleared before
// comparing: 0x0012 & 0xFFF0 gives 0x0010, still the About command.
constexpr WPARAM kCommandMask = 0xFFF0;

// lParam of WM_INITDIALOG: the version line, empty to keep the template's.
INT_PTR CALLBACK AboutProc(HWND about, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_INITDIALOG) {
        const auto& versionLine = *reinterpret_cast<const std::wstring*>(lParam);
        if (!versionLine.empty())
            SetDlgItemTextW(about, ids::kAboutVersionText, versionLine.c_str());
        // The template has no position of its own: Windows would put it at the owner's corner.
        CentreOverOwner(about);
        return TRUE;
    }
    if (message == WM_COMMAND && (LOWORD(wParam) == IDOK || LOWORD(wParam) == IDCANCEL)) {
        EndDialog(about, LOWORD(wParam));
        return TRUE;
    }
    return FALSE;
}

}  // namespace

// LR_SHARED leaves the icon's lifetime to the system, so the destructor has no icon to free.
COstrelDlg::COstrelDlg(HINSTANCE resources, LanguageChooser& languages)
    : resources(resources),
      languages(languages),
      icon(static_cast<HICON>(LoadImageW(resources, MAKEINTRESOURCEW(ids::kAppIcon), IMAGE_ICON, 0,
                                         0, LR_DEFAULTSIZE | LR_SHARED))) {}

// Has work only after Create without a run, since DoModal clears the handle itself. The members
// still exist here, so messages sent during the destruction find a whole object.
COstrelDlg::~COstrelDlg() {
    if (window != nullptr) DestroyWindow(window);
}

bool COstrelDlg::Create() {
    window = CreateDialogParamW(resources, MAKEINTRESOURCEW(ids::kMainDialog), nullptr, DialogProc,
                                reinterpret_cast<LPARAM>(this));
    return window != nullptr;
}

INT_PTR COstrelDlg::DoModal(const std::string& methodPath) {
    if (!Create()) return -1;
    if (!methodPath.empty()) OpenMethodFile(methodPath);
    MSG message;
    // GetMessageW returns 0 for WM_QUIT and -1 on failure, and both leave the loop. The null
    // window filter lets the oven program window's messages through as well, as it has no loop of
    // its own here.
    while (!ended && GetMessageW(&message, nullptr, 0, 0) > 0) {
        // The order matters for Escape: the oven program window gets its turn before the key is
        // swallowed for the calculator.
        if (TranslateWindowKeys(message) || PreTranslateMessage(message) ||
            IsDialogMessageW(window, &message)) {
            continue;
        }
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
    DestroyWindow(window);
    // Cleared so that the destructor does not destroy the same window twice.
    window = nullptr;
    return IDCANCEL;
}

// IsDialogMessageW would turn Escape into IDCANCEL and so close the calculator. While the gas list
// is down the key is let through, for the list to close on. Needs controls, so it may be called
// only after Create has succeeded.
bool COstrelDlg::PreTranslateMessage(const MSG& message) const {
    return message.message == WM_KEYDOWN && message.wParam == VK_ESCAPE &&
           !controls->IsComboDroppedDown(ids::kCarrierGasCombo);
}

bool COstrelDlg::TranslateWindowKeys(MSG& message) {
    // A negative GetKeyState means the key is down. The shortcut is taken only from the calculator
    // and its children; keys typed elsewhere go on to the oven program window below.
    if (message.message == WM_KEYDOWN && message.wParam == 'M' && GetKeyState(VK_CONTROL) < 0 &&
        (message.hwnd == window || IsChild(window, message.hwnd))) {
        OpenMethodWindow();
        return true;
    }
    return methodWindow != nullptr && methodWindow->PreTranslateMessage(message);
}

void COstrelDlg::OpenMethodWindow() {
    if (methodWindow == nullptr) {
        // The lambda reads state at each call, so a later request gets the figures of that moment,
        // not those of the opening. It and methodFiles are used by address: methodWindow is
        // declared after both state and methodFiles, and is therefore destroyed first.
        auto opened = std::make_unique<CMethodWindow>(
            resources, MethodStartOf(state), [this] { return MethodStartOf(state); }, &methodFiles);
        // The member is set only after success, so a failed attempt leaves it null and the next
        // one starts afresh.
        if (!opened->Create(window)) return;
        methodWindow = std::move(opened);
    }
    methodWindow->Raise();
}

void COstrelDlg::OpenMethodFile(const std::string& path) {
    OpenMethodWindow();
    if (methodWindow != nullptr) methodWindow->OpenMethodFile(path);
}

INT_PTR CALLBACK COstrelDlg::DialogProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_INITDIALOG) {
        auto* dialog = reinterpret_cast<COstrelDlg*>(lParam);
        SetWindowLongPtrW(window, DWLP_USER, lParam);
        // Set here because the handlers below need the handle while CreateDialogParamW has not yet
        // returned it.
        dialog->window = window;
        return dialog->HandleMessage(message, wParam, lParam);
    }
    // Messages such as WM_SETFONT arrive before WM_INITDIALOG, when no object is stored yet; FALSE
    // leaves them to the default processing.
    auto* dialog = reinterpret_cast<COstrelDlg*>(GetWindowLongPtrW(window, DWLP_USER));
    return dialog == nullptr ? FALSE : dialog->HandleMessage(message, wParam, lParam);
}

INT_PTR COstrelDlg::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_INITDIALOG:
            return OnInitDialog();
        case WM_COMMAND:
            OnCommand(wParam);
            return TRUE;
        case WM_NOTIFY:
            // A dialog procedure's own return value only says that the message was handled. The
            // answer for the control, such as the custom draw result, has to go through
            // DWLP_MSGRESULT.
            SetWindowLongPtrW(window, DWLP_MSGRESULT,
                              OnNotify(*reinterpret_cast<const NMHDR*>(lParam), lParam));
            return TRUE;
        case WM_HSCROLL:
            OnHScroll(reinterpret_cast<HWND>(lParam));
            return TRUE;
        case WM_SYSCOMMAND:
            return OnSysCommand(wParam);
        case WM_PAINT:
            return OnPaint();
        case WM_QUERYDRAGICON:
            return reinterpret_cast<INT_PTR>(OnQueryDragIcon());
        default:
            return FALSE;
    }
}

BOOL COstrelDlg::OnInitDialog() {
    // The controller keeps working through these controls, and the menu, caption and button steps
    // load their strings from them, so they are made first.
    controls = std::make_unique<Win32Controls>(window, resources);
    controller = std::make_unique<CalculatorController>(state, *controls);
    AddMethodItem();
    AddAboutItem();
    SendMessageW(window, WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(icon));
    SendMessageW(window, WM_SETICON, ICON_SMALL, reinterpret_cast<LPARAM>(icon));
    SetCaptionVersion();
    LabelLanguageButton();
    controller->SetStartSliderRanges();
    controller->StartUp();
    CenterOnScreen();
    return TRUE;  // focus to the first enabled tab stop, the length slider
}

void COstrelDlg::AddAboutItem() {
    const HMENU systemMenu = GetSystemMenu(window, FALSE);
    if (systemMenu == nullptr) return;
    const std::string label = controls->LoadString(ids::kAboutMenuString);
    if (label.empty()) return;
    AppendMenuW(systemMenu, MF_SEPARATOR, 0, nullptr);
    // Custom ids in the system menu need their low four bits clear and must stay below 0xF000,
    // where the system's own commands begin; 0x0010 and 0x0020 meet both.
    AppendMenuW(systemMenu, MF_STRING, kAboutCommand, ToWide(label).c_str());
}

void COstrelDlg::AddMethodItem() {
    const HMENU systemMenu = GetSystemMenu(window, FALSE);
    const std::string label = controls->LoadString(method_ids::kMenuItem);
    if (systemMenu == nullptr || label.empty()) return;
    AppendMenuW(systemMenu, MF_SEPARATOR, 0, nullptr);
    AppendMenuW(systemMenu, MF_STRING, kMethodCommand, ToWide(label).c_str());
}

void COstrelDlg::SetCaptionVersion() {
    const std::string version = ProductVersionText();
    if (version.empty()) return;
    // The extra character is for the terminating null, which the reported length leaves out. A
    // caption of 6 characters gets a buffer of 7; GetWindowTextW returns 6 and the resize drops
    // the null, which would otherwise cut the caption off before the version.
    std::wstring caption(static_cast<std::size_t>(GetWindowTextLengthW(window)) + 1, L'\0');
    caption.resize(static_cast<std::size_t>(
        GetWindowTextW(window, caption.data(), static_cast<int>(caption.size()))));
    SetWindowTextW(window, (caption + L"  " + ToWide(version)).c_str());
}

// The format comes from the resources, possibly a language module: only its first "%s" is
// replaced, nothing in it is a printf format.
std::string COstrelDlg::AboutVersionLine() const {
    const std::string version = ProductVersionText();
    std::string line = controls->LoadString(ids::kAboutVersionFormat);
    const std::size_t at = line.find("%s");
    // An empty result tells AboutProc to leave the template's text alone.
    if (version.empty() || at == std::string::npos) return {};
    return line.replace(at, 2, version);
}

// For a language other than these two the button keeps the text of its template.
void COstrelDlg::LabelLanguageButton() {
    const std::uint16_t language = languages.CurrentLanguage();
    if (language == kEnglish) {
        controls->SetControlText(ids::kLanguageButton,
                                 controls->LoadString(ids::kEnglishButtonString));
    } else if (language == kRussian) {
        controls->SetControlText(ids::kLanguageButton,
                                 controls->LoadString(ids::kRussianButtonString));
    }
}

void COstrelDlg::CenterOnScreen() {
    RECT frame;
    GetWindowRect(window, &frame);
    RECT work;
    SystemParametersInfoW(SPI_GETWORKAREA, 0, &work, 0);
    const int width = frame.right - frame.left;
    const int height = frame.bottom - frame.top;
    // Centres in the primary monitor's area free of the taskbar, whose left and top need not be 0.
    // For an area 1920 by 1040 at the origin and a window 600 by 400, the corner lands at 660,
    // 320. SWP_NOSIZE makes the two zeros ignored.
    SetWindowPos(window, nullptr, work.left + (work.right - work.left - width) / 2,
                 work.top + (work.bottom - work.top - height) / 2, 0, 0,
                 SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void COstrelDlg::OnCommand(WPARAM wParam) {
    const int id = LOWORD(wParam);
    const UINT code = HIWORD(wParam);
    // Handled ahead of the checks below, so closing works even while the controls are being
    // written.
    if (id == IDCANCEL) {
        OnCancel();
        return;
    }
    // Enter arrives as IDOK and is dropped. Setting an edit's text sends EN_CHANGE at once, so
    // notifications during a write are not treated as the user's input.
    if (id == IDOK || controls == nullptr || controls->IsWriting()) return;
    switch (code) {
        case EN_CHANGE:
            DispatchNotification(*controller, Notification::EditChanged, id);
            break;
        case BN_CLICKED:
            if (id == ids::kLanguageButton) {
                languages.OnLanguageButton(window);
            } else {
                DispatchNotification(*controller, Notification::ButtonClicked, id);
            }
            break;
        case CBN_SELCHANGE:
            DispatchNotification(*controller, Notification::ComboSelectionChanged, id);
            break;
        // A cancelled list can send both codes. Once state agrees with the list again, the second
        // call finds equal names and does nothing.
        case CBN_SELENDCANCEL:
        case CBN_CLOSEUP:
            if (id == ids::kCarrierGasCombo) OnGasListClosed();
            break;
        default:
            break;
    }
}

// The open list shows each highlighted gas at once (CBN_SELCHANGE), and a cancelled list may
// put its old gas back without a word: the figures then still belong to the highlighted one.
void COstrelDlg::OnGasListClosed() {
    const int shown = controls->GetComboSelection(ids::kCarrierGasCombo);
    // The index is checked before it is used to look up an entry, as a combo with no selection
    // reports none.
    if (!CarrierGasTable::Contains(shown)) return;
    if (CarrierGasTable::Entry(shown).nameId == state.carrierGas.nameId) return;
    DispatchNotification(*controller, Notification::ComboSelectionChanged, ids::kCarrierGasCombo);
}

LRESULT COstrelDlg::OnNotify(const NMHDR& header, LPARAM lParam) {
    const int id = static_cast<int>(header.idFrom);
    if (header.code == UDN_DELTAPOS) {
        const auto& step = *reinterpret_cast<const NMUPDOWN*>(lParam);
        DispatchNotification(*controller, Notification::SpinStep, id, step.iDelta);
        return 0;  // the step is allowed
    }
    if (header.code == NM_CUSTOMDRAW && id == ids::kAverageVelocitySlider) {
        return DrawSliderBand(*reinterpret_cast<NMCUSTOMDRAW*>(lParam));
    }
    return 0;
}

void COstrelDlg::OnHScroll(HWND sender) {
    // The window's own scroll bar would send no handle, which is passed on as id 0.
    const int id = sender == nullptr ? 0 : GetDlgCtrlID(sender);
    DispatchNotification(*controller, Notification::HorizontalScroll, id, id);
}

bool COstrelDlg::OnSysCommand(WPARAM commandId) {
    if ((commandId & kCommandMask) == kMethodCommand) {
        OpenMethodWindow();
        return true;
    }
    // Returning false matters for the rest: Move, Minimise, Close and the like are carried out by
    // the default processing.
    if ((commandId & kCommandMask) != kAboutCommand) return false;  // the default processing
    // AboutProc gets the address of this local; it stays valid because DialogBoxParamW returns
    // only when the box has closed.
    const std::wstring versionLine = ToWide(AboutVersionLine());
    DialogBoxParamW(resources, MAKEINTRESOURCEW(ids::kAboutDialog), window, AboutProc,
                    reinterpret_cast<LPARAM>(&versionLine));
    return true;
}

bool COstrelDlg::OnPaint() {
    // Returns before BeginPaint, so the area to repaint is still marked for the default painting.
    if (!IsIconic(window)) return false;  // the default dialog painting
    PAINTSTRUCT paint;
    const HDC device = BeginPaint(window, &paint);
    SendMessageW(window, WM_ICONERASEBKGND, reinterpret_cast<WPARAM>(device), 0);
    const int cx = GetSystemMetrics(SM_CXICON);
    const int cy = GetSystemMetrics(SM_CYICON);
    RECT client;
    GetClientRect(window, &client);
    // The added 1 rounds an odd margin up: a client 37 wide with a 32 wide icon gives (37 - 32 +
    // 1) / 2 = 3.
    const int x = (client.right - client.left - cx + 1) / 2;
    const int y = (client.bottom - client.top - cy + 1) / 2;
    DrawIcon(device, x, y, icon);
    EndPaint(window, &paint);
    return true;
}

// The close button, the system menu's Close and Alt+F4 come here as IDCANCEL.
void COstrelDlg::OnCancel() {
    // Edits are settled first, and a refusal leaves both windows open with the run going on.
    if (methodWindow != nullptr && !methodWindow->SettleEditsBeforeQuitting()) return;
    ended = true;
}

}  // namespace ostrel::win32
