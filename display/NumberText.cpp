#include "NumberText.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <limits>
#include <string>

namespace ostrel {

namespace {

// The precision printf's "%g" uses when none is given.
constexpr int kGeneralPrecision = 6;

// White space as strtod skips it in the C locale.
bool IsBlank(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

constexpr long long kExponentCap = 1'000'000'000;

// Decimal places from the point to the first significant digit of the mantissa at the start
// of number (positive left of the point); advances position past the mantissa.
long long MantissaScale(std::string_view number, std::size_t& position) {
    long long scale = 0;
    while (position < number.size() && number[position] == '0') {
        ++position;
    }
    for (; position < number.size() && IsDigit(number[position]); ++position) {
        scale = std::min(scale + 1, kExponentCap);
    }
    if (position < number.size() && number[position] == '.') {
        const bool wholePartIsZero = scale == 0;
        for (++position; wholePartIsZero && position < number.size() && number[position] == '0';
             ++position) {
            scale = std::max(scale - 1, -kExponentCap);
        }
        while (position < number.size() && IsDigit(number[position])) {
            ++position;
        }
    }
    return scale;
}

// The exponent written from position on ("e-12"), 0 when there is none; capped.
long long WrittenExponent(std::string_view number, std::size_t position) {
    if (position == number.size() || (number[position] != 'e' && number[position] != 'E')) {
        return 0;
    }
    ++position;
    const bool negative = position < number.size() && number[position] == '-';
    if (position < number.size() && (number[position] == '-' || number[position] == '+')) {
        ++position;
    }
    long long exponent = 0;
    for (; position < number.size() && IsDigit(number[position]); ++position) {
        exponent = std::min(exponent * 10 + (number[position] - '0'), kExponentCap);
    }
    return negative ? -exponent : exponent;
}

// Whether an unsigned decimal number that from_chars found out of range overflowed (rather
// than underflowed): its leading significant digit lies left of the point.
bool Overflows(std::string_view number) {
    std::size_t position = 0;
    const long long scale = MantissaScale(number, position);
    return scale + WrittenExponent(number, position) > 0;
}

}  // namespace

std::string FormatFixed(double value, int decimals) {
    // Room for the largest double in full: 309 digits, sign, point and decimals.
    std::array<char, 400> buffer;
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value,
                                      std::chars_format::fixed, decimals);
    std::string text(buffer.data(), result.ptr);
    if (text.front() == '-' && text.find_first_not_of("-0.") == std::string::npos) {
        text.erase(0, 1);
    }
    return text;
}

std::string FormatGeneral(double value) {
    // "-1.23457e+308" is the longest "%g" text.
    std::array<char, 32> buffer{};
    const auto [end, error] = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value,
                                            std::chars_format::general, kGeneralPrecision);
    if (error != std::errc{}) {
        return {};
    }
    return std::string(buffer.data(), end);
}

double ParseLeadingNumber(std::string_view text) {
    std::size_t start = 0;
    while (start < text.size() && IsBlank(text[start])) {
        ++start;
    }
    bool negative = false;
    if (start < text.size() && (text[start] == '+' || text[start] == '-')) {
        negative = text[start] == '-';
        ++start;
    }
    // from_chars takes a '-' of its own; a second sign is no number.
    if (start == text.size() || text[start] == '+' || text[start] == '-') {
        return 0;
    }
    const char* first = text.data() + start;
    const char* last = text.data() + text.size();
    double value = 0;
    const auto result = std::from_chars(first, last, value, std::chars_format::general);
    if (result.ec == std::errc::invalid_argument) {
        return 0;
    }
    if (result.ec == std::errc::result_out_of_range) {
        value = Overflows(std::string_view(first, result.ptr - first))
                    ? std::numeric_limits<double>::infinity()
                    : 0.0;
    }
    return negative ? -value : value;
}

namespace {

// Blanks around the text and a '+' before its number dropped; from_chars reads no '+'.
std::string_view Trimmed(std::string_view text) {
    std::size_t first = 0;
    while (first < text.size() && IsBlank(text[first])) ++first;
    std::size_t last = text.size();
    while (last > first && IsBlank(text[last - 1])) --last;
    text = text.substr(first, last - first);
    if (text.size() > 1 && text.front() == '+' && text[1] != '-' && text[1] != '+') {
        text.remove_prefix(1);
    }
    return text;
}

// The number all of text is; NaN for anything else.
double WholeNumber(std::string_view text) {
    if (text.empty()) return std::numeric_limits<double>::quiet_NaN();
    double value = 0;
    const auto result =
        std::from_chars(text.data(), text.data() + text.size(), value, std::chars_format::general);
    if (result.ptr != text.data() + text.size()) return std::numeric_limits<double>::quiet_NaN();
    if (result.ec == std::errc::result_out_of_range) {
        const bool negative = text.front() == '-';
        const std::string_view digits = negative ? text.substr(1) : text;
        const double magnitude = Overflows(digits) ? std::numeric_limits<double>::infinity() : 0.0;
        return negative ? -magnitude : magnitude;
    }
    return result.ec == std::errc{} ? value : std::numeric_limits<double>::quiet_NaN();
}

}  // namespace

NumberReading ReadNumberText(std::string_view text) {
    const std::string_view number = Trimmed(text);
    const double value = WholeNumber(number);
    if (!std::isnan(value)) {
        return {value, NumberTextFault::None};
    }
    // One comma where a point would make it a number.
    const std::size_t comma = number.find(',');
    if (comma != std::string_view::npos && number.find(',', comma + 1) == std::string_view::npos &&
        number.find('.') == std::string_view::npos) {
        std::string pointed(number);
        pointed[comma] = '.';
        if (!std::isnan(WholeNumber(pointed))) {
            return {std::numeric_limits<double>::quiet_NaN(), NumberTextFault::DecimalComma};
        }
    }
    return {std::numeric_limits<double>::quiet_NaN(), NumberTextFault::NotANumber};
}

}  // namespace ostrel
