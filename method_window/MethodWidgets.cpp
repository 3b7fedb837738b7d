#include "MethodWidgets.h"

#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QLabel>
#include <QPushButton>

namespace ostrel {

void RegisterControl(WidgetsById& widgets, int id, QWidget* widget) {
    widget->setObjectName(QString::number(id));
    widgets[id] = widget;
}

QDoubleSpinBox* NewNumberBox(QWidget* parent) {
    auto* box = new QDoubleSpinBox(parent);
    box->setLocale(QLocale::c());
    box->setKeyboardTracking(true);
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

}  // namespace ostrel
