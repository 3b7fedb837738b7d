#include "TextFile.h"

#include <filesystem>
#include <fstream>
#include <system_error>

namespace ostrel {

bool WriteTextFile(const std::string& path, const std::string& text) {
    try {
        // From UTF-8, so that a Windows path beyond the ANSI code page reaches the file system.
        const std::filesystem::path file(
            std::u8string(reinterpret_cast<const char8_t*>(path.data()), path.size()));
        std::ofstream out(file, std::ios::binary | std::ios::trunc);
        out.write(text.data(), static_cast<std::streamsize>(text.size()));
        out.close();
        return !out.fail();
    } catch (const std::system_error&) {
        return false;  // a path that is not valid UTF-8 where the platform converts it
    }
}

}  // namespace ostrel
