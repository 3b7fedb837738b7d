// The Windows entry point: the arguments as the user typed them, whatever the ANSI code page
// ("0.25µm", "100°C"), and a console that shows the tool's UTF-8 while it runs. Only the
// executable has it; the tool's code stays free of Windows.
#include <windows.h>

#include <iostream>
#include <string>
#include <vector>

#include "CommandLine.h"

namespace {

std::string ToUtf8(const wchar_t* text) {
    const int size = WideCharToMultiByte(CP_UTF8, 0, text, -1, nullptr, 0, nullptr, nullptr);
    if (size <= 1) {
        return {};
    }
    std::string utf8(static_cast<std::size_t>(size), '\0');
    WideCharToMultiByte(CP_UTF8, 0, text, -1, utf8.data(), size, nullptr, nullptr);
    utf8.pop_back();  // the terminator the count includes
    return utf8;
}

// The console's output code page is the console's, not the process's: set back on the way out.
class Utf8Console {
public:
    Utf8Console() : saved(GetConsoleOutputCP()) {
        if (saved != 0) {
            SetConsoleOutputCP(CP_UTF8);
        }
    }
    ~Utf8Console() {
        if (saved != 0) {
            SetConsoleOutputCP(saved);
        }
    }
    Utf8Console(const Utf8Console&) = delete;
    Utf8Console& operator=(const Utf8Console&) = delete;

private:
    UINT saved;  // 0 without a console
};

}  // namespace

int wmain(int argc, wchar_t** argv) {
    std::vector<std::string> arguments;
    for (int i = 0; i < argc; ++i) {
        arguments.push_back(ToUtf8(argv[i]));
    }
    std::vector<const char*> pointers;
    for (const std::string& argument : arguments) {
        pointers.push_back(argument.c_str());
    }
    const Utf8Console console;
    return ostrel::cli::RunCommandLine(argc, pointers.data(), std::cout, std::cerr);
}
