/*
 * Keeps one path as a text value in the current user's registry, under a key named after the
 * language profile and the executable. The key's path is built once, at construction. Reading and
 * writing convert between the program's UTF-8 and the registry's UTF-16; a failed read gives an
 * empty string, and a failed write is dropped.
 */
#include "RegistryMethodFiles.h"

#include <filesystem>

#include "Handles.h"
#include "WideText.h"
#include "Win32Api.h"
#include "WindowsLanguagePlatform.h"

namespace ostrel::win32 {

namespace {

constexpr wchar_t kLastMethodEntry[] = L"LastMethodFile";

// The profile is named after the executable, as the language rules' profile is.
std::wstring ProfilePath() {
    std::wstring module(MAX_PATH * 4, L'\0');
    // The returned length leaves out the terminator, so this trims the unused rest. The stem below
    // then drops folder and extension: C:\Tools\Oven.exe gives Oven.
    module.resize(GetModuleFileNameW(nullptr, module.data(), static_cast<DWORD>(module.size())));
    return std::wstring(L"Software\\") + WindowsLanguagePlatform::kProfileKey + L"\\" +
           std::filesystem::path(module).stem().wstring();
}

}  // namespace

RegistryMethodFiles::RegistryMethodFiles() : profilePath(ProfilePath()) {}

std::string RegistryMethodFiles::LastMethodPath() const {
    DWORD size = 0;
    if (RegGetValueW(HKEY_CURRENT_USER, profilePath.c_str(), kLastMethodEntry, RRF_RT_REG_SZ,
                     nullptr, nullptr, &size) != ERROR_SUCCESS) {
        return {};
    }
    // The size is in bytes and counts the terminator: "abc" takes 8 bytes, hence 4 characters.
    // Going through c_str() below drops that terminator again.
    std::wstring text(size / sizeof(wchar_t), L'\0');
    if (RegGetValueW(HKEY_CURRENT_USER, profilePath.c_str(), kLastMethodEntry, RRF_RT_REG_SZ,
                     nullptr, text.data(), &size) != ERROR_SUCCESS) {
        return {};
    }
    return ToUtf8(text.c_str());
}

// A profile that cannot be written only means the next run starts without it.
void RegistryMethodFiles::RememberMethodPath(const std::string& path) {
    HKEY opened = nullptr;
    if (RegCreateKeyExW(HKEY_CURRENT_USER, profilePath.c_str(), 0, nullptr, 0, KEY_WRITE, nullptr,
                        &opened, nullptr) != ERROR_SUCCESS) {
        return;
    }
    const RegistryKey key(opened);
    const std::wstring text = ToWide(path);
    // REG_SZ data includes its terminator, hence the added 1.
    RegSetValueExW(key.Get(), kLastMethodEntry, 0, REG_SZ,
                   reinterpret_cast<const BYTE*>(text.c_str()),
                   static_cast<DWORD>((text.size() + 1) * sizeof(wchar_t)));
}

}  // namespace ostrel::win32
