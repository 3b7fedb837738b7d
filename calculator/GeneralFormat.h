#pragma once

#include <string>

namespace ostrel {

// printf's "%g" (six significant digits, trailing zeros dropped) with '.' as the decimal
// separator whatever the locale.
std::string FormatGeneral(double value);

}  // namespace ostrel
