#pragma once

#include <cstddef>
#include <string_view>

namespace ostrel::cli {

// The columns UTF-8 text takes on a terminal: one per code point, none for a combining mark or a
// zero-width character, two for an East Asian wide or full-width one. A byte that is not UTF-8
// takes one column, as terminals show a replacement for it.
std::size_t ScreenWidth(std::string_view utf8);

}  // namespace ostrel::cli
