#pragma once

#include <QWidget>

#include "MethodWidgets.h"
#include "ids/MethodWindowIds.h"

class QFormLayout;

namespace ostrel {

// The fields of one column setup, each known by its id: gas, length, diameter, film, outlet
// choice and outlet pressure. What they show and mean is the window model's.
class ColumnEditor : public QWidget {
public:
    ColumnEditor(const method_ids::ColumnEditorIds& ids, WidgetsById& widgets,
                 QWidget* parent = nullptr);

    // The form, so that owners can add their own rows under the column's.
    QFormLayout* Form() const { return form; }

private:
    QFormLayout* form;
};

}  // namespace ostrel
