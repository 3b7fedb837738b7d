#pragma once

#include <cstdint>
#include <string_view>

namespace ostrel {

// The text as a signed decimal integer, read as the C library's atoi reads it: leading white
// space and one sign are skipped, ASCII digits are read up to the first other character, and a
// text without digits gives 0. A value beyond the 32-bit range gives the nearest end of that
// range.
std::int32_t ParseSignedDecimal(std::string_view text);

}  // namespace ostrel
