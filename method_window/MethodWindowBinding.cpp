/*
 * Connects the controls in the map by widget type, handing the model only the id; the handlers
 * hold the model by reference, so it must outlive any signal they receive.
 */
#include "MethodWindowBinding.h"

#include <QComboBox>
#include <QPushButton>
#include <QTableWidget>

#include "NumberBox.h"
#include "ids/MethodWindowIds.h"
#include "method_model/MethodWindowModel.h"

namespace ostrel {

void BindMethodWindow(const WidgetsById& widgets, MethodWindowModel& model) {
    for (const auto& [id, widget] : widgets) {
        if (auto* box = qobject_cast<NumberBox*>(widget)) {
            // SetExactValue does not emit numberEdited, so numbers written through it do not come
            // back as edits.
            QObject::connect(box, &NumberBox::numberEdited, box,
                             [&model, id = id] { model.OnNumberChanged(id); });
        } else if (auto* combo = qobject_cast<QComboBox*>(widget)) {
            // Unlike numberEdited, this signal also fires when code changes the index, unless
            // signals are blocked.
            QObject::connect(combo, &QComboBox::currentIndexChanged, combo,
                             [&model, id = id] { model.OnChoiceChanged(id); });
        } else if (auto* button = qobject_cast<QPushButton*>(widget)) {
            QObject::connect(button, &QPushButton::clicked, button,
                             [&model, id = id] { model.OnButtonClicked(id); });
        } else if (auto* ramps = qobject_cast<QTableWidget*>(widget);
                   ramps && id == method_ids::kRampTable) {
            QObject::connect(ramps, &QTableWidget::cellChanged, ramps,
                             [&model] { model.OnRampEdited(); });
        }
    }
}

}  // namespace ostrel
