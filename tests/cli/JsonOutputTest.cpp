// The JSON output against the schema kept in docs/, and its numbers against the method tools'.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "CliRun.h"
#include "JsonCheck.h"
#include "flow/CarrierGasTable.h"
#include "method/ProgramTable.h"

namespace ostrel {
namespace {

using testing::Json;
using testing::ReadJson;
using testing::RunCli;
using testing::SchemaFaults;

// A missing file reads as empty text, which is not JSON, so the EXPECT fails. That failure
// matters: the null Json returned instead has no keywords, and SchemaFaults would accept any
// document against it. An ASSERT cannot be used in a function that returns a value.
Json Schema() {
    std::ifstream file(std::filesystem::path(OSTREL_CLI_SCHEMA).make_preferred());
    std::stringstream text;
    text << file.rdbuf();
    const auto schema = ReadJson(text.str());
    EXPECT_TRUE(schema.has_value()) << OSTREL_CLI_SCHEMA;
    return schema.value_or(Json{});
}

// These are the same 30 m, 0.25 mm and 0.25 um that the ColumnSetup in the numbers test is built
// from, so the two must change together.
const std::vector<std::string> kColumn = {"--length", "30m",    "--diameter",
                                          "0.25mm",   "--film", "0.25um"};

// Puts the column options right after the command and --format json at the end, so a test lists
// only what sets its run apart.
std::vector<std::string> Args(std::initializer_list<std::string> command,
                              std::initializer_list<std::string> more) {
    std::vector<std::string> args(command);
    args.insert(args.end(), kColumn.begin(), kColumn.end());
    args.insert(args.end(), more);
    args.insert(args.end(), {"--format", "json"});
    return args;
}

TEST(JsonOutputTest, EveryCommandWritesOneObjectThatTheSchemaAccepts) {
    const Json schema = Schema();
    // The runs cover calc, program, translate and simulate, with set points given as inlet, flow
    // or velocity and with differing units, gases, outlets and compound sets, so that different
    // branches of the schema are met.
    const std::vector<std::vector<std::string>> runs = {
        Args({"calc"}, {"--temp", "100C", "--inlet", "100kPa"}),
        Args({"calc"}, {"--temp", "40C", "--flow", "1.2", "--outlet", "vacuum", "--unit", "psi"}),
        Args({"calc"}, {"--temp", "40C", "--velocity", "80", "--gas", "H2"}),
        Args({"program"}, {"--flow", "1", "--program", "50:2,10:200:1", "--step", "5min"}),
        Args({"program"}, {"--inlet", "1bar", "--program", "50:1,10:900:0", "--step", "100C",
                           "--phase-limit", "325C"}),
        Args({"translate"}, {"--inlet", "100kPa", "--program", "50:2,10:200:1", "--lock"}),
        Args({"translate"}, {"--inlet", "100kPa", "--program", "50:2", "--gain", "50"}),
        Args({"translate"}, {"--flow", "1", "--program", "50:2,10:200:1", "--to-film", "0um",
                             "--to-velocity", "40", "--part", "program"}),
        Args({"translate"}, {"--inlet", "100kPa", "--program", "50:2,10:300:5", "--gain", "2",
                             "--to-gas", "H2", "--compounds", "Blumberg2017", "--phase", "Wax"}),
        Args({"simulate"},
             {"--inlet", "100kPa", "--program", "50:2,10:300:5", "--compounds", "Leppert2023"}),
        Args({"simulate"},
             {"--flow", "1", "--outlet", "vacuum", "--program", "40:1,10:300:3", "--compounds",
              "Blumberg2017", "--phase", "Wax", "--viscosity", "reference"}),
        Args({"simulate"}, {"--inlet", "50kPa,150kPa", "--ambient", "80kPa", "--program",
                            "60:1,5:100:0", "--compounds", "Leppert2020b"}),
    };
    for (const auto& args : runs) {
        const auto result = RunCli(args);
        ASSERT_EQ(result.status, 0) << args[0] << ": " << result.err;
        // All of standard output must read as one value, so a stray line before or after the
        // object fails here.
        const auto document = ReadJson(result.out);
        ASSERT_TRUE(document.has_value()) << result.out;
        // Comparing with an empty list, rather than asking whether it is empty, makes a failure
        // print each fault with its path.
        EXPECT_EQ(SchemaFaults(*document, schema, schema), std::vector<std::string>{})
            << result.out;
    }
}

// Guards the test above: a checker that accepted everything would let it pass. Each row makes one
// change in real output that the schema must refuse.
TEST(JsonOutputTest, TheCheckFindsWhatBreaksTheSchema) {
    const Json schema = Schema();
    const struct {
        std::string name;
        // This is matched against the raw output, so it must have the same spacing as the tool
        // writes. The comma after 100 ties the match to the whole number and leaves room for the
        // closing quote in the replacement.
        std::string from;
        std::string to;
    } breaks[] = {
        {"a number as a string", "\"oven_temp_C\": 100,", "\"oven_temp_C\": \"100\","},
        {"a key the schema does not know", "\"holdup_min\"", "\"holdup\""},
        {"a gas the schema does not know", "\"gas\": \"He\"", "\"gas\": \"Xe\""},
        {"an unknown command", "\"command\": \"calc\"", "\"command\": \"fly\""},
        {"warnings not a list", "\"warnings\": []", "\"warnings\": {}"},
    };
    const std::string text = RunCli(Args({"calc"}, {"--temp", "100C", "--inlet", "100kPa"})).out;
    for (const auto& b : breaks) {
        std::string broken = text;
        const auto at = broken.find(b.from);
        // Without this, a changed output format would leave the text unbroken, and the failure
        // would seem to lie in the schema check.
        ASSERT_NE(at, std::string::npos) << b.name;
        broken.replace(at, b.from.size(), b.to);
        const auto document = ReadJson(broken);
        // The broken text must still be JSON, so that what is refused below is refused by the
        // schema and not by the reader.
        ASSERT_TRUE(document.has_value()) << b.name << ": " << broken;
        EXPECT_FALSE(SchemaFaults(*document, schema, schema).empty()) << b.name;
    }
}

TEST(JsonOutputTest, NumbersAreTheComputedDoublesAndPressuresAreInKpa) {
    const auto result = RunCli(
        Args({"calc"}, {"--temp", "100C", "--inlet", "14.5", "--unit", "psi", "--gas", "H2"}));
    ASSERT_EQ(result.status, 0) << result.err;
    const auto document = ReadJson(result.out);
    ASSERT_TRUE(document.has_value()) << result.out;

    // Pressures here are in units of which 10000 make 1 kPa: 1013250 is the 101.325 kPa expected
    // below. The command line names neither an outlet nor an inlet temperature, so 1013250 and 250
    // must equal the tool's defaults. Entry(1) has to be the gas that --gas H2 picks.
    ColumnSetup setup{CarrierGasTable::Entry(1), 30, 0.25, 0.25, 1013250, 250};
    // The inlet is 14.5 psi in the same unit, and 14.5 * 6.89475 below is that pressure in kPa,
    // about 99.97, although the input was given in psi.
    const CarrierControl control{ControlMode::ConstantPressure, 14.5 * 68947.5};
    // The expected figures come from calling the method code directly, at 100 for --temp 100C, so
    // the test compares the output with the calculation and not with copied numbers.
    const auto row = ComputeProgramRow(setup, {100, 1, {}}, control, 0);
    ASSERT_TRUE(row.IsOk());
    const Json& figures = *document->Find("result");
    const struct {
        const char* key;
        double expected;
    } cases[] = {
        {"inlet_pressure_kPa", 14.5 * 6.89475},
        {"outlet_pressure_kPa", 101.325},
        {"outlet_flow_mL_min_25C_1atm", row.Value().point.outletFlowMlMin},
        {"velocity_cm_s", row.Value().point.averageVelocityCmS},
        {"holdup_min", row.Value().point.holdupTimeMin},
        {"inlet_flow_mL_min", row.Value().point.inletFlowMlMin},
        {"inlet_temp_C", 250},
    };
    for (const auto& c : cases) {
        // A missing key stops the test here, before the pointer is used below.
        ASSERT_NE(figures.Find(c.key), nullptr) << c.key;
        // Shortest round-trip text: read back, the very same double.
        EXPECT_EQ(figures.Find(c.key)->number, c.expected) << c.key;
    }
}

TEST(JsonOutputTest, InputsAreEchoedAndWarningsListedAsOnStandardError) {
    const auto result = RunCli(
        Args({"translate"}, {"--inlet", "100kPa", "--program", "50:2,10:200:1", "--gain", "50",
                             "--to-gas", "H2", "--max-oven", "150C", "--phase-limit", "180C"}));
    ASSERT_EQ(result.status, 0) << result.err;
    const auto document = ReadJson(result.out);
    ASSERT_TRUE(document.has_value()) << result.out;
    const Json& inputs = *document->Find("inputs");
    // No --gas is given, so this also pins helium as the default, while --to-gas changes only the
    // new column.
    EXPECT_EQ(inputs.Find("column")->Find("gas")->text, "He");
    EXPECT_EQ(inputs.Find("new_column")->Find("gas")->text, "H2");
    EXPECT_EQ(inputs.Find("column")->Find("length_m")->number, 30);
    EXPECT_EQ(inputs.Find("set_point")->Find("inlet_pressure_kPa")->number, 100);
    // The set point was given as an inlet pressure. The velocity is still written, as null, and
    // Find must return a value for it.
    EXPECT_EQ(inputs.Find("set_point")->Find("velocity_cm_s")->kind, Json::Kind::Null);
    EXPECT_EQ(inputs.Find("new_carrier")->Find("criterion")->text, "gain");
    EXPECT_EQ(inputs.Find("new_carrier")->Find("gain")->number, 50);
    EXPECT_EQ(inputs.Find("limits")->Find("max_oven_temp_C")->number, 150);
    EXPECT_EQ(inputs.Find("limits")->Find("phase_limit_C")->number, 180);
    // In "50:2,10:200:1" the first part is the start and its hold, so only the second part counts
    // as a ramp.
    EXPECT_EQ(inputs.Find("program")->Find("ramps")->items.size(), 1u);

    const std::vector<Json>& warnings = document->Find("warnings")->items;
    std::vector<std::string> codes;
    for (const Json& warning : warnings) {
        codes.push_back(warning.Find("code")->text);
        // Each message must appear word for word on standard error as well. Only its presence is
        // checked here, not its place.
        EXPECT_NE(result.err.find(warning.Find("message")->text), std::string::npos)
            << warning.Find("message")->text;
    }
    // The whole list is compared, so an extra warning, a missing one or another order fails. The
    // program's end at 200 C lies above both the 180 C phase limit and the 150 C oven limit, which
    // accounts for the first two codes.
    EXPECT_EQ(codes, (std::vector<std::string>{"oven_above_phase_limit", "oven_above_limit",
                                               "rate_above_limit", "velocity_above_optimum",
                                               "inlet_above_limit"}));
}

}  // namespace
}  // namespace ostrel
