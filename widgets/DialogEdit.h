#pragma once

#include <QLineEdit>

namespace ostrel {

// A single-line edit as a dialog draws it. A read-only one sits on the dialog's face colour
// instead of the input colour, and a key that would change its text beeps and raises
// typingRefused instead of being swallowed silently; selecting and copying still work.
class DialogEdit : public QLineEdit {
    Q_OBJECT

public:
    DialogEdit(const QString& text, bool readOnly, QWidget* parent = nullptr);

signals:
    void typingRefused();

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void PaintOnFaceColour();
    static bool WouldEdit(const QKeyEvent& event);
};

}  // namespace ostrel
