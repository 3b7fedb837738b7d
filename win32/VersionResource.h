#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>

// Reading a file's version resource: the product version of its fixed part and the language of
// its first translation entry.
namespace ostrel::win32 {

struct FileVersion {
    std::array<std::uint16_t, 4> productVersion{};  // major, minor, build, revision
    std::uint16_t language = 0;                     // 0 when the translation entry is missing
};

// The running executable's full path.
std::wstring ExecutablePath();

// The version resource of a file; none when it has none or cannot be read.
std::optional<FileVersion> ReadFileVersion(const std::wstring& path);

// "a.b.c.d" of the executable's product version; empty when it cannot be read.
std::string ProductVersionText();

}  // namespace ostrel::win32
