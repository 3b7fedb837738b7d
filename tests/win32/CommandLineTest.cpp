/*
 * Feeds whole command lines, program name first, to CommandLine::Read and compares the help flag,
 * the version flag and the method path it returns. The parameterised test runs once for each row
 * of the table at its instantiation, so a new case needs only a new row. A separate test passes
 * the result on to Answer and checks the text that comes back.
 */
#include "win32/CommandLine.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "win32/WideText.h"

namespace ostrel::win32 {
namespace {

struct CommandLineCase {
    const char* name;
    const wchar_t* commandLine;
    bool help;
    bool version;
    const wchar_t* method;  // relative to the current folder; empty for none
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the struct's namespace;
// without it a failure would show the row's raw bytes.
void PrintTo(const CommandLineCase& testCase, std::ostream* out) {
    *out << testCase.name;
}

class Win32CommandLineTest : public ::testing::TestWithParam<CommandLineCase> {};

TEST_P(Win32CommandLineTest, ReadsWhatIsAskedAndIgnoresTheRest) {
    const CommandLineCase& c = GetParam();
    const CommandLine read = CommandLine::Read(c.commandLine);
    EXPECT_EQ(read.wantsHelp, c.help);
    EXPECT_EQ(read.wantsVersion, c.version);
    const std::wstring method = c.method;
    // The expected path is built from the folder the test runs in: from C:\Work, "a.ostrel-method"
    // becomes C:\Work\a.ostrel-method, while a full path keeps its folder.
    EXPECT_EQ(read.methodPath,
              method.empty() ? "" : ToUtf8(std::filesystem::absolute(method).wstring()));
}

// Row names become part of the test names, so they must be unique and hold only letters and
// digits. Of two files the first is expected, and after "--" even "--version" counts as a file.
INSTANTIATE_TEST_SUITE_P(
    Arguments, Win32CommandLineTest,
    ::testing::Values(
        CommandLineCase{"Nothing", L"ostrel.exe", false, false, L""},
        CommandLineCase{"LongVersion", L"ostrel.exe --version", false, true, L""},
        CommandLineCase{"ShortVersion", L"\"C:\\Program Files\\Ostrel\\ostrel.exe\" -v", false,
                        true, L""},
        CommandLineCase{"LongHelp", L"ostrel.exe --help", true, false, L""},
        CommandLineCase{"ShortHelp", L"ostrel.exe -h", true, false, L""},
        CommandLineCase{"WindowsHelp", L"ostrel.exe /?", true, false, L""},
        CommandLineCase{"QuestionHelp", L"ostrel.exe -?", true, false, L""},
        CommandLineCase{"UnknownOptions", L"ostrel.exe --frobnicate -x", false, false, L""},
        CommandLineCase{"VersionAfterUnknown", L"ostrel.exe --frobnicate --version", false, true,
                        L""},
        // What the file association starts: "ostrel.exe" "%1".
        CommandLineCase{"AssociatedFile",
                        L"\"C:\\Ostrel\\ostrel.exe\" \"C:\\Методы\\split 1:10.ostrel-method\"",
                        false, false, L"C:\\Методы\\split 1:10.ostrel-method"},
        CommandLineCase{"RelativeFile", L"ostrel.exe a.ostrel-method", false, false,
                        L"a.ostrel-method"},
        CommandLineCase{"TwoFiles", L"ostrel.exe a.ostrel-method b.ostrel-method", false, false,
                        L"a.ostrel-method"},
        CommandLineCase{"EmptyArgument", L"ostrel.exe \"\"", false, false, L""},
        CommandLineCase{"AfterDoubleDash", L"ostrel.exe -- --version", false, false, L"--version"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Win32CommandLineAnswerTest, VersionIsTheNameAndTheProductVersionOnOneLine) {
    EXPECT_EQ(CommandLine::Read(L"ostrel.exe --version").Answer(L"ostrel.exe", L"1.1.0.1"),
              L"ostrel 1.1.0.1\r\n");
    // With neither help nor version asked for, the answer is empty.
    EXPECT_EQ(CommandLine::Read(L"ostrel.exe").Answer(L"ostrel.exe", L"1.1.0.1"), L"");
}

}  // namespace
}  // namespace ostrel::win32
