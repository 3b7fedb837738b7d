#pragma once

#include <QDialog>
#include <memory>

#include "QtDialogControls.h"
#include "TemplateBuilder.h"
#include "calculator/CalculatorController.h"
#include "calculator/ColumnState.h"
#include "resources/ResourceDocument.h"

class QMenu;

namespace ostrel {

class CMethodWindow;
class LanguageChooser;
class MethodFileMemory;

// The calculator window: template 102 of the current resources with every control bound to the
// calculator's handlers. It owns the calculator's state and a copy of the resources it was
// opened on; the language manager belongs to the application and must outlive it.
//
// Enter does nothing and Escape is swallowed (it only closes an open gas list); the close
// button, the window menu's close, Alt+F4 and the application's quit end the run, once the
// oven program window's unsaved edits are saved or given up. Where the current resources name an
// About item (string 101), a window menu (right click, Alt+Space) offers it.
class COstrelDlg : public QDialog {
    Q_OBJECT

public:
    static constexpr int kAboutCommand = 0x0010;
    static constexpr int kCloseCommand = 0xF060;

    // executableVersion: the version record of the executable's own resources. methodFiles,
    // where the oven program window keeps its last method file; without it none is kept.
    COstrelDlg(const ResourceDocument& currentResources, const VersionRecord& executableVersion,
               LanguageChooser& languages, MethodFileMemory* methodFiles = nullptr,
               QWidget* parent = nullptr);
    ~COstrelDlg() override;

    // The run until the window closes; -1 at once, with no window, when the resources lack
    // template 102. Modeless underneath, so that the oven program window beside it takes input.
    int DoModal();

    // A window-menu command; the low four bits are ignored.
    void OnSysCommand(int commandId);

    // "a.b.c.d" of the executable's product version; empty when it has none.
    QString ProductVersionText() const;

    // The oven program and method translation window (window menu, Ctrl+M): made on the
    // calculator's current values the first time, then the same window, shown and raised with
    // all it had. Closing it only hides it; it goes with the calculator. A window of its own,
    // not the calculator's child, so that either can come in front of the other.
    CMethodWindow* OpenMethodWindow();
    // The window once opened; nullptr before.
    CMethodWindow* MethodWindow() const { return methodWindow.get(); }

    // The window menu with the About item; nullptr when the resources name none.
    QMenu* WindowMenu() const { return windowMenu; }

    // Every close of the window comes here: the run ends unless the user keeps the oven program
    // window's unsaved edits.
    void reject() override;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    bool OnInitDialog();
    void AddAboutItem();
    void AddMethodItem();
    QMenu* EnsureWindowMenu();
    void SetCaptionVersion();
    void LabelLanguageButton();
    void ConnectLanguageButton();
    void FocusFirstTabStop();
    void CloseGasList();

    const ResourceDocument resources;  // a copy: the manager may swap its module meanwhile
    VersionRecord executableVersion;
    LanguageChooser& languages;
    BuiltTemplate built;
    ColumnState state;
    QtDialogControls controls;
    CalculatorController controller;
    QMenu* windowMenu = nullptr;
    MethodFileMemory* methodFiles;
    std::unique_ptr<CMethodWindow> methodWindow;
    bool hasTemplate = false;
};

}  // namespace ostrel
