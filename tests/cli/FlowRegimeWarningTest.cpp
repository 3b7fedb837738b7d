// Where the laminar flow law plainly does not hold, every command that prints the law's figures
// warns beside them, in its warning lines and its JSON, and still ends with status 0.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "CliRun.h"
#include "JsonCheck.h"

namespace ostrel {
namespace {

using testing::ReadJson;
using testing::RunCli;

// The four command names differ in what else they need: calc gets one oven temperature, the other
// three get a program that ends with no final hold. JSON is asked for in each case, since CodesOf
// reads the warnings from standard output.
std::vector<std::string> Command(const std::string& name, const std::string& inlet) {
    std::vector<std::string> args = {name,     "--length", "30m", "--diameter", "0.25mm", "--film",
                                     "0.25um", "--inlet",  inlet, "--format",   "json"};
    if (name == "calc") args.insert(args.end(), {"--temp", "40C"});
    if (name != "calc") args.insert(args.end(), {"--program", "40C:1min,10C/min:100C:0min"});
    if (name == "translate") args.insert(args.end(), {"--to-gas", "H2", "--lock"});
    if (name == "simulate") args.insert(args.end(), {"--compounds", "Leppert2020b"});
    return args;
}

// Text that does not parse gives the single entry "not JSON", which equals no warning code, so an
// expected code is then missed. A document that does parse must have a "warnings" array, as the
// result of Find is used without a check.
std::vector<std::string> CodesOf(const std::string& json) {
    std::vector<std::string> codes;
    const auto document = ReadJson(json);
    if (!document) return {"not JSON"};
    for (const auto& warning : document->Find("warnings")->items) {
        codes.push_back(warning.Find("code")->text);
    }
    return codes;
}

bool Has(const std::vector<std::string>& codes, const std::string& code) {
    return std::find(codes.begin(), codes.end(), code) != codes.end();
}

TEST(FlowRegimeWarningTest, EveryCommandWarnsWhereTheLawDoesNotHold) {
    for (const std::string name : {"calc", "program", "translate", "simulate"}) {
        SCOPED_TRACE(name);
        const auto usual = RunCli(Command(name, "100kPa"));
        // ASSERT leaves the whole test body, so after a failed run the remaining commands are not
        // tried; the trace says which one it was.
        ASSERT_EQ(usual.status, 0) << usual.err;
        EXPECT_FALSE(Has(CodesOf(usual.out), "faster_than_sound")) << usual.err;
        EXPECT_FALSE(Has(CodesOf(usual.out), "reynolds_above_laminar")) << usual.err;

        // Turbulent long before it is supersonic.
        const auto fast = RunCli(Command(name, "20000kPa"));
        ASSERT_EQ(fast.status, 0) << fast.err;
        EXPECT_FALSE(Has(CodesOf(fast.out), "faster_than_sound")) << fast.err;
        EXPECT_TRUE(Has(CodesOf(fast.out), "reynolds_above_laminar")) << fast.err;

        // Here both codes must be present together: the speed of sound warning does not replace
        // the Reynolds one.
        const auto absurd = RunCli(Command(name, "1e12kPa"));
        ASSERT_EQ(absurd.status, 0) << absurd.err;
        EXPECT_TRUE(Has(CodesOf(absurd.out), "faster_than_sound")) << absurd.err;
        EXPECT_TRUE(Has(CodesOf(absurd.out), "reynolds_above_laminar")) << absurd.err;
        // The expected text stops at the opening bracket, so the figures printed after it are free
        // to change.
        EXPECT_NE(absurd.err.find("warning: the carrier would pass the speed of sound ("),
                  std::string::npos)
            << absurd.err;
        EXPECT_NE(absurd.err.find("is above the laminar limit of 2000: the flow would be "
                                  "turbulent"),
                  std::string::npos)
            << absurd.err;
    }
}

}  // namespace
}  // namespace ostrel
