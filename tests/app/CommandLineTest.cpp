/*
 * Checks how CommandLine turns an argument list into three independent wishes, and what text it
 * answers with. The parameterised test runs over a table of argument lists, and the separate tests
 * compare the answers for version, help and a plain start. Arguments are passed as a list whose
 * first entry is the program name, so no process or application object is involved.
 */
#include "app/CommandLine.h"

#include <gtest/gtest.h>

#include "tests/support/QtPrinters.h"

namespace ostrel {
namespace {

// One row of the table: the arguments and the three answers expected from them.
struct CommandLineCase {
    // Also becomes the end of the test's name, so it must be unique in the table and hold only
    // letters, digits or underscores.
    const char* name;
    QStringList arguments;
    bool help;
    bool version;
    bool printWindow;
};

// GoogleTest finds this overload by the argument's type; without it a failure would show the row
// as raw bytes.
void PrintTo(const CommandLineCase& testCase, std::ostream* out) {
    *out << testCase.name;
}

class CommandLineTest : public ::testing::TestWithParam<CommandLineCase> {};

TEST_P(CommandLineTest, ReadsWhatIsAskedAndIgnoresTheRest) {
    const CommandLine commandLine(GetParam().arguments);
    EXPECT_EQ(commandLine.WantsHelp(), GetParam().help);
    EXPECT_EQ(commandLine.WantsVersion(), GetParam().version);
    EXPECT_EQ(commandLine.WantsWindowPrinted(), GetParam().printWindow);
}

// The rows cover both spellings of help and version, and arguments that must be passed over
// without ending the reading: after the unknown --frobnicate, --version still counts. The bare
// double dash does end it, so the --version behind it is an ordinary argument.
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
        CommandLineCase{"FileName", {"ostrel", "column.txt"}, false, false, false},
        CommandLineCase{"UnknownOption", {"ostrel", "--frobnicate", "-x"}, false, false, false},
        CommandLineCase{
            "VersionAfterUnknown", {"ostrel", "--frobnicate", "--version"}, false, true, false},
        CommandLineCase{"QtPlatformOption",
                        {"ostrel", "-platform", "offscreen", "--print-window"},
                        false,
                        false,
                        true},
        // Qt's own single-dash options hold the letters of -h and -v.
        CommandLineCase{"QtReverseOption", {"ostrel", "-reverse"}, false, false, false},
        CommandLineCase{
            "QtStyleSheetOption", {"ostrel", "-stylesheet", "a.qss"}, false, false, false},
        CommandLineCase{"AfterDoubleDash", {"ostrel", "--", "--version"}, false, false, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(CommandLineAnswerTest, VersionIsTheNameAndTheProductVersionOnOneLine) {
    const CommandLine commandLine({"ostrel", "--version"});
    // The line break belongs to the answer, so the caller can print the text as it is.
    EXPECT_EQ(commandLine.Answer("ostrel", "1.1.0.1"), "ostrel 1.1.0.1\n");
}

TEST(CommandLineAnswerTest, HelpNamesEveryOptionAndWhereTheSettingsAre) {
    const QString help = CommandLine({"ostrel", "--help"}).Answer("ostrel", "1.1.0.1");
    for (const char* part : {"--help", "--version", "--print-window", "~/.config/ostrel/"}) {
        EXPECT_TRUE(help.contains(QLatin1String(part))) << part;
    }
    // The search for "--help" above would also be satisfied by "--help-all", so the longer name is
    // ruled out separately.
    EXPECT_FALSE(help.contains(QLatin1String("--help-all")));
}

TEST(CommandLineAnswerTest, OpeningTheCalculatorHasNoAnswer) {
    // QString compares null and empty as equal, so this accepts either as no answer.
    EXPECT_EQ(CommandLine({"ostrel", "--print-window"}).Answer("ostrel", "1.1.0.1"), QString());
    EXPECT_EQ(CommandLine({"ostrel"}).Answer("ostrel", "1.1.0.1"), QString());
}

}  // namespace
}  // namespace ostrel
