// libFuzzer target for the reading of numbers from typed text: whatever the bytes, the number
// read is the one the C library's strtod reads in the C locale (hexadecimal aside), writing it
// back never fails, and the reader of whole fields agrees with it.
#include <cerrno>
#include <cfloat>
#include <clocale>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>

#include "display/NumberText.h"

namespace {

constexpr int kMostDecimals = 12;

bool SameNumber(double a, double b) {
    return (std::isnan(a) && std::isnan(b)) || a == b;
}

// strtod reads "0x1p3" as hexadecimal, which typed text never means.
bool MayBeHexadecimal(const std::string& text) {
    return text.find_first_of("xX") != std::string::npos;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const double value = ostrel::ParseLeadingNumber(text);

    // strtod stops at the first NUL; so must the reader, since NUL is no part of a number.
    const std::string upToNul(text.substr(0, text.find('\0')));
    if (!MayBeHexadecimal(upToNul)) {
        std::setlocale(LC_NUMERIC, "C");
        errno = 0;
        const double expected = std::strtod(upToNul.c_str(), nullptr);
        // Underflow reads as 0 here, where strtod may keep a subnormal.
        const bool underflow = errno == ERANGE && std::fabs(expected) < DBL_MIN;
        if (!SameNumber(value, expected) && !(underflow && value == 0)) {
            std::abort();
        }
    }

    const int decimals = size == 0 ? 0 : data[0] % (kMostDecimals + 1);
    const std::string fixed = ostrel::FormatFixed(value, decimals);
    if (fixed.empty() ||
        (std::isfinite(value) && !std::isfinite(ostrel::ParseLeadingNumber(fixed)))) {
        std::abort();
    }
    if (ostrel::FormatGeneral(value).empty()) {
        std::abort();
    }

    // The reader of a whole field reads the number the leading reader reads, or says why it
    // reads none and holds NaN; and it reads every finite number the program writes.
    const ostrel::NumberReading typed = ostrel::ReadNumberText(text);
    const bool isNumber = typed.fault == ostrel::NumberTextFault::None;
    if ((isNumber && !SameNumber(typed.value, value)) || (!isNumber && !std::isnan(typed.value))) {
        std::abort();
    }
    if (std::isfinite(value) &&
        ostrel::ReadNumberText(fixed).fault != ostrel::NumberTextFault::None) {
        std::abort();
    }
    return 0;
}
