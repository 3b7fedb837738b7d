/*
 * Turns the start of a text into a 32-bit integer in one pass and reports no error; the text's end
 * is tested before each character is read.
 */
#include "SignedDecimal.h"

#include <algorithm>
#include <limits>

namespace ostrel {
namespace {

bool IsCWhiteSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

}  // namespace

std::int32_t ParseSignedDecimal(std::string_view text) {
    constexpr std::int64_t kMax = std::numeric_limits<std::int32_t>::max();
    constexpr std::int64_t kMin = std::numeric_limits<std::int32_t>::min();
    std::size_t i = 0;
    while (i < text.size() && IsCWhiteSpace(text[i])) ++i;
    const bool negative = i < text.size() && text[i] == '-';
    if (i < text.size() && (text[i] == '-' || text[i] == '+')) ++i;
    // Kept within one past the 32-bit range, so any number of digits is safe.
    std::int64_t magnitude = 0;
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
        magnitude = std::min(magnitude * 10 + (text[i] - '0'), kMax + 1);
    }
    // The cap is one above the maximum because the negative end needs it: "-2147483648" keeps its
    // full magnitude, while the same digits without the sign come down to 2147483647.
    return static_cast<std::int32_t>(negative ? std::max(-magnitude, kMin)
                                              : std::min(magnitude, kMax));
}

}  // namespace ostrel
