#pragma once

#include <QString>
#include <map>

#include "NumberBox.h"

class QComboBox;
class QFormLayout;
class QLabel;
class QPushButton;
class QTabWidget;
class QWidget;

namespace ostrel {

// The oven program window's controls by id: what the window model reads and writes, and what
// tests find by objectName (the id in decimal).
using WidgetsById = std::map<int, QWidget*>;

void RegisterControl(WidgetsById& widgets, int id, QWidget* widget);

// A spin box for the method window: '.' decimals whatever the locale, tracking while typing. Its
// decimals and range come from the window model.
NumberBox* NewNumberBox(QWidget* parent);

// A choice as wide as its longest item, however small its page is made: the page scrolls rather
// than cut the choice shown.
QComboBox* NewChoiceBox(QWidget* parent);

// A push button that Enter never clicks: in a dialog the first auto-default button takes every
// Enter typed in a box, and the window's buttons change the program or open a file dialog.
QPushButton* NewButton(QWidget* parent);

// A row of the form: a label for the field, both known by their ids.
QLabel* AddFormRow(QFormLayout* form, WidgetsById& widgets, int labelId, int fieldId,
                   QWidget* field);

// Ctrl+Tab and Ctrl+Shift+Tab anywhere in window switch to the next and the previous tab: left
// to the focused control, a combo box or a table would take them as keys of its own.
void AddTabSwitchKeys(QTabWidget* tabs, QWidget* window);

}  // namespace ostrel
