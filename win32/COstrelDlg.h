#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "CMethodWindow.h"
#include "RegistryMethodFiles.h"
#include "Win32Api.h"
#include "Win32Controls.h"
#include "calculator/CalculatorController.h"
#include "calculator/ColumnState.h"

namespace ostrel::win32 {

// The window's view of the application's language manager, which it does not own.
class LanguageChooser {
public:
    virtual ~LanguageChooser() = default;
    virtual std::uint16_t CurrentLanguage() const = 0;
    // The language button: records the other language for the next start and says so.
    virtual void OnLanguageButton(HWND owner) = 0;
};

// The calculator window on Windows: dialog template 102 of the current resource module, its
// controls' notifications routed to the calculator's handlers through the calculator's message
// map. Enter does nothing and Escape is swallowed unless the gas list is open; the close button,
// the system menu's Close and Alt+F4 end the run, once the oven program window's unsaved edits
// are saved or given up. Where the resources have string 101, the
// system menu offers the About box. The system menu's item and Ctrl+M open the oven program
// window, one for the run, raised when it is open already.
class COstrelDlg {
public:
    static constexpr UINT kAboutCommand = 0x0010;
    static constexpr UINT kMethodCommand = 0x0020;

    // resources: the current resource module, which must outlive the dialog.
    COstrelDlg(HINSTANCE resources, LanguageChooser& languages);
    ~COstrelDlg();
    COstrelDlg(const COstrelDlg&) = delete;
    COstrelDlg& operator=(const COstrelDlg&) = delete;

    // The modal run; -1 at once, with no window, when the resources lack template 102. With a
    // method file (UTF-8), the oven program window opens on it over the shown calculator.
    INT_PTR DoModal(const std::string& methodPath = {});

    // The window without its run: false when the resources lack template 102. Tests drive
    // the window so, and destroying the dialog destroys the window.
    bool Create();

    HWND Window() const { return window; }
    // The user closed the window (close button, system menu, Alt+F4) and kept no edits open.
    bool HasEnded() const { return ended; }

    // Swallows Escape unless the gas list is open; true when the message is swallowed.
    bool PreTranslateMessage(const MSG& message) const;
    // Ctrl+M, and the oven program window's keyboard navigation; true when the message is used.
    bool TranslateWindowKeys(MSG& message);

    // Opens the oven program window from what the calculator shows, or raises it.
    void OpenMethodWindow();
    // Opens the oven program window and the method of a file in it, as its Open button does; a
    // file it refuses is refused with the button's message.
    void OpenMethodFile(const std::string& path);
    // The oven program window; null until first opened.
    CMethodWindow* MethodWindow() const { return methodWindow.get(); }

private:
    static INT_PTR CALLBACK DialogProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    INT_PTR HandleMessage(UINT message, WPARAM wParam, LPARAM lParam);

    BOOL OnInitDialog();
    void AddAboutItem();
    void AddMethodItem();
    void SetCaptionVersion();
    // "Ostrel, version a.b.c.d" in the current language; empty when the version cannot be read.
    std::string AboutVersionLine() const;
    void LabelLanguageButton();
    void CenterOnScreen();
    void OnCommand(WPARAM wParam);
    void OnGasListClosed();
    LRESULT OnNotify(const NMHDR& header, LPARAM lParam);
    void OnHScroll(HWND sender);
    bool OnSysCommand(WPARAM commandId);
    bool OnPaint();
    HICON OnQueryDragIcon() const { return icon; }
    void OnCancel();

    HINSTANCE resources;
    LanguageChooser& languages;
    HICON icon;
    HWND window = nullptr;
    bool ended = false;
    ColumnState state;
    std::unique_ptr<Win32Controls> controls;
    std::unique_ptr<CalculatorController> controller;
    RegistryMethodFiles methodFiles;
    std::unique_ptr<CMethodWindow> methodWindow;
};

}  // namespace ostrel::win32
