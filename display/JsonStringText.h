#pragma once

#include <string>
#include <string_view>

namespace ostrel {

// A string as a JSON string literal: quoted, its quotes and backslashes escaped, control
// characters as \u escapes; other bytes (UTF-8 included) as they are. For every JSON the
// program writes: ostrel-cli's output and the method files.
std::string JsonStringText(std::string_view text);

}  // namespace ostrel
