#pragma once

#include <string_view>

#include "flow/PressureUnit.h"

// The names of the pressure units: the windows' names come from the resources by string id, in
// the interface's language; the command line's are the symbols users type.
namespace ostrel {

int PressureUnitNameId(PressureUnit unit);

// "kPa", "psi", "bar", "kgf/cm2".
std::string_view PressureUnitSymbol(PressureUnit unit);

}  // namespace ostrel
