#pragma once

#include <cstddef>
#include <optional>
#include <string>

namespace ostrel {

// Writes text to the file at a UTF-8 path, byte for byte, replacing what was there; false when
// the file cannot be written whole.
bool WriteTextFile(const std::string& path, const std::string& text);

// The bytes of the regular file at a UTF-8 path; nothing when it cannot be read or holds more
// than maxBytes. Anything but a regular file (a pipe, a device, a folder) is never opened.
std::optional<std::string> ReadTextFile(const std::string& path, std::size_t maxBytes);

}  // namespace ostrel
