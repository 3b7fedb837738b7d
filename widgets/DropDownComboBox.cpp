/*
 * Tells whether the list is open from the state of its window.
 */
#include "DropDownComboBox.h"

#include <QAbstractItemView>

namespace ostrel {

DropDownComboBox::DropDownComboBox(QWidget* parent) : QComboBox(parent) {
    setEditable(false);
}

bool DropDownComboBox::IsDroppedDown() const {
    const QAbstractItemView* list = view();
    // A list still inside the combo box's own window does not count, or a visible dialog would
    // read as an open list.
    return list && list->window() != window() && list->window()->isVisible();
}

}  // namespace ostrel
