#pragma once

#include <string>
#include <string_view>

// Numbers as the calculator writes and reads them: '.' as the decimal separator whatever the
// process locale, so that texts never change with the user's settings.
namespace ostrel {

// printf's "%.<decimals>f", except that a value that rounds to zero is never written with a
// sign: "-0.000" would say that there is something below zero.
std::string FormatFixed(double value, int decimals);

// printf's "%g" (six significant digits, trailing zeros dropped).
std::string FormatGeneral(double value);

// The number at the start of text by the strtod rule: leading white space, an optional sign,
// digits with an optional fraction and exponent, or inf, infinity, nan; the rest is ignored.
// No number gives 0, overflow infinity, underflow 0. Hexadecimal is not read.
double ParseLeadingNumber(std::string_view text);

// Why a text a user typed into a number field is no number.
enum class NumberTextFault {
    None,
    NotANumber,    // empty, letters, anything but one number
    DecimalComma,  // a number but for a comma where the point belongs ("0,32")
};

struct NumberReading {
    double value = 0;  // NaN unless fault is None
    NumberTextFault fault = NumberTextFault::None;
};

// The number that all of text is, blanks around it aside: an optional sign, digits with an
// optional fraction and exponent, or inf (which the checks of each field refuse by name); "nan"
// is no number. A decimal comma is not read: users would not know whether "1,005" is one or a
// thousand and five.
NumberReading ReadNumberText(std::string_view text);

}  // namespace ostrel
