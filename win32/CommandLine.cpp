/*
 * Turns the process's command line into a few requests and words the text for two of them. Read
 * walks the split arguments once and fills a CommandLine; Answer then looks only at its flags, so
 * Read comes first and an empty answer leaves the way to the window. Nothing here prints, and a
 * failure to split the line or to complete a path falls back to the defaults or to the path as
 * typed.
 */
#include "CommandLine.h"

#include <memory>

#include "WideText.h"
#include "Win32Api.h"
#include "WindowsLanguagePlatform.h"
// After windows.h, whose types it needs.
#include <shellapi.h>

namespace ostrel::win32 {
namespace {

bool IsOneOf(const std::wstring& argument, std::initializer_list<const wchar_t*> names) {
    for (const wchar_t* name : names) {
        if (argument == name) return true;
    }
    return false;
}

std::wstring FullPath(const std::wstring& path) {
    // The first call gives the size with the closing null, the second the length without it: for
    // C:\a.txt 9, then 8. A second result of 9 or more means the path no longer fits the buffer,
    // and the path is returned as given.
    const DWORD length = GetFullPathNameW(path.c_str(), 0, nullptr, nullptr);
    if (length == 0) return path;
    std::wstring full(length, L'\0');
    const DWORD written = GetFullPathNameW(path.c_str(), length, full.data(), nullptr);
    if (written == 0 || written >= length) return path;
    full.resize(written);
    return full;
}

// Without its extension: the name the version line gives, as on Linux.
std::wstring BaseName(const std::wstring& programName) {
    const std::size_t dot = programName.rfind(L'.');
    return dot == std::wstring::npos ? programName : programName.substr(0, dot);
}

}  // namespace

CommandLine CommandLine::Read(const wchar_t* commandLine) {
    CommandLine read;
    int count = 0;
    const std::unique_ptr<LPWSTR, decltype(&LocalFree)> arguments(
        CommandLineToArgvW(commandLine, &count), &LocalFree);
    // With nothing to read, the defaults stand and the calculator opens.
    if (!arguments) return read;
    bool optionsEnded = false;
    for (int i = 1; i < count; ++i) {
        const std::wstring argument = arguments.get()[i];
        // A lone dash is too short for an option and counts as a path, as does /x, since /? is the
        // one slash form taken.
        const bool isOption =
            !optionsEnded && argument.size() > 1 && (argument.front() == L'-' || argument == L"/?");
        if (!isOption) {
            if (read.methodPath.empty() && !argument.empty()) {
                read.methodPath = ToUtf8(FullPath(argument));
            }
        } else if (argument == L"--") {
            optionsEnded = true;
        } else if (IsOneOf(argument, {L"-h", L"--help", L"-?", L"/?"})) {
            read.wantsHelp = true;
        } else if (IsOneOf(argument, {L"-v", L"--version"})) {
            read.wantsVersion = true;
        }
    }
    return read;
}

std::wstring CommandLine::Answer(const std::wstring& programName,
                                 const std::wstring& version) const {
    // Help wins when both were asked for.
    if (wantsHelp) {
        return L"Usage: " + programName +
               L" [options] [method]\r\n"
               L"Pressure and flow calculator for gas-chromatography capillary columns.\r\n"
               L"Without options it opens the calculator; its settings are kept in the "
               L"registry,\r\n"
               L"HKEY_CURRENT_USER\\Software\\" +
               std::wstring(WindowsLanguagePlatform::kProfileKey) + L"\\" + BaseName(programName) +
               L".\r\n"
               L"\r\n"
               L"Options:\r\n"
               L"  -h, --help     Displays help on commandline options.\r\n"
               L"  -v, --version  Displays version information.\r\n"
               L"\r\n"
               L"Arguments:\r\n"
               L"  method         A method file (.ostrel-method) to open in the oven program "
               L"window.\r\n";
    }
    if (wantsVersion) return BaseName(programName) + L" " + version + L"\r\n";
    return {};
}

}  // namespace ostrel::win32
