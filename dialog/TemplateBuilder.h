#pragma once

#include <QDialog>
#include <map>
#include <vector>

#include "DialogUnits.h"

namespace ostrel {

struct DialogTemplate;
class ResourceDocument;

// The widgets made from one dialog template.
struct BuiltTemplate {
    std::map<int, QWidget*> controls;  // by resource id; controls with id -1 are not listed
    std::vector<QWidget*> order;       // every control, in template order
    DialogUnits units;
};

// Gives dialog the template's caption, font and fixed size and creates its controls in template
// order, which is also their z- and Tab order. Each control's objectName is its decimal id.
// Icons come from resources. Controls of an unknown kind are left out.
BuiltTemplate BuildTemplate(QDialog& dialog, const DialogTemplate& dialogTemplate,
                            const ResourceDocument& resources);

}  // namespace ostrel
