// simulate reads its pressures and sizes as the other commands do: --unit for bare numbers and
// the warnings, atm as a unit, micro as either character.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CliRun.h"

namespace ostrel {
namespace {

using testing::Lines;
using testing::RunCli;

// Returns the arguments for one simulate run: a fixed gas, length, oven program and compound set,
// then the caller's options. Diameter and film are not among the fixed ones, so each test supplies
// them, either inside its own options or by appending to the returned vector before RunCli.
std::vector<std::string> Simulate(std::initializer_list<std::string> more) {
    std::vector<std::string> args = {"simulate",
                                     "--gas",
                                     "H2",
                                     "--length",
                                     "11.18m",
                                     "--program",
                                     "40C:1min,10C/min:300C:3min",
                                     "--compounds",
                                     "Leppert2020b"};
    args.insert(args.end(), more);
    return args;
}

// Each pair of command lines means the same run: the same JSON, inputs and all.
TEST(SimulateOptionsTest, UnitsAsTheOtherCommandsReadThem) {
    const struct {
        // Each list is initialized in place inside cases, so its strings live as long as cases
        // does. Copying a list elsewhere would not copy the strings.
        std::initializer_list<std::string> written;
        // The second spelling gives the same pressure without relying on --unit or atm. A bare
        // number without --unit is in kPa, so 0.5ATM is 0.5 × 101.325 = 50.6625. A value with its
        // own unit keeps it: 45psi stays psi beside --unit bar, while the bare 1 becomes 100kPa.
        std::initializer_list<std::string> meant;
    } cases[] = {
        {{"--inlet", "45", "--unit", "psi"}, {"--inlet", "45psi"}},
        {{"--inlet", "3,4", "--unit", "bar"}, {"--inlet", "300kPa,400kPa"}},
        {{"--inlet", "45psi", "--ambient", "1", "--unit", "bar"},
         {"--inlet", "45psi", "--ambient", "100kPa"}},
        {{"--inlet", "300", "--outlet", "1atm"}, {"--inlet", "300", "--outlet", "101.325kPa"}},
        {{"--inlet", "300", "--outlet", "0.5ATM"}, {"--inlet", "300", "--outlet", "50.6625"}},
        {{"--inlet", "300", "--ambient", "0.99atm"}, {"--inlet", "300", "--ambient", "100.31175"}},
        {{"--inlet", "300kPa", "--max-inlet", "40", "--unit", "psi"},
         {"--inlet", "300kPa", "--max-inlet", "40psi"}},
    };
    for (const auto& c : cases) {
        std::vector<std::string> written = Simulate(c.written);
        std::vector<std::string> meant = Simulate(c.meant);
        // Pointers, so that the sizes are appended to the vectors themselves and not to copies.
        for (auto* args : {&written, &meant}) {
            args->insert(args->end(),
                         {"--diameter", "0.104mm", "--film", "0.104um", "--format", "json"});
        }
        const auto got = RunCli(written);
        const auto expected = RunCli(meant);
        SCOPED_TRACE(*(c.written.begin() + 1));
        // Both runs must succeed before they are compared, since two runs failing alike would also
        // match.
        ASSERT_EQ(got.status, 0) << got.err;
        ASSERT_EQ(expected.status, 0) << expected.err;
        // The inputs echoed at full precision, the peaks and the warnings: all alike.
        EXPECT_EQ(got.out, expected.out);
        EXPECT_EQ(got.err, expected.err);
    }
}

// The micro sign (U+00B5) and the Greek mu (U+03BC) look alike and both are typed.
TEST(SimulateOptionsTest, MicroAsEitherCharacter) {
    // The plain spelling, with the diameter in mm: 0.104mm must give the same output as 104
    // micrometres below.
    const std::vector<std::string> reference =
        Simulate({"--inlet", "300", "--diameter", "0.104mm", "--film", "0.104um"});
    const auto expected = RunCli(reference);
    ASSERT_EQ(expected.status, 0) << expected.err;
    // Written as escapes because the two characters cannot be told apart in the source.
    for (const char* micro : {"\u00b5", "\u03bc"}) {
        SCOPED_TRACE(micro);
        const auto got =
            RunCli(Simulate({"--inlet", "300", "--diameter", std::string("104") + micro + "m",
                             "--film", std::string("0.104") + micro + "m"}));
        EXPECT_EQ(got.status, 0) << got.err;
        EXPECT_EQ(got.out, expected.out);
    }
}

// The warnings speak the display unit: --unit, else the first inlet level's.
TEST(SimulateOptionsTest, WarningsInTheDisplayUnit) {
    const struct {
        std::initializer_list<std::string> options;
        // The limit set below, 40psi, is shown converted to the display unit: 275.8 kPa or 2.758
        // bar. Of several inlet levels over it the message names the highest, here 3.2bar of 3.1
        // and 3.2.
        const char* warning;
    } cases[] = {
        {{"--inlet", "45", "--unit", "psi"},
         "the inlet pressure, 45.0 psi, is above the inlet's limit of 40.0 psi (--max-inlet)"},
        {{"--inlet", "3.1bar,3.2bar"},
         "the inlet pressure, 3.200 bar, is above the inlet's limit of 2.758 bar (--max-inlet)"},
        {{"--inlet", "3.1bar", "--unit", "kPa"},
         "the inlet pressure, 310.0 kPa, is above the inlet's limit of 275.8 kPa (--max-inlet)"},
    };
    for (const auto& c : cases) {
        std::vector<std::string> args = Simulate(c.options);
        // The limit carries its own unit, so a case's --unit changes only how it is displayed.
        args.insert(args.end(),
                    {"--diameter", "0.104mm", "--film", "0.104um", "--max-inlet", "40psi"});
        const auto result = RunCli(args);
        ASSERT_EQ(result.status, 0) << result.err;
        const std::vector<std::string> lines = Lines(result.err);
        // Calling back() on an empty vector is undefined, so this has to stop the test.
        ASSERT_FALSE(lines.empty());
        EXPECT_EQ(lines.back(), std::string("ostrel-cli: warning: ") + c.warning);
    }
}

TEST(SimulateOptionsTest, AWrongUnitIsAUsageErrorAndABareNumberSaysItsUnit) {
    // Valid sizes, so that a failure can only come from the case's own options.
    const std::vector<std::string> size = {"--diameter", "0.104mm", "--film", "0.104um"};
    const struct {
        std::initializer_list<std::string> options;
        // 64 for a --unit that is not known, 65 for a value that cannot be read. Thus atm is
        // refused as --unit although --outlet takes 1atm.
        int status;
        const char* says;
    } cases[] = {
        {{"--inlet", "45", "--unit", "atm"}, 64, "--unit: unknown unit 'atm'"},
        {{"--inlet", "45x", "--unit", "psi"}, 65, "a bare number is in psi, as --unit says"},
        {{"--inlet", "45", "--outlet", "1atmx"}, 65, "--outlet: cannot read '1atmx'"},
        // Above ambient, "1atm" might be meant as the ambient itself.
        {{"--inlet", "1atm"}, 65, "--inlet: cannot read '1atm'"},
    };
    for (const auto& c : cases) {
        std::vector<std::string> args = Simulate(c.options);
        args.insert(args.end(), size.begin(), size.end());
        const auto result = RunCli(args);
        EXPECT_EQ(result.status, c.status) << c.says;
        EXPECT_NE(result.err.find(c.says), std::string::npos) << result.err;
        // A refused run prints no partial result; its message goes to the error stream alone.
        EXPECT_TRUE(result.out.empty());
    }
}

}  // namespace
}  // namespace ostrel
