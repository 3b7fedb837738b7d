#pragma once

#include <string>
#include <vector>

#include "flow/PressureUnit.h"
#include "method/InputError.h"

namespace ostrel {

class MethodWindowControls;

// format with "%1" to "%9" replaced by the arguments in one pass, as the resources write their
// placeholders; a placeholder without its argument, and every other text, stays as it is. The
// format may come from a language module: it is never a printf format.
std::string FillPlaceholders(const std::string& format, const std::vector<std::string>& arguments);

// "input: what is wrong", in the window's language; a maximum of a pressure in unit.
std::string DescribeRefusal(const MethodWindowControls& controls, const InputError& error,
                            PressureUnit unit = PressureUnit::Kpa);

// The unit's name as the calculator shows it.
std::string PressureUnitName(const MethodWindowControls& controls, PressureUnit unit);

// A control's text as a title or a file name: without the '&' that marks its mnemonic ("&&"
// stands for one '&').
std::string WithoutMnemonic(const std::string& text);

// "Name, unit" as a column title of two lines, the unit on the second, so that the column
// can be as narrow as its name.
std::string UnitOnItsOwnLine(const std::string& title);

}  // namespace ostrel
