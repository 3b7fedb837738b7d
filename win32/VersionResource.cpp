/*
 * Reads version numbers and language from a file's version resource. ReadFileVersion loads the
 * resource into a local block and copies values out of it, because VerQueryValueW hands back
 * pointers into that block; ProductVersionText does this for the running executable and formats
 * the result.
 */
#include "VersionResource.h"

#include <cstdio>
#include <vector>

#include "Win32Api.h"

namespace ostrel::win32 {

namespace {

constexpr DWORD kLongPath = 32768;

// The resource's bytes are read through this type, so the order and the 16-bit size of its fields
// must stay.
struct Translation {
    WORD language;
    WORD codePage;
};

}  // namespace

std::wstring ExecutablePath() {
    std::wstring path(kLongPath, L'\0');
    const DWORD length = GetModuleFileNameW(nullptr, path.data(), kLongPath);
    path.resize(length);
    return path;
}

std::optional<FileVersion> ReadFileVersion(const std::wstring& path) {
    DWORD ignored = 0;
    const DWORD size = GetFileVersionInfoSizeW(path.c_str(), &ignored);
    if (size == 0) return std::nullopt;
    std::vector<unsigned char> block(size);
    if (!GetFileVersionInfoW(path.c_str(), 0, size, block.data())) return std::nullopt;

    VS_FIXEDFILEINFO* fixed = nullptr;
    UINT fixedSize = 0;
    if (!VerQueryValueW(block.data(), L"\\", reinterpret_cast<void**>(&fixed), &fixedSize) ||
        fixed == nullptr || fixedSize < sizeof(VS_FIXEDFILEINFO)) {
        return std::nullopt;
    }
    FileVersion version;
    // Each 32-bit half packs two numbers: 0x00020005 gives 2 and 5.
    version.productVersion = {HIWORD(fixed->dwProductVersionMS), LOWORD(fixed->dwProductVersionMS),
                              HIWORD(fixed->dwProductVersionLS), LOWORD(fixed->dwProductVersionLS)};

    Translation* translations = nullptr;
    UINT translationsSize = 0;
    // A missing translation is no failure: the language stays 0 and the version is still returned.
    if (VerQueryValueW(block.data(), L"\\VarFileInfo\\Translation",
                       reinterpret_cast<void**>(&translations), &translationsSize) &&
        translations != nullptr && translationsSize >= sizeof(Translation)) {
        version.language = translations[0].language;
    }
    return version;
}

std::string ProductVersionText() {
    const std::optional<FileVersion> version = ReadFileVersion(ExecutablePath());
    if (!version) return {};
    const auto& [major, minor, build, revision] = version->productVersion;
    // Four numbers of up to five digits, three dots and the terminator need 24 characters at most.
    char text[32];
    std::snprintf(text, sizeof text, "%d.%d.%d.%d", major, minor, build, revision);
    return text;
}

}  // namespace ostrel::win32
