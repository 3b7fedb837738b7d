// The real ostrel.exe started as users start it: with --version or --help from a console, with
// its output redirected, or from a shortcut with no console; and with a method file named, as a
// double-click on one starts it.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "SampleMethod.h"
#include "VisibleWindow.h"
#include "ids/MethodWindowIds.h"
#include "ids/ResourceIds.h"
#include "win32/Handles.h"
#include "win32/WideText.h"
#include "win32/WindowsLanguagePlatform.h"

namespace ostrel::win32 {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

// The program as built; the build tree is on Wine's drive Z:, which is the root.
const fs::path kProgram = fs::path(OSTREL_PROGRAM).make_preferred();
constexpr DWORD kEndMilliseconds = 30000;
constexpr auto kPatience = 30s;

// How the program is started: its standard output into a pipe, or no standard handles at all
// (as Explorer and shortcuts start it); in a folder of its own.
struct Started {
    KernelObject process;
    DWORD id = 0;
    KernelObject output;  // the pipe's reading end, when there is one
};

std::optional<Started> Start(const std::wstring& arguments, bool redirected,
                             const fs::path& folder = {}) {
    SECURITY_ATTRIBUTES inheritable{sizeof inheritable, nullptr, TRUE};
    HANDLE readEnd = nullptr;
    HANDLE writeEnd = nullptr;
    if (redirected && !CreatePipe(&readEnd, &writeEnd, &inheritable, 0)) return std::nullopt;
    KernelObject reading(readEnd);
    const KernelObject writing(writeEnd);
    if (redirected) SetHandleInformation(readEnd, HANDLE_FLAG_INHERIT, 0);
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESTDHANDLES;
    startup.hStdOutput = writeEnd;
    std::wstring commandLine = L"\"" + kProgram.wstring() + L"\" " + arguments;
    PROCESS_INFORMATION process{};
    if (!CreateProcessW(nullptr, commandLine.data(), nullptr, nullptr, redirected, 0, nullptr,
                        folder.empty() ? nullptr : folder.c_str(), &startup, &process)) {
        return std::nullopt;
    }
    CloseHandle(process.hThread);
    return Started{KernelObject(process.hProcess), process.dwProcessId, std::move(reading)};
}

// Everything written into the pipe until the program closed it.
std::string ReadAll(const Started& started) {
    std::string text;
    char buffer[4096];
    DWORD count = 0;
    while (ReadFile(started.output.Get(), buffer, sizeof buffer, &count, nullptr) && count > 0) {
        text.append(buffer, count);
    }
    return text;
}

std::optional<DWORD> ExitCode(const Started& started) {
    DWORD code = 0;
    if (WaitForSingleObject(started.process.Get(), kEndMilliseconds) != WAIT_OBJECT_0 ||
        !GetExitCodeProcess(started.process.Get(), &code)) {
        TerminateProcess(started.process.Get(), 1);
        return std::nullopt;
    }
    return code;
}

template <typename Condition>
bool WaitFor(Condition done) {
    const auto deadline = std::chrono::steady_clock::now() + kPatience;
    while (!done()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        std::this_thread::sleep_for(50ms);
    }
    return true;
}

// WM_GETTEXT itself: GetWindowTextW does not ask a control of another process.
std::string TextOf(HWND window) {
    std::wstring text(4096, L'\0');
    const LRESULT length =
        SendMessageW(window, WM_GETTEXT, text.size(), reinterpret_cast<LPARAM>(text.data()));
    text.resize(static_cast<std::size_t>(length));
    return ToUtf8(text);
}

bool IsMessageBox(HWND window) {
    wchar_t name[32] = {};
    GetClassNameW(window, name, 32);
    return std::wstring(name) == L"#32770" && Descendant(window, 0xFFFF) != nullptr;
}

HWND MessageBoxOf(DWORD processId) {
    for (HWND window : VisibleWindowsOf(processId)) {
        if (IsMessageBox(window)) return window;
    }
    return nullptr;
}

std::wstring ProfileKey() {
    return std::wstring(L"Software\\") + WindowsLanguagePlatform::kProfileKey + L"\\ostrel";
}

std::optional<std::string> LastMethodFile() {
    wchar_t text[1024];
    DWORD size = sizeof text;
    if (RegGetValueW(HKEY_CURRENT_USER, ProfileKey().c_str(), L"LastMethodFile", RRF_RT_REG_SZ,
                     nullptr, text, &size) != ERROR_SUCCESS) {
        return std::nullopt;
    }
    return ToUtf8(text);
}

void ForgetLastMethodFile() {
    RegDeleteKeyValueW(HKEY_CURRENT_USER, ProfileKey().c_str(), L"LastMethodFile");
}

TEST(ProgramAnswerTest, VersionAndHelpGoToRedirectedOutput) {
    for (const wchar_t* version : {L"--version", L"-v"}) {
        auto started = Start(version, true);
        ASSERT_TRUE(started.has_value());
        EXPECT_EQ(ReadAll(*started), "ostrel " OSTREL_PROJECT_VERSION "\r\n");
        EXPECT_EQ(ExitCode(*started), 0u);
    }
    for (const wchar_t* help : {L"--help", L"-h", L"/?", L"--frobnicate --help"}) {
        auto started = Start(help, true);
        ASSERT_TRUE(started.has_value());
        const std::string text = ReadAll(*started);
        EXPECT_EQ(text.rfind("Usage: ostrel.exe [options] [method]\r\n", 0), 0u) << text;
        for (const char* part :
             {"-h, --help", "-v, --version", ".ostrel-method", "HKEY_CURRENT_USER\\Software\\"}) {
            EXPECT_NE(text.find(part), std::string::npos) << part;
        }
        EXPECT_EQ(ExitCode(*started), 0u);
    }
}

// Started from a console with no redirection, the program writes into that console: here the
// test's own, read back from its screen.
TEST(ProgramAnswerTest, VersionGoesToTheConsoleItWasStartedFrom) {
    FreeConsole();
    ASSERT_TRUE(AllocConsole());
    const HANDLE screen =
        CreateFileW(L"CONOUT$", GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE,
                    nullptr, OPEN_EXISTING, 0, nullptr);
    ASSERT_NE(screen, INVALID_HANDLE_VALUE);
    const KernelObject screenOwner(screen);
    auto started = Start(L"--version", false);
    ASSERT_TRUE(started.has_value());
    // Not a message box: the console was there.
    EXPECT_FALSE(WaitFor([&] {
                     return MessageBoxOf(started->id) != nullptr ||
                            WaitForSingleObject(started->process.Get(), 0) == WAIT_OBJECT_0;
                 }) &&
                 MessageBoxOf(started->id) != nullptr);
    EXPECT_EQ(ExitCode(*started), 0u);
    std::wstring line(40, L'\0');
    DWORD read = 0;
    ASSERT_TRUE(ReadConsoleOutputCharacterW(screen, line.data(), static_cast<DWORD>(line.size()),
                                            {0, 0}, &read));
    line.resize(read);
    EXPECT_EQ(ToUtf8(line.substr(0, line.find_last_not_of(L' ') + 1)),
              "ostrel " OSTREL_PROJECT_VERSION);
    FreeConsole();
}

// From a shortcut there is no console to write to: the answer is shown in a message box.
TEST(ProgramAnswerTest, WithoutAConsoleTheAnswerIsShown) {
    FreeConsole();
    auto started = Start(L"--version", false);
    ASSERT_TRUE(started.has_value());
    HWND box = nullptr;
    ASSERT_TRUE(WaitFor([&] { return (box = MessageBoxOf(started->id)); }));
    EXPECT_EQ(TextOf(Descendant(box, 0xFFFF)), "ostrel " OSTREL_PROJECT_VERSION "\r\n");
    EXPECT_EQ(TextOf(box), "Ostrel");
    EXPECT_TRUE(VisibleWindowsOf(started->id).size() == 1u);  // no calculator
    PostMessageW(box, WM_COMMAND, IDOK, 0);
    EXPECT_EQ(ExitCode(*started), 0u);
}

class ProgramMethodTest : public ::testing::Test {
protected:
    void SetUp() override {
        ForgetLastMethodFile();
        wchar_t temporary[MAX_PATH];
        ASSERT_GT(GetTempPathW(MAX_PATH, temporary), 0u);
        folder = fs::path(temporary) / L"ostrel методы";
        fs::create_directories(folder);
    }
    void TearDown() override {
        ForgetLastMethodFile();
        std::error_code ignored;
        fs::remove_all(folder, ignored);
    }

    fs::path WriteMethod(const std::wstring& name) const {
        const fs::path path = folder / name;
        std::ofstream(path, std::ios::binary) << kSampleMethod;
        return path;
    }

    // Closes the calculator, which ends the program.
    static std::optional<DWORD> CloseProgram(const Started& started) {
        const HWND calculator = WindowWith(started.id, ids::kLanguageButton);
        if (calculator) PostMessageW(calculator, WM_CLOSE, 0, 0);
        return ExitCode(started);
    }

    fs::path folder;
};

// What a double-click on a method file starts ("ostrel.exe" "%1"), and a name relative to the
// folder the program is started in: the oven program window shows the file's method over the
// calculator, and keeps the full path for the next start.
TEST_F(ProgramMethodTest, AMethodFileNamedOpensInTheOvenProgramWindow) {
    const fs::path method = WriteMethod(L"split 1:10.ostrel-method");
    for (const std::wstring& argument :
         {L"\"" + method.wstring() + L"\"", std::wstring(L"\"split 1:10.ostrel-method\"")}) {
        ForgetLastMethodFile();
        auto started = Start(argument, false, folder);
        ASSERT_TRUE(started.has_value());
        HWND window = nullptr;
        ASSERT_TRUE(WaitFor([&] {
            window = WindowWith(started->id, method_ids::kInitialTemperatureBox);
            return window && TextOf(Descendant(window, method_ids::kInitialTemperatureBox)) ==
                                 kSampleInitialTemperature;
        }));
        EXPECT_EQ(TextOf(Descendant(window, method_ids::kProgramColumn.lengthBox)), kSampleLength);
        EXPECT_EQ(TextOf(Descendant(window, method_ids::kInletPressureBox)), kSampleInletPressure);
        EXPECT_NE(WindowWith(started->id, ids::kLanguageButton), nullptr);
        EXPECT_EQ(MessageBoxOf(started->id), nullptr);
        EXPECT_EQ(LastMethodFile(), ToUtf8(method.wstring()));
        EXPECT_EQ(CloseProgram(*started), 0u);
    }
}

// A file the window's Open refuses is refused with Open's message, over the window.
TEST_F(ProgramMethodTest, AFileThatIsNoMethodIsRefusedWithTheReason) {
    const fs::path missing = folder / L"gone.ostrel-method";
    auto started = Start(L"\"" + missing.wstring() + L"\"", false);
    ASSERT_TRUE(started.has_value());
    HWND box = nullptr;
    ASSERT_TRUE(WaitFor([&] { return (box = MessageBoxOf(started->id)); }));
    const std::string text = TextOf(Descendant(box, 0xFFFF));
    EXPECT_NE(text.find(ToUtf8(missing.wstring())), std::string::npos) << text;
    EXPECT_NE(WindowWith(started->id, method_ids::kInitialTemperatureBox), nullptr);
    PostMessageW(box, WM_COMMAND, IDOK, 0);
    EXPECT_TRUE(WaitFor([&] { return MessageBoxOf(started->id) == nullptr; }));
    EXPECT_EQ(LastMethodFile(), std::nullopt);
    EXPECT_EQ(CloseProgram(*started), 0u);
}

}  // namespace
}  // namespace ostrel::win32
