/*
 * Builds the window's controls and enters them in an id map that holds plain pointers and owns
 * nothing. BindMethodWindow later walks that map to connect signals, so a control must be
 * registered before that call to be heard.
 */
#include "MethodWidgets.h"

#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QLabel>
#include <QPushButton>
#include <QShortcut>
#include <QTabBar>
#include <QTabWidget>

namespace ostrel {

void RegisterControl(WidgetsById& widgets, int id, QWidget* widget) {
    widget->setObjectName(QString::number(id));
    // A second widget under the same id replaces the first in the map, though both keep the same
    // object name.
    widgets[id] = widget;
}

NumberBox* NewNumberBox(QWidget* parent) {
    auto* box = new NumberBox(parent);
    box->setLocale(QLocale::c());
    box->setKeyboardTracking(true);
    return box;
}

QComboBox* NewChoiceBox(QWidget* parent) {
    auto* box = new QComboBox(parent);
    box->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    box->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Fixed);
    return box;
}

QPushButton* NewButton(QWidget* parent) {
    auto* button = new QPushButton(parent);
    button->setAutoDefault(false);
    return button;
}

QLabel* AddFormRow(QFormLayout* form, WidgetsById& widgets, int labelId, int fieldId,
                   QWidget* field) {
    auto* label = new QLabel(form->parentWidget());
    label->setBuddy(field);
    RegisterControl(widgets, labelId, label);
    RegisterControl(widgets, fieldId, field);
    form->addRow(label, field);
    return label;
}

void AddTabSwitchKeys(QTabWidget* tabs, QWidget* window) {
    for (const auto& [keys, step] :
         {std::pair{QKeySequence::NextChild, 1}, std::pair{QKeySequence::PreviousChild, -1}}) {
        auto* shortcut = new QShortcut(keys, window);
        QObject::connect(shortcut, &QShortcut::activated, tabs, [tabs, step = step] {
            // With no tabs the remainder below would divide by zero.
            if (tabs->count() == 0) return;
            // Adding the count keeps the sum from going negative: with three tabs, stepping back
            // from index 0 gives (0 - 1 + 3) % 3 = 2, the last tab.
            tabs->setCurrentIndex((tabs->currentIndex() + step + tabs->count()) % tabs->count());
            // The focused control may have left with its page.
            if (!tabs->window()->focusWidget() || !tabs->window()->focusWidget()->isVisible()) {
                tabs->tabBar()->setFocus(Qt::TabFocusReason);
            }
        });
    }
}

}  // namespace ostrel
