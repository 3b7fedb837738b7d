#include "CAboutDlg.h"

#include <QAbstractButton>

#include "TemplateBuilder.h"
#include "ids/ResourceIds.h"
#include "resources/ResourceDocument.h"

namespace ostrel {

namespace {

constexpr int kOkButton = 1;
constexpr int kCancelButton = 2;

}  // namespace

CAboutDlg::CAboutDlg(const ResourceDocument& resources, QWidget* parent) : QDialog(parent) {
    const std::optional<DialogTemplate> dialogTemplate = resources.Dialog(ids::kAboutDialog);
    if (!dialogTemplate) return;
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    const BuiltTemplate controls = BuildTemplate(*this, *dialogTemplate, resources);
    CloseOnClick(controls, kOkButton, &QDialog::accept);
    CloseOnClick(controls, kCancelButton, &QDialog::reject);
    setWindowIcon(resources.Icon(ids::kAppIcon));
    built = true;
}

void CAboutDlg::CloseOnClick(const BuiltTemplate& controls, int buttonId,
                             void (QDialog::*close)()) {
    const auto found = controls.controls.find(buttonId);
    if (found == controls.controls.end()) return;
    if (auto* button = qobject_cast<QAbstractButton*>(found->second)) {
        connect(button, &QAbstractButton::clicked, this, close);
    }
}

int CAboutDlg::DoModal() {
    return built ? exec() : -1;
}

}  // namespace ostrel
