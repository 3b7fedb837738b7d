/*
 * Gives a read-only edit the dialog's background and answers attempts to type in it. Key presses
 * are sorted before QLineEdit sees them: on a read-only edit those that would change the text end
 * in a beep and a signal, and the rest take the normal path.
 */
#include "DialogEdit.h"

#include <QApplication>
#include <QKeyEvent>

namespace ostrel {

DialogEdit::DialogEdit(const QString& text, bool readOnly, QWidget* parent)
    : QLineEdit(text, parent) {
    setReadOnly(readOnly);
    if (readOnly) PaintOnFaceColour();
}

void DialogEdit::PaintOnFaceColour() {
    QPalette face = palette();
    // The disabled group is left as it is, so a disabled edit keeps the style's own look.
    for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
        face.setBrush(group, QPalette::Base, face.brush(group, QPalette::Window));
    }
    setPalette(face);
}

bool DialogEdit::WouldEdit(const QKeyEvent& event) {
    // Shortcuts come first: Ctrl+V holds Control and would be ruled out by the printable-text test
    // below.
    if (event.matches(QKeySequence::Paste) || event.matches(QKeySequence::Cut) ||
        event.matches(QKeySequence::Undo) || event.matches(QKeySequence::Redo)) {
        return true;
    }
    if (event.key() == Qt::Key_Backspace || event.key() == Qt::Key_Delete) return true;
    const QString text = event.text();
    return !text.isEmpty() && text.at(0).isPrint() &&
           !(event.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier));
}

void DialogEdit::keyPressEvent(QKeyEvent* event) {
    if (isReadOnly() && WouldEdit(*event)) {
        QApplication::beep();
        emit typingRefused();
        event->accept();
        return;
    }
    QLineEdit::keyPressEvent(event);
}

}  // namespace ostrel
