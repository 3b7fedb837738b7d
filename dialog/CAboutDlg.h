#pragma once

#include <QDialog>

namespace ostrel {

class ResourceDocument;
struct BuiltTemplate;

// The About box, built from template 100 of the current resources. OK (id 1) and Escape close
// it; it has no handlers of its own.
class CAboutDlg : public QDialog {
    Q_OBJECT

public:
    explicit CAboutDlg(const ResourceDocument& resources, QWidget* parent = nullptr);

    // The modal run; -1 at once when the resources lack template 100.
    int DoModal();

private:
    void CloseOnClick(const BuiltTemplate& controls, int buttonId, void (QDialog::*close)());

    bool built = false;
};

}  // namespace ostrel
