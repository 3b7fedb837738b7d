#pragma once

#include <string>

namespace ostrel::win32 {

// What ostrel.exe's command line asks for, as ostrel's on Linux: --help (-h, -?, /?) and
// --version (-v) are answered without a window; the first argument that is not an option names
// a method file, which opens in the oven program window over the calculator (what a double-click
// on a method file starts: "ostrel.exe" "%1"); other options are ignored, and "--" ends them.
struct CommandLine {
    bool wantsHelp = false;
    bool wantsVersion = false;
    std::string methodPath;  // UTF-8, absolute; empty when none is named

    // The arguments of a command line as Windows splits them (CommandLineToArgvW); the first is
    // the program. Relative method paths are completed from the current folder.
    static CommandLine Read(const wchar_t* commandLine);

    // The text that answers --help or --version, for the program named programName (the
    // executable's file name); empty when the calculator should open.
    std::wstring Answer(const std::wstring& programName, const std::wstring& version) const;
};

}  // namespace ostrel::win32
