#pragma once

#include <string>
#include <string_view>

// Numbers as the calculator writes and reads them: '.' as the decimal separator whatever the
// process locale, so that texts never change with the user's settings.
namespace ostrel {

// printf's "%.<decimals>f".
std::string FormatFixed(double value, int decimals);

// printf's "%g" (six significant digits, trailing zeros dropped).
std::string FormatGeneral(double value);

// The number at the start of text by the strtod rule: leading white space, an optional sign,
// digits with an optional fraction and exponent, or inf, infinity, nan; the rest is ignored.
// No number gives 0, overflow infinity, underflow 0. Hexadecimal is not read.
double ParseLeadingNumber(std::string_view text);

}  // namespace ostrel
