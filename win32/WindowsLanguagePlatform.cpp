/*
 * Finds the language modules beside the executable, loads one for its resources, and keeps the
 * program's settings in the user's registry. The executable's path gives the modules' names, the
 * registry key and the message captions. The current handle is the module that message texts are
 * read from: the executable itself, or the module that loadedModule owns. LoadModule examines a
 * candidate before it lets go of the present one, so a refused file changes nothing.
 */
#include "WindowsLanguagePlatform.h"

#include <cstdio>
#include <cstring>
#include <utility>

#include "VersionResource.h"
#include "WideText.h"
#include "ids/ResourceIds.h"

namespace ostrel::win32 {

namespace {

constexpr int kAbbreviationBuffer = 4;        // three letters and the terminator
constexpr int kDialogSizeOffset = 22;         // cx, cy in a DLGTEMPLATEEX header
constexpr int kClassicDialogSizeOffset = 14;  // cx, cy in a DLGTEMPLATE header
// Stands in the second word of an extended template. In a classic one that word is the upper half
// of the window style.
constexpr WORD kExtendedTemplateSignature = 0xFFFF;

// The size of the main window a module brings, in dialog units; false when it has none.
bool MainDialogSize(HMODULE module, int& width, int& height) {
    const HRSRC found = FindResourceW(module, MAKEINTRESOURCEW(ids::kMainDialog), RT_DIALOG);
    if (found == nullptr) return false;
    const HGLOBAL loaded = LoadResource(module, found);
    // Points into the module's own resource data: there is nothing to free, and it is valid only
    // while the module stays loaded.
    const auto* bytes = static_cast<const unsigned char*>(LockResource(loaded));
    const DWORD size = SizeofResource(module, found);
    // 22 + 4 = 26 bytes, enough to read both numbers at the larger of the two offsets, so one test
    // covers both layouts.
    if (bytes == nullptr || size < kDialogSizeOffset + 2 * sizeof(short)) return false;
    WORD signature = 0;
    std::memcpy(&signature, bytes + sizeof(WORD), sizeof signature);
    const std::size_t offset =
        signature == kExtendedTemplateSignature ? kDialogSizeOffset : kClassicDialogSizeOffset;
    short cx = 0;
    short cy = 0;
    // Copied byte by byte, so the read does not depend on how the data is aligned. The numbers are
    // signed and may be zero or negative; LoadModule has IsShowableDialogSize judge them.
    std::memcpy(&cx, bytes + offset, sizeof cx);
    std::memcpy(&cy, bytes + offset + sizeof cx, sizeof cy);
    width = cx;
    height = cy;
    return true;
}

std::string LastErrorText() {
    // To be called straight after the failed call, before another Windows call replaces the
    // thread's error code.
    return "Windows error " + std::to_string(GetLastError());
}

}  // namespace

// Members are initialised in the order the class declares them, so executable has to be declared
// before applicationName, which is its file name without the extension.
WindowsLanguagePlatform::WindowsLanguagePlatform()
    : executable(ExecutablePath()),
      applicationName(executable.stem().wstring()),
      current(GetModuleHandleW(nullptr)) {}

std::uint16_t WindowsLanguagePlatform::BuiltInLanguage() const {
    return ReadModuleLanguage(executable);
}

std::vector<std::filesystem::path> WindowsLanguagePlatform::FindModuleFiles() const {
    std::filesystem::path pattern = executable;
    pattern.replace_extension();
    pattern += L"???.dll";
    std::vector<std::filesystem::path> files;
    WIN32_FIND_DATAW found;
    const FileSearch search(FindFirstFileW(pattern.c_str(), &found));
    if (!search) return files;
    do {
        // The search returns bare file names, so the folder is put back in front.
        files.push_back(executable.parent_path() / found.cFileName);
    } while (FindNextFileW(search.Get(), &found));
    return files;
}

std::uint16_t WindowsLanguagePlatform::ReadModuleLanguage(const std::filesystem::path& file) const {
    const std::optional<FileVersion> version = ReadFileVersion(file.wstring());
    // 0 stands for a file whose version resource cannot be read.
    return version ? version->language : 0;
}

std::string WindowsLanguagePlatform::LocaleAbbreviation(std::uint16_t language) const {
    wchar_t letters[kAbbreviationBuffer] = {};
    const int length = GetLocaleInfoW(MAKELCID(language, SORT_DEFAULT), LOCALE_SABBREVLANGNAME,
                                      letters, kAbbreviationBuffer);
    // The length counts the terminator: "DEU" gives 4 and three letters are kept. 0 is a failure
    // and 1 an empty text, and both give an empty result.
    if (length <= 1) return {};
    return ToUtf8(std::wstring(letters, static_cast<std::size_t>(length - 1)));
}

std::vector<std::uint16_t> WindowsLanguagePlatform::PreferredDisplayLanguages() const {
    return {GetUserDefaultUILanguage()};
}

std::filesystem::path WindowsLanguagePlatform::ModuleFileName(std::string_view abbreviation) const {
    std::filesystem::path file = executable;
    file.replace_extension();
    // Builds the kind of name FindModuleFiles searches for: app.exe with "DEU" gives appDEU.dll.
    // The file need not exist.
    file += ToWide(std::string(abbreviation)) + L".dll";
    return file;
}

LanguagePlatform::ModuleLoad WindowsLanguagePlatform::LoadModule(
    const std::filesystem::path& file) {
    // As a data file: the module's code, if it has any, never runs.
    LoadedModule module(LoadLibraryExW(file.c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE));
    // On this and the next refusal the local owner frees the candidate, while current and
    // loadedModule stay as they were.
    if (!module) return {false, "not a loadable module (" + LastErrorText() + ")"};
    int width = 0;
    int height = 0;
    if (!MainDialogSize(module.Get(), width, height) || !IsShowableDialogSize(width, height)) {
        return {false, "no main window that can be shown"};
    }
    // Lets go of the previous module first, so that current does not name a module that has been
    // freed. The new handle is then read before the move, which leaves the local owner without it.
    UseBuiltInResources();
    current = module.Get();
    loadedModule = std::move(module);
    return {true, {}};
}

void WindowsLanguagePlatform::UseBuiltInResources() {
    // Turned to the executable before the module is freed, so current never holds a dead handle.
    // Without a loaded module this changes nothing.
    current = GetModuleHandleW(nullptr);
    loadedModule.Reset();
}

RegistryKey WindowsLanguagePlatform::OpenProfile() const {
    // The key is opened or, if absent, created, so even a first read leaves an empty profile
    // behind.
    const std::wstring path = std::wstring(L"Software\\") + kProfileKey + L"\\" + applicationName;
    HKEY key = nullptr;
    // Owned only on success: what a failed call leaves in key is no handle.
    if (RegCreateKeyExW(HKEY_CURRENT_USER, path.c_str(), 0, nullptr, 0, KEY_READ | KEY_WRITE,
                        nullptr, &key, nullptr) != ERROR_SUCCESS) {
        return RegistryKey();
    }
    return RegistryKey(key);
}

std::int64_t WindowsLanguagePlatform::ReadProfileInt(std::string_view entry,
                                                     std::int64_t fallback) const {
    const RegistryKey key = OpenProfile();
    if (!key) return fallback;
    DWORD value = 0;
    DWORD size = sizeof value;
    // Only a DWORD is accepted: a missing entry or one of another type fails and gives the
    // fallback.
    const LSTATUS status = RegGetValueW(key.Get(), nullptr, ToWide(std::string(entry)).c_str(),
                                        RRF_RT_REG_DWORD, nullptr, &value, &size);
    // Widened as an unsigned number, so a stored value comes back between 0 and 4294967295.
    return status == ERROR_SUCCESS ? static_cast<std::int64_t>(value) : fallback;
}

std::string WindowsLanguagePlatform::ReadProfileString(std::string_view entry) const {
    const RegistryKey key = OpenProfile();
    if (!key) return {};
    const std::wstring name = ToWide(std::string(entry));
    DWORD size = 0;
    std::wstring text;
    // Asked twice: first without a buffer for the size in bytes, then for the text. "DEU" takes 8
    // bytes with its terminator, so 4 characters are reserved and wcsnlen cuts the text to 3. The
    // first size may be larger than needed, which the same cut takes care of.
    if (RegGetValueW(key.Get(), nullptr, name.c_str(), RRF_RT_REG_SZ, nullptr, nullptr, &size) ==
        ERROR_SUCCESS) {
        text.resize(size / sizeof(wchar_t));
        if (RegGetValueW(key.Get(), nullptr, name.c_str(), RRF_RT_REG_SZ, nullptr, text.data(),
                         &size) == ERROR_SUCCESS) {
            text.resize(wcsnlen(text.c_str(), text.size()));
        } else {
            // The value may have changed or gone between the two calls; the buffer is then
            // dropped, not returned as a run of nulls.
            text.clear();
        }
    }
    return ToUtf8(text);
}

bool WindowsLanguagePlatform::WriteProfileInt(std::string_view entry, int value) {
    const RegistryKey key = OpenProfile();
    if (!key) return false;
    // The registry value is a DWORD, the type ReadProfileInt insists on.
    const auto data = static_cast<DWORD>(value);
    const LSTATUS status =
        RegSetValueExW(key.Get(), ToWide(std::string(entry)).c_str(), 0, REG_DWORD,
                       reinterpret_cast<const BYTE*>(&data), sizeof data);
    return status == ERROR_SUCCESS;
}

void WindowsLanguagePlatform::ShowMessage(int stringId) {
    const wchar_t* text = nullptr;
    const int length =
        LoadStringW(current, static_cast<UINT>(stringId), reinterpret_cast<LPWSTR>(&text), 0);
    // The text is read from the current module, so it follows the chosen language. If the module
    // lacks the string, the box still appears, with no text.
    const std::wstring message =
        length > 0 ? std::wstring(text, static_cast<std::size_t>(length)) : std::wstring();
    MessageBoxW(messageOwner, message.c_str(), applicationName.c_str(), MB_OK | MB_ICONINFORMATION);
}

void WindowsLanguagePlatform::ReportProblem(const std::string& text) {
    const std::string line = "ostrel: " + text + "\n";
    // Sent to the error stream and to the debugger, because a windowed program usually has no
    // console to show the first.
    std::fputs(line.c_str(), stderr);
    OutputDebugStringW(ToWide(line).c_str());
}

}  // namespace ostrel::win32
