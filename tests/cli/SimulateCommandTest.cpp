/*
 * Runs the command line tool's simulate command, and translate with compounds, and checks the exit
 * status, standard output and standard error. Most runs start from one reference argument list,
 * ProgramA, in which a test swaps or adds a few options; ProgramARun describes the same run to the
 * library, so that the tool's JSON can be held against the model itself. Tests that need a
 * compound table of their own write it to a temporary file through a fixture. The two descriptions
 * of program A have to be changed together, because their results are compared for exact equality.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "CliRun.h"
#include "JsonCheck.h"
#include "flow/CarrierGasTable.h"
#include "peaks/CompoundLibrary.h"
#include "peaks/PeakSimulation.h"

namespace ostrel {
namespace {

using testing::CsvCells;
using testing::Json;
using testing::Lines;
using testing::ReadJson;
using testing::RunCli;

// Leppert 2020b, program A, with the reference law; pressures in kPa. Each pair of changes
// replaces the option's value or adds the option.
std::vector<std::string> ProgramA(std::initializer_list<std::string> changes = {}) {
    std::vector<std::string> args = {
        "simulate",    "--gas",        "H2",          "--length",  "11.18m",
        "--diameter",  "0.104mm",      "--film",      "0.104um",   "--ambient",
        "101.3",       "--inlet",      "310.264kPa",  "--program", "40C:1min,10C/min:300C:3min",
        "--compounds", "Leppert2020b", "--viscosity", "reference"};
    // The list is read two at a time, so it must have an even length. "--inlet", "400kPa"
    // overwrites the value 310.264kPa, while "--flow", "1" finds no such option and is appended.
    // An option cannot be removed, but an empty value for --inlet counts as not given, which is
    // how the tests switch to --flow or --velocity.
    for (auto change = changes.begin(); change != changes.end(); change += 2) {
        const auto option = std::find(args.begin(), args.end(), *change);
        if (option == args.end()) {
            args.insert(args.end(), {*change, *(change + 1)});
        } else {
            *(option + 1) = *(change + 1);
        }
    }
    return args;
}

// The same figures as in ProgramA, in the units of the library: pressures are in dyn/cm2, 10000 to
// the kPa, so 101.3 kPa is 1013000 and 310.264 kPa is 3102640. The gas entry has to be the one
// that --gas H2 selects.
PeakRun ProgramARun() {
    PeakRun run;
    run.column = {CarrierGasTable::Entry(1), 11.18, 0.104, 0.104, 1013000, 0};
    run.program = {40, 1, {{10, 300, 3}}};
    run.carrier = {ControlMode::ConstantPressure, {3102640}};
    run.ambientDyn = 1013000;
    run.viscosity = ViscosityLaw::Reference;
    return run;
}

// The ambient outlet follows --ambient, and JSON carries the model's figures to the last bit.
TEST(SimulateCommandTest, JsonListsTheCompoundsInElutionOrderAtFullPrecision) {
    const auto result = RunCli(ProgramA({"--format", "json"}));
    ASSERT_EQ(result.status, 0) << result.err;
    // The expected values come from the library and not from written constants, so the test
    // follows a change of the model and fails only where the tool passes on something else.
    const std::vector<Peak> peaks =
        SimulatePeaks(ProgramARun(), *LoadShippedLibrary("Leppert2020b"));
    const auto document = ReadJson(result.out);
    ASSERT_TRUE(document.has_value()) << result.out;
    EXPECT_EQ(document->Find("command")->text, "simulate");
    const std::vector<Json>& compounds = document->Find("compounds")->items;
    // The sizes must agree before the loop, which indexes both lists with the same i.
    ASSERT_EQ(compounds.size(), peaks.size());
    for (std::size_t i = 0; i < peaks.size(); ++i) {
        const Json& compound = compounds[i];
        SCOPED_TRACE(peaks[i].name);
        EXPECT_EQ(compound.Find("name")->text, peaks[i].name);
        // These are exact comparisons of doubles: the JSON has to print enough digits for a number
        // to read back as the same value, and rounding as in the table would fail here.
        EXPECT_EQ(compound.Find("retention_min")->number, peaks[i].retentionMin);
        // The width is optional in a peak and is dereferenced here, so the library used must give
        // one for every compound.
        EXPECT_EQ(compound.Find("sigma_s")->number, *peaks[i].sigmaS);
        EXPECT_EQ(compound.Find("elution_temp_C")->number, peaks[i].elutionTempC);
        EXPECT_EQ(compound.Find("k_at_elution")->number, peaks[i].retentionFactorAtElution);
        EXPECT_EQ(compound.Find("note")->kind, Json::Kind::Null);
        if (i + 1 < peaks.size()) {
            EXPECT_EQ(compound.Find("resolution_to_next")->number, *peaks[i].resolutionToNext);
        } else {
            // The last compound has no neighbour to be resolved from, so the key is there with a
            // null value.
            EXPECT_EQ(compound.Find("resolution_to_next")->kind, Json::Kind::Null);
        }
    }
    // A fast narrow column: the calculator's band for hydrogen ends at 62 cm/s.
    const std::vector<Json>& warnings = document->Find("warnings")->items;
    ASSERT_EQ(warnings.size(), 1u) << result.err;
    EXPECT_EQ(warnings[0].Find("code")->text, "velocity_above_optimum");
}

// The same limits and rules as the other commands, over the carrier across the whole run.
TEST(SimulateCommandTest, LimitsWarnAndTheRunStillSucceeds) {
    // The warnings are listed in the order in which they are printed, and each text is only the
    // beginning of its line. In the flow case -50.7 kPa gauge against an ambient 101.3 kPa means
    // about 50.6 kPa absolute, which a vacuum outlet allows. Its program ends at 1 + (300 - 40) /
    // 10 + 3 = 30 min. The last case raises the limits above what the run needs and expects
    // silence.
    const struct {
        std::vector<std::string> args;
        std::vector<std::string> warnings;
    } cases[] = {
        {ProgramA({"--max-rate", "5", "--max-oven", "250C", "--phase-limit", "280C", "--max-inlet",
                   "300kPa"}),
         {"the oven reaches 300.0 C, above the phase's limit of 280.0 C (--phase-limit)",
          "the oven reaches 300.0 C, above its limit of 250.0 C (--max-oven)",
          "ramp 1 heats at 10.00 C/min, faster than the oven's limit of 5.00 C/min (--max-rate)",
          "the average velocity, 90.4 cm/s, is above the carrier's optimum range",
          "the inlet pressure, 310.3 kPa, is above the inlet's limit of 300.0 kPa (--max-inlet)"}},
        {ProgramA({"--inlet", "100kPa,800kPa"}),
         {"the average velocity, 141.7 cm/s, is above the carrier's optimum range",
          "the inlet pressure, 800.0 kPa, is above the inlet's limit of 689.5 kPa"}},
        {ProgramA({"--inlet", "", "--flow", "0.02", "--outlet", "vacuum"}),
         {"the inlet pressure, -50.7 kPa gauge, is below the ambient pressure",
          "the average velocity, 12.4 cm/s, is below the carrier's optimum range, which starts "
          "at 21.0 cm/s",
          // So slow a carrier brings the last alkane out after the program's end.
          "C30 elutes at 30.554 min, after the program's end at 30.00 min, at the final "
          "temperature of 300.0 C"}},
        {ProgramA({"--max-inlet", "1000kPa", "--max-rate", "20C/min", "--velocity", "50", "--inlet",
                   ""}),
         {}},
    };
    for (const auto& c : cases) {
        const auto result = RunCli(c.args);
        EXPECT_EQ(result.status, 0) << result.err;
        const std::vector<std::string> lines = Lines(result.err);
        // Standard error may hold nothing but the expected warnings: one line more or less fails
        // here, before the loop indexes the lines.
        ASSERT_EQ(lines.size(), c.warnings.size()) << result.err;
        for (std::size_t i = 0; i < lines.size(); ++i) {
            // Searching backwards from position 0 can match only at the start, so this is a test
            // for a prefix.
            EXPECT_EQ(lines[i].rfind("ostrel-cli: warning: " + c.warnings[i], 0), 0u) << lines[i];
        }
    }
}

TEST(SimulateCommandTest, JsonEchoesTheInputsWithTheViscosityLawAndThePhaseChosen) {
    // Program A has one ramp and therefore two levels, 40 C and 300 C, so two inlet pressures are
    // accepted.
    const auto result = RunCli(ProgramA({"--format", "json", "--inlet", "310.264kPa,400kPa"}));
    ASSERT_EQ(result.status, 0) << result.err;
    const auto document = ReadJson(result.out);
    ASSERT_TRUE(document.has_value()) << result.out;
    const Json& inputs = *document->Find("inputs");
    EXPECT_EQ(inputs.Find("column")->Find("gas")->text, "H2");
    EXPECT_EQ(inputs.Find("column")->Find("length_m")->number, 11.18);
    // No --outlet is given, so the outlet is reported at the ambient pressure.
    EXPECT_EQ(inputs.Find("column")->Find("outlet_pressure_abs_kPa")->number, 101.3);
    EXPECT_EQ(inputs.Find("ambient_pressure_kPa")->number, 101.3);
    const Json& carrier = *inputs.Find("carrier");
    ASSERT_EQ(carrier.Find("inlet_pressures_kPa")->items.size(), 2u);
    EXPECT_EQ(carrier.Find("inlet_pressures_kPa")->items[0].number, 310.264);
    EXPECT_EQ(carrier.Find("inlet_pressures_kPa")->items[1].number, 400);
    // A way of driving the carrier that was not chosen is reported as null and not left out; the
    // velocity run below checks the same from the other side.
    EXPECT_EQ(carrier.Find("velocity_cm_s")->kind, Json::Kind::Null);
    EXPECT_EQ(inputs.Find("program")->Find("ramps")->items.size(), 1u);
    const Json& source = *inputs.Find("compounds");
    EXPECT_EQ(source.Find("source")->text, "Leppert2020b");
    EXPECT_EQ(source.Find("phase")->text, "FS5ms");
    EXPECT_EQ(source.Find("viscosity_law")->text, "reference");

    const auto velocity = RunCli(ProgramA(
        {"--format", "json", "--inlet", "", "--velocity", "60", "--viscosity", "calculator"}));
    ASSERT_EQ(velocity.status, 0) << velocity.err;
    const auto byVelocity = ReadJson(velocity.out);
    ASSERT_TRUE(byVelocity.has_value()) << velocity.out;
    const Json& drive = *byVelocity->Find("inputs")->Find("carrier");
    EXPECT_EQ(drive.Find("inlet_pressures_kPa")->kind, Json::Kind::Null);
    EXPECT_EQ(drive.Find("velocity_cm_s")->number, 60);
    EXPECT_EQ(byVelocity->Find("inputs")->Find("compounds")->Find("viscosity_law")->text,
              "calculator");
}

// A compound still in the column when the program ends has nulls, a note and a warning.
TEST(SimulateCommandTest, ACompoundThatDoesNotEluteIsNullNotedAndWarned) {
    // With no ramp the oven stays at 40 C for its 2 min, far too cool for the heaviest alkane.
    const auto result = RunCli(ProgramA({"--program", "40C:2min", "--format", "json"}));
    ASSERT_EQ(result.status, 0) << result.err;
    const auto document = ReadJson(result.out);
    ASSERT_TRUE(document.has_value()) << result.out;
    const Json& last = document->Find("compounds")->items.back();
    EXPECT_EQ(last.Find("name")->text, "C30");
    EXPECT_EQ(last.Find("retention_min")->kind, Json::Kind::Null);
    EXPECT_EQ(last.Find("elution_temp_C")->kind, Json::Kind::Null);
    EXPECT_EQ(last.Find("note")->text, "does not elute");
    // The warnings about compounds follow the order of the compounds, so the last warning belongs
    // to C30.
    const Json& warning = document->Find("warnings")->items.back();
    EXPECT_EQ(warning.Find("code")->text, "not_eluted");
    // The message in the JSON must be the same text, to the letter, as the one on standard error.
    EXPECT_NE(result.err.find("warning: " + warning.Find("message")->text), std::string::npos)
        << result.err;
}

// The program ends at 7 min at 100 C: C9 to C18 elute after it, at that temperature, and say
// so in the table, the JSON and the warnings; C19 on not within the cut-off the warning names.
TEST(SimulateCommandTest, PeaksAfterTheProgramAreMarkedWithTheirTemperature) {
    const std::vector<std::string> args = {"simulate",
                                           "--length",
                                           "30m",
                                           "--diameter",
                                           "0.25mm",
                                           "--film",
                                           "0.25um",
                                           "--inlet",
                                           "100kPa",
                                           "--program",
                                           "40C:1min,10C/min:100C:0min",
                                           "--compounds",
                                           "Leppert2020b"};
    const auto table = RunCli(args);
    ASSERT_EQ(table.status, 0) << table.err;
    const std::vector<std::string> lines = Lines(table.out);
    // Names are right-aligned, so a short name has blanks before it and one that fills the column
    // begins the line; both are looked for. The blank after the name keeps C1 from matching C18.
    // Where no row fits, the result is an empty string, and the searches in it fail.
    const auto row = [&](const std::string& name) {
        for (const std::string& line : lines) {
            if (line.find("  " + name + " ") != std::string::npos ||
                line.rfind(name + " ", 0) == 0) {
                return line;
            }
        }
        return std::string();
    };
    EXPECT_NE(row("C18").find("677.821"), std::string::npos) << table.out;
    EXPECT_NE(row("C18").find("after the program's end at 7.00 min, at 100.0 C"), std::string::npos)
        << row("C18");
    EXPECT_NE(row("C19").find("does not elute"), std::string::npos) << row("C19");
    EXPECT_NE(table.err.find("warning: C18 elutes at 677.821 min, after the program's end at "
                             "7.00 min, at the final temperature of 100.0 C\n"),
              std::string::npos)
        << table.err;
    EXPECT_NE(table.err.find("warning: C19 does not elute within 1000 min of the program's end "
                             "at 7.00 min, where the simulation stops (1007.00 min)\n"),
              std::string::npos)
        << table.err;
    EXPECT_EQ(table.err.find("before the program ends"), std::string::npos) << table.err;

    std::vector<std::string> json = args;
    json.insert(json.end(), {"--format", "json"});
    const auto result = RunCli(json);
    ASSERT_EQ(result.status, 0) << result.err;
    const auto document = ReadJson(result.out);
    ASSERT_TRUE(document.has_value()) << result.out;
    const auto& compounds = document->Find("compounds")->items;
    // C9 to C30 makes 22 compounds: the first ten, C9 to C18, come out after the program and the
    // other twelve not at all.
    ASSERT_EQ(compounds.size(), 22u);
    for (std::size_t i = 0; i < compounds.size(); ++i) {
        const Json& compound = compounds[i];
        SCOPED_TRACE(compound.Find("name")->text);
        EXPECT_EQ(compound.Find("status")->text, i < 10 ? "after_program" : "not_eluted");
        if (i < 10) {
            // Exactly 100, not nearly: after the program the oven stays at its final temperature.
            EXPECT_EQ(compound.Find("elution_temp_C")->number, 100);
            EXPECT_GT(compound.Find("retention_min")->number, 7);
        } else {
            EXPECT_EQ(compound.Find("retention_min")->kind, Json::Kind::Null);
            EXPECT_EQ(compound.Find("note")->text, "does not elute");
        }
    }
    std::vector<std::string> codes;
    for (const Json& warning : document->Find("warnings")->items) {
        codes.push_back(warning.Find("code")->text);
    }
    // The codes are counted and not compared as a list, so warnings about the carrier itself may
    // stand beside them.
    EXPECT_EQ(std::count(codes.begin(), codes.end(), "eluted_after_program"), 10);
    EXPECT_EQ(std::count(codes.begin(), codes.end(), "not_eluted"), 12);
}

TEST(SimulateCommandTest, TableNamesTheViscosityLawAndCsvHasOneRowPerCompound) {
    const auto table = RunCli(ProgramA());
    ASSERT_EQ(table.status, 0) << table.err;
    EXPECT_EQ(Lines(table.out).at(0), "Viscosity: the reference law");
    const auto csv = RunCli(ProgramA({"--format", "csv"}));
    ASSERT_EQ(csv.status, 0) << csv.err;
    const std::vector<std::string> lines = Lines(csv.out);
    // One header and 22 compounds, hence 23 lines, with C30 at index 22.
    ASSERT_EQ(lines.size(), 23u);
    EXPECT_EQ(lines[0],
              "name,retention_min,sigma_s,elution_temp_C,k_at_elution,resolution_to_next,note,"
              "status");
    EXPECT_EQ(CsvCells(lines[1])[0], "C9");
    EXPECT_EQ(CsvCells(lines[22])[0], "C30");
}

// Gives each test a compound file at its own path. TearDown also runs when an ASSERT has left the
// test early, so the file does not stay behind in the temporary folder.
class CompoundFile : public ::testing::Test {
protected:
    // The stream is a temporary that closes at the end of the statement, so the text is in the
    // file before the tool opens it. Binary mode keeps the line ends as written.
    void Write(const std::string& text) { std::ofstream(path, std::ios::binary) << text; }
    void TearDown() override { std::remove(path.c_str()); }
    // A file of each test's own: the tests run as processes side by side.
    std::string path = ::testing::TempDir() + "ostrel-compounds-" +
                       ::testing::UnitTest::GetInstance()->current_test_info()->name() + ".csv";
};

// A compound without a formula still gets its retention time; the missing width is said.
TEST_F(CompoundFile, AUserFileWithoutFormulasGivesTimesAndSaysWhyNoWidth) {
    // The decane row ends in a comma, which leaves its formula empty; dodecane has one and serves
    // as the control, since its width must still be there.
    Write(
        "Name,Phase,Tchar,thetachar,DeltaCp,phi0,Formula\n"
        "decane,FS5ms,106.44,28.588,76.602,0.001,\n"
        "dodecane,FS5ms,141.26,30.301,92.491,0.001,C12H26\n");
    const auto result = RunCli(ProgramA({"--compounds", path, "--format", "csv"}));
    ASSERT_EQ(result.status, 0) << result.err;
    const std::vector<std::string> lines = Lines(result.out);
    ASSERT_EQ(lines.size(), 3u);
    // By the CSV header, cell 1 is the retention time, cell 2 the width sigma_s and cell 6 the
    // note.
    const auto decane = CsvCells(lines[1]);
    EXPECT_EQ(decane[0], "decane");
    EXPECT_FALSE(decane[1].empty());
    EXPECT_TRUE(decane[2].empty());
    EXPECT_NE(decane[6].find("no width"), std::string::npos);
    EXPECT_FALSE(CsvCells(lines[2])[2].empty());
    EXPECT_NE(result.err.find("ostrel-cli: warning: decane has no formula"), std::string::npos)
        << result.err;

    const auto json = RunCli(ProgramA({"--compounds", path, "--format", "json"}));
    ASSERT_EQ(json.status, 0) << json.err;
    const auto document = ReadJson(json.out);
    ASSERT_TRUE(document.has_value()) << json.out;
    const Json& decaneJson = document->Find("compounds")->items.at(0);
    EXPECT_EQ(decaneJson.Find("sigma_s")->kind, Json::Kind::Null);
    EXPECT_NE(decaneJson.Find("note")->text.find("no width"), std::string::npos);
    // The run's own velocity warning comes first, as in every run of program A.
    std::vector<std::string> codes;
    for (const Json& warning : document->Find("warnings")->items) {
        codes.push_back(warning.Find("code")->text);
    }
    EXPECT_EQ(codes, (std::vector<std::string>{"velocity_above_optimum", "no_width"}));
}

TEST_F(CompoundFile, RefusalsNameTheOptionAndTheLine) {
    Write("Name,Phase,Tchar,thetachar,DeltaCp,phi0\nx,P,100,30,80,zero\n");
    const std::string folder = ::testing::TempDir();
    struct Case {
        std::initializer_list<std::string> changes;
        const char* says;
        // Most refusals concern a value that cannot be used and end with 65. A compound source
        // that is neither a shipped library nor a readable file gives 66, and options that exclude
        // each other give 64, as --flow beside the --inlet that program A already has.
        int status = 65;
    };
    // Each case changes one option of a run that otherwise succeeds, so the refusal can come only
    // from that change. Three pressures are refused because the program has two levels, and an
    // outlet of 500 kPa because it lies above the inlet's 310.264 kPa.
    const Case cases[] = {
        {{"--compounds", path}, "line 2: phi0 \"zero\" is not a number"},
        {{"--compounds", "/no/such/file.csv"}, "neither a shipped library", 66},
        {{"--compounds", folder}, "nor a readable file", 66},
        {{"--phase", "Wax"}, "no compound on 'Wax'; the phases are FS5ms"},
        {{"--compounds", "Blumberg2017"}, "several phases; choose one of SLB5ms, SPB50, Wax"},
        {{"--inlet", "100kPa,200kPa,300kPa"}, "one per program level"},
        {{"--inlet", "100kPa,x"}, "--inlet: cannot read 'x'"},
        {{"--ambient", "0"}, "ambient pressure must be above 0"},
        {{"--gas", "Ar"}, "reference law has no coefficients"},
        {{"--flow", "1"}, "exactly one of", 64},
        {{"--outlet", "500kPa"}, "inlet pressure"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.says);
        const auto refused = RunCli(ProgramA(c.changes));
        EXPECT_EQ(refused.status, c.status);
        EXPECT_NE(refused.err.find(c.says), std::string::npos) << refused.err;
        // Nothing may reach standard output when a run is refused, so a script never takes a
        // partial table for a result.
        EXPECT_TRUE(refused.out.empty());
    }
}

// Held while the oven holds, linear while it ramps: a pressure program with both levels equal
// is the constant pressure.
TEST(SimulateCommandTest, OnePressurePerLevelIsAProgram) {
    const auto constant = RunCli(ProgramA({"--format", "csv"}));
    const auto levels = RunCli(ProgramA({"--inlet", "310.264kPa,310.264kPa", "--format", "csv"}));
    const auto rising = RunCli(ProgramA({"--inlet", "310.264kPa,400kPa", "--format", "csv"}));
    ASSERT_EQ(levels.status, 0) << levels.err;
    ASSERT_EQ(rising.status, 0) << rising.err;
    // The whole CSV text is compared: the path through a pressure program must not shift even the
    // last printed digit.
    EXPECT_EQ(levels.out, constant.out);
    const double constantC30 = std::stod(CsvCells(Lines(constant.out).back())[1]);
    const double risingC30 = std::stod(CsvCells(Lines(rising.out).back())[1]);
    // Both runs start at 310.264 kPa, but the rising one reaches 400 kPa at 300 C; the higher
    // pressure drives the carrier faster and brings C30 out sooner.
    EXPECT_LT(risingC30, constantC30);
}

TEST(SimulateCommandTest, TranslateReportsEachCompoundBeforeAndAfter) {
    // The last four words choose CSV and the compounds part, and the text run at the end of this
    // test cuts them off by count. A new option therefore belongs before --format.
    const std::vector<std::string> args = {"translate",
                                           "--length",
                                           "30m",
                                           "--diameter",
                                           "0.25mm",
                                           "--film",
                                           "0.25um",
                                           "--velocity",
                                           "30",
                                           "--program",
                                           "50C:2min,10C/min:300C:5min",
                                           "--to-length",
                                           "15m",
                                           "--to-diameter",
                                           "0.18mm",
                                           "--to-film",
                                           "0.18um",
                                           "--to-gas",
                                           "H2",
                                           "--gain",
                                           "2",
                                           "--compounds",
                                           "Blumberg2017",
                                           "--phase",
                                           "SLB5ms",
                                           "--format",
                                           "csv",
                                           "--part",
                                           "compounds"};
    const auto result = RunCli(args);
    ASSERT_EQ(result.status, 0) << result.err;
    const std::vector<std::string> lines = Lines(result.out);
    // A header and 18 compounds; the one that does not elute is listed last.
    ASSERT_EQ(lines.size(), 19u) << result.out;
    const auto header = lines.begin();
    EXPECT_EQ(*header, "name,retention_min,new_retention_min,status,new_status");
    EXPECT_EQ(lines.back(), "Glyceryl trioctanoate,,,not_eluted,not_eluted");
    for (auto line = header + 1; line != lines.end(); ++line) {
        SCOPED_TRACE(*line);
        // This row has to be skipped before the numbers are read, because std::stod throws on its
        // empty cells.
        if (*line == "Glyceryl trioctanoate,,,not_eluted,not_eluted") {
            continue;  // 300 C does not move it
        }
        const auto cells = CsvCells(*line);
        // A gain of 2 should halve each time: 10 min before and 5.02 min after give 1.004, which
        // passes, while 5.03 min gives 1.006 and fails.
        EXPECT_NEAR(std::stod(cells[2]) * 2 / std::stod(cells[1]), 1, 0.005);
        EXPECT_EQ(cells[3], "eluted");
        EXPECT_EQ(cells[4], "eluted");
    }

    // The aligned text shows every table, the compounds' last, under readable headers.
    std::vector<std::string> text(args.begin(), args.end() - 4);
    const auto table = RunCli(text);
    ASSERT_EQ(table.status, 0) << table.err;
    EXPECT_NE(table.out.find("Speed gain"), std::string::npos) << table.out;
    const std::size_t compounds = table.out.find("Compound  Retention, min  New retention, min\n");
    ASSERT_NE(compounds, std::string::npos) << table.out;
    // If the program's table were absent, find would return npos, the largest value, and this
    // comparison would fail too.
    EXPECT_GT(compounds, table.out.find("segment  rate, C/min"));
}

}  // namespace
}  // namespace ostrel
