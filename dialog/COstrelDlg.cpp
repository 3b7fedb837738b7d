/*
 * Builds the calculator window from a dialog template and runs it in a local event loop. The
 * constructor creates the widgets, binds them to the controller, then sets up menu, caption and
 * focus; the order matters because the later steps work on widgets the template build made. The
 * controller works on the shared state, which the method window reads through a callback. Closing
 * goes through reject(), which may refuse and otherwise ends the loop in DoModal().
 */
#include "COstrelDlg.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QEventLoop>
#include <QKeyEvent>
#include <QMenu>
#include <QShortcut>

#include "CAboutDlg.h"
#include "LanguageChooser.h"
#include "MessageMapBinding.h"
#include "ids/MethodWindowIds.h"
#include "ids/ResourceIds.h"
#include "language/LanguageManager.h"
#include "method_window/CMethodWindow.h"

namespace ostrel {

namespace {

constexpr int kCommandMask = 0xFFF0;

}  // namespace

COstrelDlg::COstrelDlg(const ResourceDocument& currentResources,
                       const VersionRecord& executableVersion, LanguageChooser& languages,
                       MethodFileMemory* methodFiles, QWidget* parent)
    : QDialog(parent),
      resources(currentResources),
      executableVersion(executableVersion),
      languages(languages),
      controls(built.controls, resources),
      controller(state, controls),
      methodFiles(methodFiles) {
    const std::optional<DialogTemplate> dialogTemplate = resources.Dialog(ids::kMainDialog);
    // hasTemplate stays false here, which makes DoModal() return -1 without showing anything.
    if (!dialogTemplate) return;
    hasTemplate = true;
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    built = BuildTemplate(*this, *dialogTemplate, resources);
    BindMessageMap(built.controls, controller);
    ConnectLanguageButton();
    OnInitDialog();
}

// Defined here because unique_ptr needs the complete CMethodWindow type to delete it, and the
// header only forward-declares it.
COstrelDlg::~COstrelDlg() = default;

// exec() would make the window application modal and block every other top-level window.
int COstrelDlg::DoModal() {
    if (!hasTemplate) return -1;
    QEventLoop run;
    // finished carries the dialog's result code, which exit() turns into the return value of
    // exec(); a close through reject() thus gives 0.
    connect(this, &QDialog::finished, &run, &QEventLoop::exit);
    show();
    // As a modal run takes the keyboard.
    activateWindow();
    return run.exec();
}

bool COstrelDlg::OnInitDialog() {
    AddAboutItem();
    AddMethodItem();
    setWindowIcon(resources.Icon(ids::kAppIcon));
    SetCaptionVersion();
    LabelLanguageButton();
    controller.SetStartSliderRanges();
    controller.StartUp();
    FocusFirstTabStop();
    return true;
}

void COstrelDlg::AddAboutItem() {
    const QString label = resources.String(ids::kAboutMenuString);
    if (label.isEmpty()) return;
    EnsureWindowMenu()->addAction(label, this, [this] { OnSysCommand(kAboutCommand); });
}

void COstrelDlg::AddMethodItem() {
    const QString label = resources.String(method_ids::kMenuItem);
    if (label.isEmpty()) return;
    QAction* open = EnsureWindowMenu()->addAction(label, this, [this] { OpenMethodWindow(); });
    open->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_M));
    // The action also goes on the dialog itself, so that Ctrl+M works while the menu is closed.
    addAction(open);
}

QMenu* COstrelDlg::EnsureWindowMenu() {
    // Both menu items come through here. Reusing the menu keeps a single Alt+Space shortcut; two
    // with the same keys would be ambiguous and neither would emit activated.
    if (windowMenu) return windowMenu;
    windowMenu = new QMenu(this);
    auto* shortcut = new QShortcut(QKeySequence(Qt::ALT | Qt::Key_Space), this);
    connect(shortcut, &QShortcut::activated, this,
            [this] { windowMenu->popup(mapToGlobal(QPoint(0, 0))); });
    return windowMenu;
}

CMethodWindow* COstrelDlg::OpenMethodWindow() {
    if (!methodWindow) {
        // The callback reads state at each call, not the values of this moment. It stays valid
        // because methodWindow is declared after state and so is destroyed first.
        methodWindow = std::make_unique<CMethodWindow>(
            resources, MethodStartOf(state), this, [this] { return MethodStartOf(state); },
            methodFiles);
    }
    methodWindow->show();
    methodWindow->raise();
    methodWindow->activateWindow();
    return methodWindow.get();
}

// Appends to the title the template set, so it must run once and after BuildTemplate(): a second
// call would add the version again.
void COstrelDlg::SetCaptionVersion() {
    const QString version = ProductVersionText();
    if (!version.isEmpty()) setWindowTitle(windowTitle() + QStringLiteral("  ") + version);
}

QString COstrelDlg::ProductVersionText() const {
    if (!executableVersion.hasProductVersion) return {};
    const auto& [major, minor, build, revision] = executableVersion.productVersion;
    return QStringLiteral("%1.%2.%3.%4").arg(major).arg(minor).arg(build).arg(revision);
}

void COstrelDlg::LabelLanguageButton() {
    const std::uint16_t language = languages.CurrentLanguage();
    if (language == LanguageManager::kEnglish) {
        controls.SetControlText(ids::kLanguageButton,
                                controls.LoadString(ids::kEnglishButtonString));
    } else if (language == LanguageManager::kRussian) {
        controls.SetControlText(ids::kLanguageButton,
                                controls.LoadString(ids::kRussianButtonString));
    }
}

void COstrelDlg::ConnectLanguageButton() {
    const auto found = built.controls.find(ids::kLanguageButton);
    if (found == built.controls.end()) return;
    if (auto* button = qobject_cast<QAbstractButton*>(found->second)) {
        connect(button, &QAbstractButton::clicked, this,
                [this] { languages.OnLanguageButton(this); });
    }
}

// The first enabled control that Tab visits takes the focus, as a dialog gives it.
void COstrelDlg::FocusFirstTabStop() {
    for (QWidget* widget : built.order) {
        // TabFocus is one bit of the policy: StrongFocus contains it and passes, ClickFocus does
        // not.
        if (widget->isEnabled() && (widget->focusPolicy() & Qt::TabFocus)) {
            widget->setFocus(Qt::OtherFocusReason);
            return;
        }
    }
}

void COstrelDlg::OnSysCommand(int commandId) {
    // For example, 0xF063 & 0xFFF0 gives 0xF060, the close command.
    const int command = commandId & kCommandMask;
    if (command == kAboutCommand) {
        CAboutDlg about(resources, ProductVersionText(), this);
        about.DoModal();
    } else if (command == kCloseCommand) {
        reject();
    }
}

void COstrelDlg::reject() {
    // Returning before QDialog::reject() leaves the window open and finished unemitted, so the run
    // goes on.
    if (methodWindow && !methodWindow->SettleEditsBeforeQuitting()) return;
    QDialog::reject();
}

// Enter does nothing (there is no OK action); Escape is swallowed, only closing an open list.
void COstrelDlg::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
        case Qt::Key_Escape:
            CloseGasList();
            event->accept();
            return;
        case Qt::Key_Return:
        case Qt::Key_Enter:
            event->accept();
            return;
        default:
            QDialog::keyPressEvent(event);
    }
}

void COstrelDlg::CloseGasList() {
    if (!controls.IsComboDroppedDown(ids::kCarrierGasCombo)) return;
    if (auto* combo = qobject_cast<QComboBox*>(built.controls.at(ids::kCarrierGasCombo))) {
        combo->hidePopup();
    }
}

void COstrelDlg::contextMenuEvent(QContextMenuEvent* event) {
    if (!windowMenu) {
        QDialog::contextMenuEvent(event);
        return;
    }
    windowMenu->popup(event->globalPos());
}

}  // namespace ostrel
