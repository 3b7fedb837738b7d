/*
 * Builds one column's form as six label-and-field rows, in the order of the calls. AddFormRow puts
 * each label and field into the shared id map, so the editor keeps only the form.
 */
#include "ColumnEditor.h"

#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFormLayout>

namespace ostrel {

ColumnEditor::ColumnEditor(const method_ids::ColumnEditorIds& ids, WidgetsById& widgets,
                           QWidget* parent)
    : QWidget(parent), form(new QFormLayout(this)) {
    // The form must already be installed on this widget, since AddFormRow takes the label's parent
    // from it.
    AddFormRow(form, widgets, ids.gasLabel, ids.gasCombo, NewChoiceBox(this));
    AddFormRow(form, widgets, ids.lengthLabel, ids.lengthBox, NewNumberBox(this));
    AddFormRow(form, widgets, ids.diameterLabel, ids.diameterBox, NewNumberBox(this));
    AddFormRow(form, widgets, ids.filmLabel, ids.filmBox, NewNumberBox(this));
    AddFormRow(form, widgets, ids.outletLabel, ids.outletCombo, NewChoiceBox(this));
    AddFormRow(form, widgets, ids.outletPressureLabel, ids.outletPressureBox, NewNumberBox(this));
}

}  // namespace ostrel
