/*
 * Connects each control's signal to a handler that sends the matching notification, with the
 * control's id, to the controller. The widget's type picks the signal; a widget of another type,
 * or a null one, is left unconnected. The handlers hold a plain pointer, so the controller must
 * outlive the widgets' signals. Binding the same map twice would send every notification twice.
 */
#include "MessageMapBinding.h"

#include <QLineEdit>
#include <QRadioButton>

#include "calculator/MessageMap.h"
#include "widgets/BandSlider.h"
#include "widgets/DropDownComboBox.h"
#include "widgets/HorizontalUpDown.h"

namespace ostrel {

namespace {

void BindControl(int id, QWidget* widget, CalculatorController& controller) {
    CalculatorController* target = &controller;
    if (auto* edit = qobject_cast<QLineEdit*>(widget)) {
        // The widget is also the connection's context, so the connection ends with it. textEdited,
        // unlike textChanged, stays silent on setText.
        QObject::connect(edit, &QLineEdit::textEdited, edit, [target, id] {
            DispatchNotification(*target, Notification::EditChanged, id);
        });
    } else if (auto* slider = qobject_cast<BandSlider*>(widget)) {
        QObject::connect(slider, &BandSlider::userScrolled, slider, [target, id] {
            DispatchNotification(*target, Notification::HorizontalScroll, id, id);
        });
    } else if (auto* upDown = qobject_cast<HorizontalUpDown*>(widget)) {
        // A horizontal up-down also scrolls its parent after each step.
        QObject::connect(upDown, &HorizontalUpDown::stepped, upDown, [target, id](int delta) {
            // The step goes first, so the scroll notification that follows finds it already
            // handled.
            DispatchNotification(*target, Notification::SpinStep, id, delta);
            DispatchNotification(*target, Notification::HorizontalScroll, id, id);
        });
    } else if (auto* radio = qobject_cast<QRadioButton*>(widget)) {
        // clicked is not raised by setChecked, so checking a radio from the program sends nothing.
        QObject::connect(radio, &QAbstractButton::clicked, radio, [target, id] {
            DispatchNotification(*target, Notification::ButtonClicked, id);
        });
    } else if (auto* combo = qobject_cast<DropDownComboBox*>(widget)) {
        // Program writes block the combo's signals, so a change seen here is the user's.
        QObject::connect(combo, &QComboBox::currentIndexChanged, combo, [target, id] {
            DispatchNotification(*target, Notification::ComboSelectionChanged, id);
        });
    }
}

}  // namespace

void BindMessageMap(const std::map<int, QWidget*>& controls, CalculatorController& controller) {
    for (const auto& [id, widget] : controls) BindControl(id, widget, controller);
}

}  // namespace ostrel
