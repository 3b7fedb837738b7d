// Ostrel on Windows: the calculator dialog on the real Win32 controls.
#include <filesystem>

#include "COstrelApp.h"
#include "CommandLine.h"
#include "ConsoleAnswer.h"
#include "VersionResource.h"
#include "WideText.h"

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int) {
    using namespace ostrel::win32;
    // GetCommandLineW includes the program name, which wWinMain's own string argument lacks.
    const CommandLine commandLine = CommandLine::Read(GetCommandLineW());
    if (commandLine.wantsHelp || commandLine.wantsVersion) {
        const std::wstring program = std::filesystem::path(ExecutablePath()).filename().wstring();
        const std::wstring answer = commandLine.Answer(program, ToWide(ProductVersionText()));
        // The exit code is 0 only when ShowAnswer returns true.
        return ShowAnswer(answer, L"Ostrel") ? 0 : 1;
    }
    // Constructed only once the help and version branch is passed; being static, it outlives the
    // return from this function.
    static COstrelApp app;
    return app.InitInstance(commandLine.methodPath);
}
