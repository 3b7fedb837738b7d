#pragma once

#include <QString>

#include "flow/PressureUnit.h"
#include "ids/MethodWindowIds.h"
#include "method/InputError.h"
#include "resources/ResourceDocument.h"

namespace ostrel {

// "input: what is wrong", in the window's language.
QString DescribeRefusal(const ResourceDocument& resources, const InputError& error);

// The unit's name as the calculator shows it.
QString UnitName(const ResourceDocument& resources, PressureUnit unit);

// "Name, unit" as a column title of two lines, the unit on the second, so that the column
// can be as narrow as its name.
QString UnitOnItsOwnLine(const QString& title);

}  // namespace ostrel
