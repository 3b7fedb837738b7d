#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "CliRun.h"
#include "flow/CarrierGasTable.h"
#include "peaks/CompoundLibrary.h"
#include "peaks/PeakSimulation.h"

namespace ostrel {
namespace {

using testing::CsvCells;
using testing::Lines;
using testing::RunCli;

// Leppert 2020b, program A, with the reference law; pressures in kPa. Each pair of changes
// replaces the option's value or adds the option.
std::vector<std::string> ProgramA(std::initializer_list<std::string> changes = {}) {
    std::vector<std::string> args = {
        "simulate",    "--gas",        "H2",          "--length",  "11.18m",
        "--diameter",  "0.104mm",      "--film",      "0.104um",   "--ambient",
        "101.3",       "--inlet",      "310.264kPa",  "--program", "40C:1min,10C/min:300C:3min",
        "--compounds", "Leppert2020b", "--viscosity", "reference"};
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

PeakRun ProgramARun() {
    PeakRun run;
    run.column = {CarrierGasTable::Entry(1), 11.18, 0.104, 0.104, 1013000, 0};
    run.program = {40, 1, {{10, 300, 3}}};
    run.carrier = {ControlMode::ConstantPressure, {3102640}};
    run.ambientDyn = 1013000;
    run.viscosity = ViscosityLaw::Reference;
    return run;
}

// The number after "key": in a line of JSON.
double JsonNumber(const std::string& line, const std::string& key) {
    const std::size_t at = line.find("\"" + key + "\": ");
    EXPECT_NE(at, std::string::npos) << key << " in " << line;
    return std::stod(line.substr(at + key.size() + 4));
}

// The ambient outlet follows --ambient, and JSON carries the model's figures to the last bit.
TEST(SimulateCommandTest, JsonListsTheCompoundsInElutionOrderAtFullPrecision) {
    const auto result = RunCli(ProgramA({"--format", "json"}));
    ASSERT_EQ(result.status, 0) << result.err;
    const std::vector<Peak> peaks =
        SimulatePeaks(ProgramARun(), *LoadShippedLibrary("Leppert2020b"));
    const std::vector<std::string> lines = Lines(result.out);
    ASSERT_EQ(lines.size(), 6 + peaks.size());
    EXPECT_EQ(lines[1], "\"viscosity_law\": \"reference\",");
    EXPECT_EQ(lines[2], "\"ambient_kpa\": 101.3,");
    for (std::size_t i = 0; i < peaks.size(); ++i) {
        const std::string& line = lines[4 + i];
        SCOPED_TRACE(line);
        EXPECT_NE(line.find("\"name\": \"" + peaks[i].name + "\""), std::string::npos);
        EXPECT_EQ(JsonNumber(line, "retention_min"), peaks[i].retentionMin);
        EXPECT_EQ(JsonNumber(line, "sigma_s"), *peaks[i].sigmaS);
        EXPECT_EQ(JsonNumber(line, "elution_temp_c"), peaks[i].elutionTempC);
        EXPECT_EQ(JsonNumber(line, "k_at_elution"), peaks[i].retentionFactorAtElution);
        if (i + 1 < peaks.size()) {
            EXPECT_EQ(JsonNumber(line, "resolution_to_next"), *peaks[i].resolutionToNext);
        } else {
            EXPECT_NE(line.find("\"resolution_to_next\": null"), std::string::npos);
        }
    }
}

TEST(SimulateCommandTest, TableNamesTheViscosityLawAndCsvHasOneRowPerCompound) {
    const auto table = RunCli(ProgramA());
    ASSERT_EQ(table.status, 0) << table.err;
    EXPECT_EQ(Lines(table.out).at(0), "Viscosity: the reference law");
    const auto csv = RunCli(ProgramA({"--format", "csv"}));
    ASSERT_EQ(csv.status, 0) << csv.err;
    const std::vector<std::string> lines = Lines(csv.out);
    ASSERT_EQ(lines.size(), 23u);
    EXPECT_EQ(lines[0],
              "name,retention_min,sigma_s,elution_temp_c,k_at_elution,resolution_to_next,note");
    EXPECT_EQ(CsvCells(lines[1])[0], "C9");
    EXPECT_EQ(CsvCells(lines[22])[0], "C30");
}

class CompoundFile : public ::testing::Test {
protected:
    void Write(const std::string& text) { std::ofstream(path, std::ios::binary) << text; }
    void TearDown() override { std::remove(path.c_str()); }
    std::string path = ::testing::TempDir() + "ostrel-compounds.csv";
};

// A compound without a formula still gets its retention time; the missing width is said.
TEST_F(CompoundFile, AUserFileWithoutFormulasGivesTimesAndSaysWhyNoWidth) {
    Write(
        "Name,Phase,Tchar,thetachar,DeltaCp,phi0,Formula\n"
        "decane,FS5ms,106.44,28.588,76.602,0.001,\n"
        "dodecane,FS5ms,141.26,30.301,92.491,0.001,C12H26\n");
    const auto result = RunCli(ProgramA({"--compounds", path, "--format", "csv"}));
    ASSERT_EQ(result.status, 0) << result.err;
    const std::vector<std::string> lines = Lines(result.out);
    ASSERT_EQ(lines.size(), 3u);
    const auto decane = CsvCells(lines[1]);
    EXPECT_EQ(decane[0], "decane");
    EXPECT_FALSE(decane[1].empty());
    EXPECT_TRUE(decane[2].empty());
    EXPECT_NE(decane[6].find("no width"), std::string::npos);
    EXPECT_FALSE(CsvCells(lines[2])[2].empty());
    EXPECT_NE(result.err.find("decane has no formula"), std::string::npos) << result.err;
}

TEST_F(CompoundFile, RefusalsNameTheOptionAndTheLine) {
    Write("Name,Phase,Tchar,thetachar,DeltaCp,phi0\nx,P,100,30,80,zero\n");
    struct Case {
        std::initializer_list<std::string> changes;
        const char* says;
        int status = 65;
    };
    const Case cases[] = {
        {{"--compounds", path}, "line 2: phi0 \"zero\" is not a number"},
        {{"--compounds", "/no/such/file.csv"}, "neither a shipped library"},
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
    EXPECT_EQ(levels.out, constant.out);
    const double constantC30 = std::stod(CsvCells(Lines(constant.out).back())[1]);
    const double risingC30 = std::stod(CsvCells(Lines(rising.out).back())[1]);
    EXPECT_LT(risingC30, constantC30);
}

TEST(SimulateCommandTest, TranslateReportsEachCompoundBeforeAndAfter) {
    const auto result = RunCli({"translate",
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
                                "csv"});
    ASSERT_EQ(result.status, 0) << result.err;
    const std::vector<std::string> lines = Lines(result.out);
    const auto header =
        std::find(lines.begin(), lines.end(), "name,retention_min,new_retention_min");
    ASSERT_NE(header, lines.end()) << result.out;
    ASSERT_EQ(lines.end() - header, 19);
    EXPECT_EQ(lines.back(), "Glyceryl trioctanoate,,");
    for (auto line = header + 1; line != lines.end(); ++line) {
        SCOPED_TRACE(*line);
        if (*line == "Glyceryl trioctanoate,,") {
            continue;  // 300 C does not move it
        }
        const auto cells = CsvCells(*line);
        EXPECT_NEAR(std::stod(cells[2]) * 2 / std::stod(cells[1]), 1, 0.005);
    }
}

}  // namespace
}  // namespace ostrel
