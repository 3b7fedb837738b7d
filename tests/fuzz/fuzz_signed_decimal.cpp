// libFuzzer target for the profile's integer values: whatever the text, the value read is the
// one the C library reads (strtoll in the C locale), held to the 32-bit range.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <string>
#include <string_view>

#include "language/SignedDecimal.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const std::int32_t value = ostrel::ParseSignedDecimal(text);

    // strtoll stops at the first NUL, as the reader stops at the first character that is no
    // digit.
    const std::string terminated(text);
    const long long wide = std::strtoll(terminated.c_str(), nullptr, 10);
    const long long expected = std::clamp<long long>(wide, std::numeric_limits<std::int32_t>::min(),
                                                     std::numeric_limits<std::int32_t>::max());
    if (value != expected) {
        std::abort();
    }
    return 0;
}
