#pragma once

#include <QString>
#include <cstdint>

namespace ostrel {

// The text as a signed decimal integer, read as the C library's atoi reads it: leading white
// space and one sign are skipped, digits are read up to the first other character, and a text
// without digits gives 0. A value beyond the 32-bit range gives the nearest end of that range.
std::int32_t ParseSignedDecimal(const QString& text);

}  // namespace ostrel
