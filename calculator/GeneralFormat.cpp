#include "GeneralFormat.h"

#include <array>
#include <charconv>

namespace ostrel {

namespace {

// The precision printf's "%g" uses when none is given.
constexpr int kGeneralPrecision = 6;

}  // namespace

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

}  // namespace ostrel
