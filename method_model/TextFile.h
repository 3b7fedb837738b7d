#pragma once

#include <string>

namespace ostrel {

// Writes text to the file at a UTF-8 path, byte for byte, replacing what was there; false when
// the file cannot be written whole.
bool WriteTextFile(const std::string& path, const std::string& text);

}  // namespace ostrel
