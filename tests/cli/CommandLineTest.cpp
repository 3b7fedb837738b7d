#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CliRun.h"

namespace ostrel {
namespace {

using testing::CsvCells;
using testing::Lines;
using testing::RunCli;

const std::vector<std::string> kColumn = {"--length", "30m",    "--diameter",
                                          "0.25mm",   "--film", "0.25um"};

std::vector<std::string> Args(std::initializer_list<std::string> command,
                              std::initializer_list<std::string> more = {}) {
    std::vector<std::string> args(command);
    args.insert(args.end(), kColumn.begin(), kColumn.end());
    args.insert(args.end(), more);
    return args;
}

TEST(CommandLineTest, CalcPrintsAnAlignedTableByDefault) {
    const auto result = RunCli(Args({"calc"}, {"--temp", "100C", "--inlet", "100kPa"}));
    ASSERT_EQ(result.status, 0) << result.err;
    const std::vector<std::string> lines = Lines(result.out);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].size(), lines[1].size());
    EXPECT_NE(lines[1].find("  1.001"), std::string::npos) << lines[1];
    EXPECT_NE(lines[1].find("  27.6"), std::string::npos) << lines[1];
    EXPECT_NE(lines[1].find("  1.812"), std::string::npos) << lines[1];
}

TEST(CommandLineTest, ProgramTableInCsvHasOneRowPerBreakpointAndStep) {
    const auto result =
        RunCli(Args({"program"}, {"--flow", "1.0", "--program", "50C:2min,10C/min:200C:1min",
                                  "--step", "5min", "--format", "csv"}));
    ASSERT_EQ(result.status, 0) << result.err;
    const std::vector<std::string> lines = Lines(result.out);
    // 0, 2, 5, 10, 15, 17 and 18 minutes.
    ASSERT_EQ(lines.size(), 8u);
    EXPECT_EQ(lines[0],
              "time_min,oven_temp_C,inlet_pressure_kPa,outlet_flow_mL_min,velocity_cm_s,"
              "holdup_min,inlet_flow_mL_min");
    EXPECT_EQ(CsvCells(lines[3])[0], "5.00");
    EXPECT_EQ(CsvCells(lines[3])[1], "80.0");
    for (std::size_t i = 1; i < lines.size(); ++i) {
        EXPECT_EQ(CsvCells(lines[i])[3], "1.000") << lines[i];
    }
}

TEST(CommandLineTest, JsonRowsCarryNumbersUnquoted) {
    const auto result =
        RunCli(Args({"program"}, {"--inlet", "15psi", "--program", "40:1", "--format", "json"}));
    ASSERT_EQ(result.status, 0) << result.err;
    EXPECT_NE(result.out.find("\"inlet_pressure_psi\": 15.0,"), std::string::npos) << result.out;
    EXPECT_EQ(result.out.front(), '[');
}

TEST(CommandLineTest, TranslationToHydrogenLocksRetentionAndWarnsOnPhaseRatio) {
    const auto locked =
        RunCli(Args({"translate"}, {"--inlet", "100kPa", "--program", "50:2,10:200:1", "--to-gas",
                                    "H2", "--lock", "--format", "csv"}));
    ASSERT_EQ(locked.status, 0) << locked.err;
    EXPECT_NE(locked.out.find("speed_gain,1.0000"), std::string::npos) << locked.out;
    EXPECT_NE(locked.out.find("ramp 1,10.00,200.0,1.00"), std::string::npos) << locked.out;
    EXPECT_EQ(locked.err, "");

    const auto faster = RunCli(
        Args({"translate"}, {"--inlet", "100kPa", "--program", "50:2,10:200:1", "--to-diameter",
                             "0.18mm", "--to-length", "20m", "--gain", "2"}));
    ASSERT_EQ(faster.status, 0) << faster.err;
    EXPECT_NE(faster.out.find("20.00"), std::string::npos) << faster.out;
    EXPECT_NE(faster.err.find("warning: the phase ratios differ"), std::string::npos);
}

TEST(CommandLineTest, HelpShowsExamples) {
    const auto result = RunCli({"--help"});
    EXPECT_EQ(result.status, 0);
    EXPECT_NE(result.out.find("Examples:"), std::string::npos);
    EXPECT_NE(result.out.find("translate"), std::string::npos);
}

TEST(CommandLineTest, EveryBadInputGivesAMessageAndAFailingStatus) {
    const struct {
        std::vector<std::string> args;
        std::string message;
    } cases[] = {
        {{}, "subcommand"},
        {{"fly"}, "subcommand"},
        {{"calc", "--temp", "100C", "--inlet", "1bar"}, "--length"},
        {Args({"calc"}, {"--temp", "100C"}), "exactly one of --inlet"},
        {Args({"calc"}, {"--temp", "100C", "--inlet", "1bar", "--flow", "1"}), "exactly one"},
        {Args({"calc"}, {"--temp", "hot", "--inlet", "1bar"}), "--temp: cannot read 'hot'"},
        {Args({"calc"}, {"--temp", "100C", "--inlet", "1atm"}), "--inlet: cannot read '1atm'"},
        {Args({"calc"}, {"--temp", "100C", "--inlet", "1bar", "--gas", "Xe"}), "unknown gas"},
        {Args({"calc"}, {"--temp", "100C", "--inlet", "1bar", "--outlet", "none"}), "--outlet"},
        {Args({"calc"}, {"--temp", "100C", "--inlet", "1bar", "--format", "xml"}), "--format"},
        {Args({"calc"}, {"--temp", "100C", "--inlet", "1bar", "--unit", "torr"}), "--unit"},
        {{"calc", "--length", "0m", "--diameter", "0.25mm", "--film", "0.25um", "--temp", "100C",
          "--inlet", "1bar"},
         "the column length must be above zero"},
        {Args({"calc"}, {"--temp", "-300C", "--inlet", "1bar"}), "absolute zero"},
        {Args({"calc"}, {"--temp", "100C", "--inlet", "10kPa", "--outlet", "150kPa"}),
         "at or below the outlet"},
        {{"calc", "--length", "30m", "--diameter", "0.25mm", "--film", "125um", "--temp", "100C",
          "--inlet", "1bar"},
         "film thickness is as thick as the column's radius"},
        {Args({"program"}, {"--inlet", "1bar", "--program", "50:0"}), "lasts no time"},
        {Args({"program"}, {"--inlet", "1bar", "--program", "50:1,0:100:1"}),
         "ramp 1 rate never reaches"},
        {Args({"program"}, {"--inlet", "1bar", "--program", "50:1,5:100:1", "--step", "1e-9min"}),
         "more rows"},
        {Args({"program"}, {"--inlet", "1bar", "--program", "50:1", "--step", "10K"}), "--step"},
        {Args({"translate"}, {"--inlet", "1bar", "--program", "50:1"}), "exactly one of --lock"},
        {Args({"translate"}, {"--inlet", "1bar", "--program", "50:1", "--gain", "0"}),
         "speed gain must be above zero"},
        {Args({"translate"},
              {"--inlet", "1bar", "--program", "50:1", "--lock", "--to-length", "-5m"}),
         "new column's column length"},
    };
    for (const auto& c : cases) {
        const auto result = RunCli(c.args);
        EXPECT_NE(result.status, 0) << c.message;
        EXPECT_NE(result.err.find(c.message), std::string::npos)
            << "expected '" << c.message << "' in: " << result.err;
        EXPECT_EQ(result.out.find("1.0"), std::string::npos) << c.message;
    }
}

}  // namespace
}  // namespace ostrel
