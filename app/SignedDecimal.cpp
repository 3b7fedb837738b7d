/*
 * Parses a QString in one forward pass of a single index over white space, sign and digits; no
 * failure is reported, so "abc" and "0" look alike to the caller.
 */
#include "SignedDecimal.h"

#include <limits>

namespace ostrel {
namespace {

bool IsCWhiteSpace(QChar c) {
    return c == u' ' || c == u'\t' || c == u'\n' || c == u'\v' || c == u'\f' || c == u'\r';
}

}  // namespace

std::int32_t ParseSignedDecimal(const QString& text) {
    constexpr std::int64_t kMax = std::numeric_limits<std::int32_t>::max();
    constexpr std::int64_t kMin = std::numeric_limits<std::int32_t>::min();
    qsizetype i = 0;
    while (i < text.size() && IsCWhiteSpace(text[i])) ++i;
    const bool negative = i < text.size() && text[i] == u'-';
    if (i < text.size() && (text[i] == u'-' || text[i] == u'+')) ++i;
    // Kept within one past the 32-bit range, so any number of digits is safe.
    std::int64_t magnitude = 0;
    for (; i < text.size() && text[i] >= u'0' && text[i] <= u'9'; ++i) {
        // The cap is 2147483648, one above kMax, because the negative end needs that magnitude;
        // from there one more digit gives at most 21474836489, which 64 bits hold.
        magnitude = std::min(magnitude * 10 + (text[i].unicode() - u'0'), kMax + 1);
    }
    return static_cast<std::int32_t>(negative ? std::max(-magnitude, kMin)
                                              : std::min(magnitude, kMax));
}

}  // namespace ostrel
