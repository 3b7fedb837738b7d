#pragma once

#include <QDialog>

namespace ostrel {

class ResourceDocument;
struct BuiltTemplate;

// The About box, built from template 100 of the current resources, its version line naming
// productVersion (the template's line stays when that is empty). OK (id 1) and Escape close it;
// it has no handlers of its own.
class CAboutDlg : public QDialog {
    Q_OBJECT

public:
    CAboutDlg(const ResourceDocument& resources, const QString& productVersion,
              QWidget* parent = nullptr);

    // The modal run; -1 at once when the resources lack template 100.
    int DoModal();

private:
    void ShowVersion(const BuiltTemplate& controls, const QString& versionLine);
    void CloseOnClick(const BuiltTemplate& controls, int buttonId, void (QDialog::*close)());

    bool built = false;
};

}  // namespace ostrel
