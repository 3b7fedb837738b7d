/*
 * Keeps a flag that is set before the list shows and cleared after it has hidden.
 */
#include "DropDownComboBox.h"

namespace ostrel {

DropDownComboBox::DropDownComboBox(QWidget* parent) : QComboBox(parent) {
    setEditable(false);
}

void DropDownComboBox::showPopup() {
    droppedDown = true;
    QComboBox::showPopup();
}

void DropDownComboBox::hidePopup() {
    QComboBox::hidePopup();
    droppedDown = false;
}

}  // namespace ostrel
