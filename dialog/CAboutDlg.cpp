/*
 * Builds the About box from a dialog template in the resources, then puts the version into its
 * text and connects its closing buttons. The constructor does all of this, and DoModal runs the
 * box only if it got to the end. Controls are found by id in the built template, and one that is
 * absent or of another type is passed over.
 */
#include "CAboutDlg.h"

#include <QAbstractButton>
#include <QLabel>

#include "TemplateBuilder.h"
#include "ids/ResourceIds.h"
#include "resources/ResourceDocument.h"

namespace ostrel {

namespace {

constexpr int kOkButton = 1;
constexpr int kCancelButton = 2;

// The format comes from the resources, possibly a language module: only its first "%s" is
// replaced, nothing in it is a printf format. Empty when there is no version or no format.
QString VersionLine(const ResourceDocument& resources, const QString& productVersion) {
    const QString format = resources.String(ids::kAboutVersionFormat);
    const qsizetype at = format.indexOf(QStringLiteral("%s"));
    if (productVersion.isEmpty() || at < 0) return {};
    return QString(format).replace(at, 2, productVersion);
}

}  // namespace

CAboutDlg::CAboutDlg(const ResourceDocument& resources, const QString& productVersion,
                     QWidget* parent)
    : QDialog(parent) {
    const std::optional<DialogTemplate> dialogTemplate = resources.Dialog(ids::kAboutDialog);
    // Leaves built false, which DoModal turns into -1.
    if (!dialogTemplate) return;
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    const BuiltTemplate controls = BuildTemplate(*this, *dialogTemplate, resources);
    ShowVersion(controls, VersionLine(resources, productVersion));
    CloseOnClick(controls, kOkButton, &QDialog::accept);
    CloseOnClick(controls, kCancelButton, &QDialog::reject);
    setWindowIcon(resources.Icon(ids::kAppIcon));
    built = true;
}

void CAboutDlg::ShowVersion(const BuiltTemplate& controls, const QString& versionLine) {
    const auto found = controls.controls.find(ids::kAboutVersionText);
    if (versionLine.isEmpty() || found == controls.controls.end()) return;
    // The cast gives null for a control that isn't a label, and its text then stays as built.
    if (auto* label = qobject_cast<QLabel*>(found->second)) label->setText(versionLine);
}

void CAboutDlg::CloseOnClick(const BuiltTemplate& controls, int buttonId,
                             void (QDialog::*close)()) {
    const auto found = controls.controls.find(buttonId);
    if (found == controls.controls.end()) return;
    if (auto* button = qobject_cast<QAbstractButton*>(found->second)) {
        // accept makes exec return 1 and reject makes it return 0.
        connect(button, &QAbstractButton::clicked, this, close);
    }
}

int CAboutDlg::DoModal() {
    // -1 differs from both of exec's usual results, so a caller can tell a missing template from a
    // closed box.
    return built ? exec() : -1;
}

}  // namespace ostrel
