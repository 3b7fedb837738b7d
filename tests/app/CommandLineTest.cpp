/*
 * Checks how a list of arguments is read into requests and a method path, and which text answers
 * them. The table gives whole argument lists, program name first, straight to CommandLine, so the
 * arguments of the test program itself play no part. Each row states the full result, and what a
 * row leaves out is expected to be empty. The tests after the table cover the text that Answer
 * makes from the same requests.
 */
#include "app/CommandLine.h"

#include <gtest/gtest.h>

#include <QDir>

#include "tests/support/QtPrinters.h"

namespace ostrel {
namespace {

// The method comes last and has a default, so a row without a file can leave it out; empty then
// means that no path is expected.
struct CommandLineCase {
    const char* name;
    QStringList arguments;
    bool help;
    bool version;
    bool printWindow;
    QString method = {};  // relative to the current folder
};

// GoogleTest finds this overload by the type's namespace and shows a row by its name instead of
// its raw bytes.
void PrintTo(const CommandLineCase& testCase, std::ostream* out) {
    *out << testCase.name;
}

class CommandLineTest : public ::testing::TestWithParam<CommandLineCase> {};

// All four results are compared for every row, so a row for one option also shows that it sets off
// none of the others.
TEST_P(CommandLineTest, ReadsWhatIsAskedAndIgnoresTheRest) {
    const CommandLine commandLine(GetParam().arguments);
    EXPECT_EQ(commandLine.WantsHelp(), GetParam().help);
    EXPECT_EQ(commandLine.WantsVersion(), GetParam().version);
    EXPECT_EQ(commandLine.WantsWindowPrinted(), GetParam().printWindow);
    const QString& method = GetParam().method;
    // An empty or absolute path is expected unchanged, a relative one made absolute: in /tmp,
    // "column.txt" becomes "/tmp/column.txt". Empty must be left out of that step, or the current
    // folder itself would be expected as the method.
    EXPECT_EQ(commandLine.MethodPath(), method.isEmpty() || QDir::isAbsolutePath(method)
                                            ? method
                                            : QDir::current().absoluteFilePath(method));
}

// The row names become the ends of the test names, so they must be unique and hold only letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Arguments, CommandLineTest,
    ::testing::Values(
        CommandLineCase{"Nothing", {"ostrel"}, false, false, false},
        CommandLineCase{"LongHelp", {"ostrel", "--help"}, true, false, false},
        CommandLineCase{"ShortHelp", {"ostrel", "-h"}, true, false, false},
        CommandLineCase{"HelpAllIsNotOffered", {"ostrel", "--help-all"}, false, false, false},
        CommandLineCase{"LongVersion", {"ostrel", "--version"}, false, true, false},
        CommandLineCase{"ShortVersion", {"ostrel", "-v"}, false, true, false},
        CommandLineCase{"PrintWindow", {"ostrel", "--print-window"}, false, false, true},
        CommandLineCase{"FileName", {"ostrel", "column.txt"}, false, false, false, "column.txt"},
        CommandLineCase{"AbsoluteMethod",
                        {"ostrel", "/home/u/методы/split 1:10.ostrel-method"},
                        false,
                        false,
                        false,
                        "/home/u/методы/split 1:10.ostrel-method"},
        // The first names the method; the rest are ignored as unknown options are.
        CommandLineCase{"TwoFiles",
                        {"ostrel", "a.ostrel-method", "b.ostrel-method"},
                        false,
                        false,
                        false,
                        "a.ostrel-method"},
        CommandLineCase{"MethodAndPrintWindow",
                        {"ostrel", "a.ostrel-method", "--print-window"},
                        false,
                        false,
                        true,
                        "a.ostrel-method"},
        CommandLineCase{"EmptyArgument", {"ostrel", ""}, false, false, false},
        CommandLineCase{"UnknownOption", {"ostrel", "--frobnicate", "-x"}, false, false, false},
        CommandLineCase{
            "VersionAfterUnknown", {"ostrel", "--frobnicate", "--version"}, false, true, false},
        // Qt's options with a value are Qt's to take: read before QApplication has taken them,
        // the value looks like a file, so the program reads its method after (check-program.sh).
        CommandLineCase{"QtPlatformOption",
                        {"ostrel", "-platform", "offscreen", "--print-window"},
                        false,
                        false,
                        true,
                        "offscreen"},
        // Qt's own single-dash options hold the letters of -h and -v.
        CommandLineCase{"QtReverseOption", {"ostrel", "-reverse"}, false, false, false},
        CommandLineCase{
            "QtStyleSheetOption", {"ostrel", "-stylesheet", "a.qss"}, false, false, false, "a.qss"},
        // A file whose name begins with a dash, after "--".
        CommandLineCase{
            "AfterDoubleDash", {"ostrel", "--", "--version"}, false, false, false, "--version"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(CommandLineAnswerTest, VersionIsTheNameAndTheProductVersionOnOneLine) {
    const CommandLine commandLine({"ostrel", "--version"});
    // The name and version are those passed in, and the line break belongs to the answer.
    EXPECT_EQ(commandLine.Answer("ostrel", "1.1.0.1"), "ostrel 1.1.0.1\n");
}

TEST(CommandLineAnswerTest, HelpNamesEveryOptionAndWhereTheSettingsAre) {
    const QString help = CommandLine({"ostrel", "--help"}).Answer("ostrel", "1.1.0.1");
    // Only these parts are looked for, so the wording around them can change freely. Plain ASCII
    // is enough for QLatin1String.
    for (const char* part : {"--help", "--version", "--print-window", "[method]", ".ostrel-method",
                             "~/.config/ostrel/"}) {
        EXPECT_TRUE(help.contains(QLatin1String(part))) << part;
    }
    // The counterpart of the HelpAllIsNotOffered row: an option that is not read must not be
    // advertised either.
    EXPECT_FALSE(help.contains(QLatin1String("--help-all")));
}

TEST(CommandLineAnswerTest, OpeningTheCalculatorHasNoAnswer) {
    // Printing the window is a request too, but not one answered with text. An empty answer, null
    // or not, compares equal to QString().
    EXPECT_EQ(CommandLine({"ostrel", "--print-window"}).Answer("ostrel", "1.1.0.1"), QString());
    EXPECT_EQ(CommandLine({"ostrel"}).Answer("ostrel", "1.1.0.1"), QString());
}

}  // namespace
}  // namespace ostrel
