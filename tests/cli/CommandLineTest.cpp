/*
 * Tests the command line from its arguments to its status, output and messages. Args builds a
 * command around a shared column, RunCli runs it, and Lines and CsvCells take the output apart.
 * The tests cover the table, CSV and JSON forms, the translation between columns and gases, bad
 * input, bare numbers, warnings and outputs that cannot be written. A run that only warns still
 * ends with status 0 and prints its result, while one that fails leaves the output empty and
 * explains itself on the error stream.
 */
#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <streambuf>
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

// Places the column between the subcommand and the further options: Args({"calc"}, {"--temp",
// "100C"}) gives calc, the six words of kColumn, then --temp 100C. Tests that need another column
// write out all their arguments.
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
    // Equal lengths of the header and the row show that the columns were padded.
    EXPECT_EQ(lines[0].size(), lines[1].size());
    // The two leading spaces make sure that a whole cell is matched and not the end of a longer
    // number such as 11.001. The figures also agree among themselves: 30 m at 27.6 cm/s takes
    // about 1.81 minutes.
    EXPECT_NE(lines[1].find("  1.001"), std::string::npos) << lines[1];
    EXPECT_NE(lines[1].find("  27.6"), std::string::npos) << lines[1];
    EXPECT_NE(lines[1].find("  1.812"), std::string::npos) << lines[1];
}

TEST(CommandLineTest, ProgramTableInCsvHasOneRowPerBreakpointAndStep) {
    // The oven holds 50 C for 2 minutes, needs 15 minutes to reach 200 C at 10 C/min, and holds
    // for 1 more. The breakpoints are thus 0, 2, 17 and 18, and the 5 minute step adds 5, 10 and
    // 15.
    const auto result =
        RunCli(Args({"program"}, {"--flow", "1.0", "--program", "50C:2min,10C/min:200C:1min",
                                  "--step", "5min", "--format", "csv"}));
    ASSERT_EQ(result.status, 0) << result.err;
    const std::vector<std::string> lines = Lines(result.out);
    // 0, 2, 5, 10, 15, 17 and 18 minutes.
    ASSERT_EQ(lines.size(), 8u);
    EXPECT_EQ(lines[0],
              "time_min,oven_temp_C,inlet_pressure_kPa,outlet_flow_mL_min_25C_1atm,velocity_cm_s,"
              "holdup_min,inlet_flow_mL_min,inlet_temp_C");
    EXPECT_EQ(CsvCells(lines[3])[0], "5.00");
    EXPECT_EQ(CsvCells(lines[3])[1], "80.0");
    // The flow was the given quantity, so it has to hold in every row while the inlet pressure
    // follows the oven.
    for (std::size_t i = 1; i < lines.size(); ++i) {
        EXPECT_EQ(CsvCells(lines[i])[3], "1.000") << lines[i];
    }
}

TEST(CommandLineTest, JsonRowsCarryNumbersUnquotedInKpa) {
    const auto result =
        RunCli(Args({"program"}, {"--inlet", "15psi", "--program", "40:1", "--format", "json"}));
    ASSERT_EQ(result.status, 0) << result.err;
    // 15 psi * 6.89475 = 103.42125 kPa. The name and the value are in kPa although the pressure
    // was given in psi, and the number is not cut to the one decimal of the tables.
    EXPECT_NE(result.out.find("\"inlet_pressure_kPa\": 103.42125,"), std::string::npos)
        << result.out;
    EXPECT_EQ(result.out.front(), '{');
}

TEST(CommandLineTest, TranslationToHydrogenLocksRetentionAndWarnsOnPhaseRatio) {
    const auto locked =
        RunCli(Args({"translate"}, {"--inlet", "100kPa", "--program", "50:2,10:200:1", "--to-gas",
                                    "H2", "--lock", "--format", "csv"}));
    ASSERT_EQ(locked.status, 0) << locked.err;
    const std::vector<std::string> summary = Lines(locked.out);
    ASSERT_EQ(summary.size(), 2u) << locked.out;
    // Without --part the CSV output is the summary table alone, one header and one row. Locked
    // retention means a speed gain of exactly 1.
    EXPECT_EQ(CsvCells(summary[0])[0], "speed_gain");
    EXPECT_EQ(CsvCells(summary[1])[0], "1.0000");
    EXPECT_EQ(locked.err, "");

    const auto program =
        RunCli(Args({"translate"}, {"--inlet", "100kPa", "--program", "50:2,10:200:1", "--to-gas",
                                    "H2", "--lock", "--format", "csv", "--part", "program"}));
    ASSERT_EQ(program.status, 0) << program.err;
    // The line breaks on both sides match the entire row. With a gain of 1 the ramp comes out as
    // it went in: 10 C/min to 200 C, held for 1 minute.
    EXPECT_NE(program.out.find("\nramp 1,10.00,200.0,1.00\n"), std::string::npos) << program.out;

    // No new film is given. With the film kept at 0.25 um, the ratio of diameter to four times the
    // film falls from 250 to 180 in the narrower bore, which is why this translation warns while
    // still succeeding.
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

// Two statuses are told apart. A command line that is put together wrongly, by an unknown option
// or choice or by a missing or conflicting one, is a usage error; a value that cannot be read or
// makes no physical sense is a data error. So "--unit torr" is usage, but "--inlet 1atm" is data.
TEST(CommandLineTest, EveryBadInputGivesAMessageAndItsDocumentedStatus) {
    using cli::kDataStatus;
    using cli::kUsageStatus;
    // Some rows sit right at a limit. A film of 125 um on both walls fills a 0.25 mm tube
    // completely. An inlet of 10 kPa is gauge, about 111 kPa absolute, and so lies below an outlet
    // of 150 kPa absolute. A step of 1e-9 minutes over a 12 minute program would need some 12
    // thousand million rows.
    const struct {
        std::vector<std::string> args;
        // A fragment that must occur somewhere in the error text, usually the option's name or the
        // part that tells the user what to do.
        std::string message;
        int status;
    } cases[] = {
        {{}, "subcommand", kUsageStatus},
        {{"fly"},
         "'fly' is not a subcommand: use calc, program, translate or simulate",
         kUsageStatus},
        {{"calc", "--temp", "100C", "--inlet", "1bar"}, "--length", kUsageStatus},
        {Args({"calc"}, {"--temp", "100C"}), "exactly one of --inlet", kUsageStatus},
        {Args({"calc"}, {"--temp", "100C", "--inlet", "1bar", "--flow", "1"}), "exactly one",
         kUsageStatus},
        {Args({"calc"}, {"--temp", "100C", "--inlet", "1bar", "--colour", "red"}), "--colour",
         kUsageStatus},
        {Args({"calc"}, {"--temp", "100C", "--inlet", "1bar", "--format", "xml"}), "--format",
         kUsageStatus},
        {Args({"calc"}, {"--temp", "100C", "--inlet", "1bar", "--unit", "torr"}), "--unit",
         kUsageStatus},
        {Args({"translate"}, {"--inlet", "1bar", "--program", "50:1"}), "exactly one of --lock",
         kUsageStatus},
        {Args({"translate"}, {"--inlet", "1bar", "--program", "50:1", "--lock", "--part", "all"}),
         "--part", kUsageStatus},
        {Args({"translate"},
              {"--inlet", "1bar", "--program", "50:1", "--lock", "--part", "compounds"}),
         "--part compounds needs --compounds", kUsageStatus},
        {Args({"calc"}, {"--temp", "hot", "--inlet", "1bar"}), "--temp: cannot read 'hot'",
         kDataStatus},
        {Args({"calc"}, {"--temp", "100C", "--inlet", "1atm"}), "--inlet: cannot read '1atm'",
         kDataStatus},
        {Args({"calc"}, {"--temp", "100C", "--inlet", "1atm", "--unit", "psi"}),
         "a bare number is in psi", kDataStatus},
        {Args({"calc"}, {"--temp", "100C", "--inlet", "1bar", "--gas", "Xe"}), "unknown gas",
         kDataStatus},
        {Args({"calc"}, {"--temp", "100C", "--inlet", "1bar", "--outlet", "none"}), "--outlet",
         kDataStatus},
        {Args({"calc"}, {"--temp", "100C", "--inlet", "1bar", "--max-rate", "fast"}),
         "--max-rate: cannot read 'fast'", kDataStatus},
        {Args({"calc"}, {"--temp", "100C", "--inlet", "1bar", "--phase-limit", "hot"}),
         "--phase-limit: cannot read 'hot'", kDataStatus},
        {{"calc", "--length", "0m", "--diameter", "0.25mm", "--film", "0.25um", "--temp", "100C",
          "--inlet", "1bar"},
         "the column length (--length) must be above zero",
         kDataStatus},
        {Args({"calc"}, {"--temp", "-300C", "--inlet", "1bar"}),
         "the column temperature (--temp) must be above absolute zero", kDataStatus},
        {Args({"calc"}, {"--temp", "100C", "--inlet", "10kPa", "--outlet", "150kPa"}),
         "at or below the outlet", kDataStatus},
        {{"calc", "--length", "30m", "--diameter", "0.25mm", "--film", "125um", "--temp", "100C",
          "--inlet", "1bar"},
         "the film thickness (--film) leaves no bore",
         kDataStatus},
        {Args({"program"}, {"--inlet", "1bar", "--program", "50:0"}), "lasts no time", kDataStatus},
        {Args({"program"}, {"--inlet", "1bar", "--program", "50:1,0:100:1"}),
         "the rate of ramp 1 (--program) must be above zero", kDataStatus},
        {Args({"program"}, {"--inlet", "1bar", "--program", "50:1,5:40:1"}),
         "the final temperature of ramp 1 (--program) must be above the temperature the ramp "
         "starts from",
         kDataStatus},
        {Args({"program"}, {"--inlet", "1bar", "--program", "50:1,5:100:1", "--step", "1e-9min"}),
         "more than 100000 rows", kDataStatus},
        {Args({"program"}, {"--inlet", "1bar", "--program", "50:1", "--step", "10K"}), "--step",
         kDataStatus},
        {Args({"translate"}, {"--inlet", "1bar", "--program", "50:1", "--gain", "0"}),
         "the speed gain (--gain) must be above zero", kDataStatus},
        {Args({"translate"},
              {"--inlet", "1bar", "--program", "50:1", "--lock", "--to-length", "-5m"}),
         "the new column's column length (--to-length) must be above zero", kDataStatus},
    };
    for (const auto& c : cases) {
        const auto result = RunCli(c.args);
        EXPECT_EQ(result.status, c.status) << c.message;
        // rfind with position 0 can match at the start only, so this is a test for the prefix.
        EXPECT_EQ(result.err.rfind("ostrel-cli: error: ", 0), 0u) << result.err;
        EXPECT_NE(result.err.find(c.message), std::string::npos)
            << "expected '" << c.message << "' in: " << result.err;
        // Nothing may reach the output when a run fails, so that a program reading it does not
        // take a partial table for a result.
        EXPECT_EQ(result.out, "") << c.message;
    }
}

// Each row gives the same conditions twice, once as bare numbers and once with the unit written
// out, and both runs must print the same. A comparison alone could not show which unit was used,
// so the last run checks the column's name and value.
TEST(CommandLineTest, ABareNumberIsInTheUnitThatUnitNames) {
    const struct {
        std::vector<std::string> bare;
        std::vector<std::string> withUnit;
    } cases[] = {
        {{"--inlet", "15", "--unit", "psi"}, {"--inlet", "15psi", "--unit", "psi"}},
        {{"--inlet", "1.2", "--unit", "bar"}, {"--inlet", "1.2bar", "--unit", "bar"}},
        {{"--inlet", "100"}, {"--inlet", "100kPa"}},
        {{"--inlet", "1", "--outlet", "1.5", "--unit", "kgf/cm2"},
         {"--inlet", "1kgf/cm2", "--outlet", "1.5kgf/cm2", "--unit", "kgf/cm2"}},
        {{"--inlet", "10psi", "--unit", "psi", "--max-inlet", "5"},
         {"--inlet", "10psi", "--unit", "psi", "--max-inlet", "5psi"}},
    };
    for (const auto& c : cases) {
        std::vector<std::string> bare = Args({"calc"}, {"--temp", "100C", "--format", "csv"});
        // Copied before the row's own options are added, so that both runs share everything else.
        std::vector<std::string> withUnit = bare;
        bare.insert(bare.end(), c.bare.begin(), c.bare.end());
        withUnit.insert(withUnit.end(), c.withUnit.begin(), c.withUnit.end());
        const auto fromBare = RunCli(bare);
        const auto fromUnit = RunCli(withUnit);
        ASSERT_EQ(fromBare.status, 0) << c.bare[1] << ": " << fromBare.err;
        EXPECT_EQ(fromBare.out, fromUnit.out) << c.bare[1];
        // The messages are compared too, because in the row with --max-inlet the 10 psi inlet
        // exceeds the limit of 5 psi and the bare limit has to show up in the same warning.
        EXPECT_EQ(fromBare.err, fromUnit.err) << c.bare[1];
    }
    const auto psi = RunCli(
        Args({"calc"}, {"--temp", "100C", "--inlet", "15", "--unit", "psi", "--format", "csv"}));
    ASSERT_EQ(psi.status, 0) << psi.err;
    // The inlet pressure is the third column of calc's table, after the oven temperature and the
    // outlet pressure.
    EXPECT_EQ(CsvCells(Lines(psi.out)[0])[2], "inlet_pressure_psi");
    EXPECT_EQ(CsvCells(Lines(psi.out)[1])[2], "15.0");
}

TEST(CommandLineTest, HelpListsTheExitStatusesAndVersionPrintsTheVersion) {
    const auto help = RunCli({"--help"});
    EXPECT_EQ(help.status, 0);
    // Scripts depend on these numbers, so the help text has to name each of them with its meaning.
    for (const char* text : {"--version", "64 wrong command line", "65 a value",
                             "66 a compound file", "73 an output file", "74 an output"}) {
        EXPECT_NE(help.out.find(text), std::string::npos) << text;
    }
    const auto version = RunCli({"--version"});
    EXPECT_EQ(version.status, 0);
    // "ostrel-cli " takes 11 characters, so the version begins at index 11; the assertion makes
    // sure that it can be read.
    ASSERT_GT(version.out.size(), 12u);
    EXPECT_EQ(version.out.substr(0, 11), "ostrel-cli ");
    // The cast is needed because isdigit is undefined for negative values, which a plain char may
    // have.
    EXPECT_TRUE(std::isdigit(static_cast<unsigned char>(version.out[11]))) << version.out;
}

// A stream that takes nothing, as a full disc or a closed pipe does.
class FullBuffer : public std::streambuf {
protected:
    // The buffer has no room of its own, so every character written ends up here, and the
    // end-of-file result makes the stream go bad.
    int_type overflow(int_type) override { return traits_type::eof(); }
};

TEST(CommandLineTest, AnOutputThatCannotBeWrittenEndsWithStatus74) {
    // The help text is included because it is written without any calculation and still has to
    // report a failed output.
    const std::vector<std::string> runs[] = {
        Args({"calc"}, {"--temp", "100C", "--inlet", "100kPa"}),
        {"--help"},
    };
    // The arguments are assembled by hand here, since RunCli always writes to string streams,
    // which take everything.
    for (const auto& run : runs) {
        std::vector<const char*> argv{"ostrel-cli"};
        for (const std::string& arg : run) {
            argv.push_back(arg.c_str());
        }
        FullBuffer full;
        std::ostream out(&full);
        std::ostringstream err;
        EXPECT_EQ(cli::RunCommandLine(static_cast<int>(argv.size()), argv.data(), out, err),
                  cli::kOutputErrorStatus)
            << run[0];
        EXPECT_NE(err.str().find("cannot write the output"), std::string::npos) << err.str();
    }
}

// Warnings are for methods that can be computed but hardly run. An inlet of -50 kPa gauge, for
// instance, is still about 51 kPa absolute and drives gas into vacuum, so it is reported and
// calculated all the same.
TEST(CommandLineTest, AbsurdButComputableMethodsWarnAndSucceed) {
    const struct {
        std::vector<std::string> args;
        // The beginnings of the expected warnings, in the order they are printed; an empty list
        // demands a silent run.
        std::vector<std::string> warnings;
    } cases[] = {
        {Args({"calc"}, {"--temp", "100C", "--inlet", "100kPa"}), {}},
        {{"calc", "--gas", "H2", "--length", "100m", "--diameter", "0.1mm", "--film", "0.1um",
          "--temp", "100C", "--velocity", "80"},
         {"the average velocity, 80.0 cm/s, is above the carrier's optimum range, which ends at "
          "62.0 cm/s",
          "the inlet pressure, 3430.2 kPa, is above the inlet's limit of 689.5 kPa (--max-inlet)"}},
        {Args({"calc"}, {"--temp", "100C", "--inlet", "-50kPa", "--outlet", "vacuum"}),
         {"the inlet pressure, -50.0 kPa gauge, is below the ambient pressure",
          "the average velocity, 11.0 cm/s, is below the carrier's optimum range, which starts at "
          "16.0 cm/s"}},
        {Args({"program"}, {"--flow", "1", "--program", "50:1,10:900:0", "--step", "100C"}),
         {"the oven reaches 900.0 C, above its limit of 450.0 C (--max-oven)",
          "the average velocity, 42.1 cm/s, is above the carrier's optimum range"}},
        {Args({"program"}, {"--flow", "1", "--program", "50:1,10:300:0", "--max-oven", "250C",
                            "--max-rate", "5"}),
         {"the oven reaches 300.0 C, above its limit of 250.0 C (--max-oven)",
          "ramp 1 heats at 10.00 C/min, faster than the oven's limit of 5.00 C/min (--max-rate)"}},
        {Args({"translate"}, {"--inlet", "100kPa", "--program", "50:1,20:300:1", "--gain", "50"}),
         {"ramp 1 heats at 1000.00 C/min, faster than the oven's limit of 120.00 C/min",
          "the average velocity, 1521.4 cm/s, is above the carrier's optimum range",
          "the inlet pressure, 6334.4 kPa, is above the inlet's limit"}},
        {Args({"program"}, {"--flow", "1", "--program", "50:1,10:300:0,30:320:5", "--step", "10min",
                            "--phase-limit", "310C"}),
         {"the oven reaches 320.0 C, above the phase's limit of 310.0 C (--phase-limit)"}},
        {Args({"translate"}, {"--inlet", "100kPa", "--program", "50:1,20:300:1", "--gain", "50",
                              "--max-inlet", "1000bar", "--max-rate", "2000"}),
         {"the average velocity"}},
    };
    for (const auto& c : cases) {
        const auto result = RunCli(c.args);
        EXPECT_EQ(result.status, 0) << c.args[0] << ": " << result.err;
        const std::vector<std::string> lines = Lines(result.err);
        // The exact number is required, so an extra warning fails as well; the assertion also
        // keeps the index below within both lists.
        ASSERT_EQ(lines.size(), c.warnings.size()) << result.err;
        for (std::size_t i = 0; i < lines.size(); ++i) {
            EXPECT_EQ(lines[i].rfind("ostrel-cli: warning: " + c.warnings[i], 0), 0u) << lines[i];
        }
    }
}

TEST(CommandLineTest, TablesStateTheInletTemperatureAndTheFlowsReference) {
    const auto usual = RunCli(Args({"calc"}, {"--temp", "100C", "--inlet", "100kPa"}));
    EXPECT_NE(usual.out.find("flow (25 C, 1 atm), mL/min"), std::string::npos) << usual.out;
    // No inlet temperature is given here, so the heading has to name the default of 250 C that the
    // flow was calculated with.
    EXPECT_NE(usual.out.find("inlet flow (250 C), mL/min"), std::string::npos) << usual.out;
    // With a temperature of its own, the program table carries it as a value in the last column.
    const auto hot = RunCli(Args({"program"}, {"--inlet", "100kPa", "--program", "50:1",
                                               "--inlet-temp", "300C", "--format", "csv"}));
    ASSERT_EQ(hot.status, 0) << hot.err;
    const std::vector<std::string> header = CsvCells(Lines(hot.out)[0]);
    const std::vector<std::string> row = CsvCells(Lines(hot.out)[1]);
    ASSERT_EQ(header.size(), row.size());
    EXPECT_EQ(header[3], "outlet_flow_mL_min_25C_1atm");
    EXPECT_EQ(header.back(), "inlet_temp_C");
    EXPECT_EQ(row.back(), "300");
}

TEST(CommandLineTest, TranslationPrintsReadableRowsAndOneCsvTablePerOutput) {
    // The same translation is run in three ways: as text, as CSV with the program sent to a file,
    // and with a file that cannot be created.
    const std::vector<std::string> base =
        Args({"translate"},
             {"--inlet", "100kPa", "--program", "50:2,10:200:1", "--to-gas", "H2", "--lock"});
    const auto text = RunCli(base);
    ASSERT_EQ(text.status, 0) << text.err;
    // The spaces belong to the expectation, as they fix the width of the label column and the
    // layout of the segment table.
    for (const char* row :
         {"Speed gain                      1.0000\n", "New inlet pressure, kPa         ",
          "Phase ratios differ", "\nsegment  rate, C/min  final, C  hold, min\n"}) {
        EXPECT_NE(text.out.find(row), std::string::npos) << row << " in\n" << text.out;
    }
    // The CSV column name must not turn up in the readable form.
    EXPECT_EQ(text.out.find("speed_gain"), std::string::npos);

    const std::filesystem::path file =
        std::filesystem::temp_directory_path() / "ostrel-cli-test-program.csv";
    std::vector<std::string> toFile = base;
    toFile.insert(toFile.end(), {"--format", "csv", "--output-program", file.string()});
    const auto csv = RunCli(toFile);
    ASSERT_EQ(csv.status, 0) << csv.err;
    // The program table went to the file, so the output still holds only the summary's header and
    // row, and each output is one table that can be read on its own.
    EXPECT_EQ(Lines(csv.out).size(), 2u) << csv.out;
    std::ifstream written(file);
    std::stringstream program;
    program << written.rdbuf();
    // Closed before the removal, because Windows does not delete a file that is still open.
    written.close();
    std::filesystem::remove(file);
    // The rate of the initial segment is empty, since a hold has none. The figures are those of
    // "50:2,10:200:1", unchanged at a gain of 1.
    EXPECT_EQ(program.str(),
              "segment,rate_C_min,final_temp_C,hold_min\ninitial,,50.0,2.00\n"
              "ramp 1,10.00,200.0,1.00\n");

    // The path leads through the file that was just removed, so its folder cannot exist and the
    // creation has to fail.
    std::vector<std::string> nowhere = base;
    nowhere.insert(nowhere.end(),
                   {"--output-program", (file / "no-such-folder" / "p.csv").string()});
    const auto refused = RunCli(nowhere);
    EXPECT_EQ(refused.status, cli::kCannotCreateStatus);
    EXPECT_NE(refused.err.find("--output-program: cannot create"), std::string::npos);
}

}  // namespace
}  // namespace ostrel
