#pragma once

#include <QRadioButton>

namespace ostrel {

// A radio button of a dialog's group, walked as the dialog manager walks it: only the checked
// button of its group is a Tab stop, so Tab enters the group there; the arrow keys move to the
// previous or next enabled button of the group in template order, wrapping round, and check it
// as a click does.
class DialogRadioButton : public QRadioButton {
    Q_OBJECT

public:
    explicit DialogRadioButton(const QString& text, QWidget* parent = nullptr);

protected:
    void checkStateSet() override;
    void nextCheckState() override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void MakeCheckedButtonTheTabStop();
    void MoveWithinGroup(int step);
};

}  // namespace ostrel
