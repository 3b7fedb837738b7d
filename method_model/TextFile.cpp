#include "TextFile.h"

#include <filesystem>
#include <fstream>
#include <system_error>

namespace ostrel {

namespace {

// From UTF-8, so that a Windows path beyond the ANSI code page reaches the file system.
std::filesystem::path PathOf(const std::string& path) {
    return std::filesystem::path(
        std::u8string(reinterpret_cast<const char8_t*>(path.data()), path.size()));
}

}  // namespace

bool WriteTextFile(const std::string& path, const std::string& text) {
    try {
        std::ofstream out(PathOf(path), std::ios::binary | std::ios::trunc);
        out.write(text.data(), static_cast<std::streamsize>(text.size()));
        out.close();
        return !out.fail();
    } catch (const std::system_error&) {
        return false;  // a path that is not valid UTF-8 where the platform converts it
    }
}

std::optional<std::string> ReadTextFile(const std::string& path, std::size_t maxBytes) {
    try {
        const std::filesystem::path file = PathOf(path);
        std::error_code error;
        if (!std::filesystem::is_regular_file(file, error)) return std::nullopt;
        const std::uintmax_t size = std::filesystem::file_size(file, error);
        if (error || size > maxBytes) return std::nullopt;
        std::ifstream in(file, std::ios::binary);
        std::string text(static_cast<std::size_t>(size), '\0');
        in.read(text.data(), static_cast<std::streamsize>(size));
        // A file that changed size meanwhile is not read as something it never held.
        if (in.gcount() != static_cast<std::streamsize>(size) || in.peek() != EOF) {
            return std::nullopt;
        }
        return text;
    } catch (const std::system_error&) {
        return std::nullopt;
    }
}

}  // namespace ostrel
