// The tool's tables as text, CSV and JSON.
#include "cli/OutputTable.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <sstream>

#include "CliRun.h"
#include "cli/ScreenWidth.h"

namespace ostrel::cli {
namespace {

TEST(OutputTableTest, CsvQuotesAsRfc4180Does) {
    // A table is its machine names, its printed headers, then its rows. Each cell pairs the
    // printed text with its JSON text, and CSV takes the names and the printed text.
    const OutputTable table{
        {"segment", "note"},
        {"Segment", "Note"},
        {{{"Ramp 1", ""}, {"10 C/min, then \"hold\"", ""}}, {{"Initial", ""}, {"", ""}}}};
    std::ostringstream out;
    WriteCsv(out, table);
    EXPECT_EQ(out.str(),
              "segment,note\n"
              "Ramp 1,\"10 C/min, then \"\"hold\"\"\"\n"
              "Initial,\n");
}

// inlet_temp_C has no header: the flow's header states it.
const OutputTable kFlows{{"flow_mL_min", "inlet_temp_C", "velocity_cm_s"},
                         {"inlet flow (250 C), mL/min", "", "velocity, cm/s"},
                         {{{"1.000", "1"}, {"250", "250"}, {"27.6", "27.61"}},
                          {{"12.345", "12.345"}, {"250", "250"}, {"9.0", "9"}}}};

TEST(OutputTableTest, TheAlignedTableLeavesOutColumnsWithoutAHeader) {
    std::ostringstream out;
    WriteAligned(out, kFlows);
    EXPECT_EQ(out.str(),
              "inlet flow (250 C), mL/min  velocity, cm/s\n"
              "                     1.000            27.6\n"
              "                    12.345             9.0\n");
}

// The second column is as wide as "does not elute", 14 characters, so Note gets 10 blanks of
// padding after the gap of two. The C9 row ends right after C9 instead of being padded to that
// width.
TEST(OutputTableTest, ARowEndingInEmptyCellsHasNoTrailingBlanks) {
    const OutputTable notes{{"name", "note"},
                            {"Compound", "Note"},
                            {{{"C9", "\"C9\""}, {"", "null"}},
                             {{"C30", "\"C30\""}, {"does not elute", "\"does not elute\""}}}};
    std::ostringstream out;
    WriteAligned(out, notes);
    EXPECT_EQ(out.str(),
              "Compound            Note\n"
              "      C9\n"
              "     C30  does not elute\n");
}

// The table has two rows and the record shows the first alone. Headers are padded to the longest,
// 26 characters, plus a gap of two.
TEST(OutputTableTest, ARecordPrintsHeadersDownTheLeft) {
    std::ostringstream out;
    WriteRecord(out, kFlows);
    EXPECT_EQ(out.str(),
              "inlet flow (250 C), mL/min  1.000\n"
              "velocity, cm/s              27.6\n");
}

// JSON takes each cell's second text, so the velocity is 27.61 where the table prints 27.6, and
// the column without a header is present.
TEST(OutputTableTest, JsonCarriesEveryColumnAtFullPrecision) {
    EXPECT_EQ(JsonRecord(kFlows),
              "{\"flow_mL_min\": 1, \"inlet_temp_C\": 250, \"velocity_cm_s\": 27.61}");
    EXPECT_EQ(JsonRows(kFlows),
              "[\n  {\"flow_mL_min\": 1, \"inlet_temp_C\": 250, \"velocity_cm_s\": 27.61},\n"
              "  {\"flow_mL_min\": 12.345, \"inlet_temp_C\": 250, \"velocity_cm_s\": 9}\n]");
}

// Columns on the screen, not bytes: a Greek letter is two bytes and one column, a combining
// accent none, a Chinese character two.
TEST(OutputTableTest, ScreenWidthCountsColumnsNotBytes) {
    const struct {
        const char* text;
        std::size_t columns;
    } cases[] = {
        {"", 0},
        {"decane", 6},
        {"Methyl \u03b3-linolenate", 19},
        {"Me\u0301thyl", 6},      // e and a combining acute
        {"\u7678\u70f7", 4},      // decane in Chinese
        {"\xce", 1},              // cut short
        {"\xff\xfe", 2},          // not UTF-8
        {"\xc0\xaf", 2},          // an overlong slash
        {"\xf0\x9f\x99\x82", 2},  // an emoji
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ScreenWidth(c.text), c.columns) << c.text;
    }
}

// The tool's own table of a user's compounds: every row's name ends in the header's column.
TEST(OutputTableTest, NamesWithGreekAndWideLettersKeepTheirRowsInLine) {
    const std::string path = ::testing::TempDir() + "ostrel-compounds-screen-width.csv";
    std::ofstream(path, std::ios::binary) << "Name,Phase,Tchar,thetachar,DeltaCp,phi0,Formula\n"
                                             "decane,FS5ms,106.44,28.588,76.602,0.001,C10H22\n"
                                             "Methyl \u03b3-linolenate,FS5ms,141.26,30.301,92.491,"
                                             "0.001,C19H32O2\n"
                                             "\u7678\u70f7,FS5ms,120,29,80,0.001,C10H22\n";
    const auto result =
        testing::RunCli({"simulate", "--gas", "H2", "--length", "11.18m", "--diameter", "0.104mm",
                         "--film", "0.104um", "--inlet", "300kPa", "--program",
                         "40C:1min,10C/min:300C:3min", "--compounds", path});
    std::remove(path.c_str());
    ASSERT_EQ(result.status, 0) << result.err;
    const std::vector<std::string> lines = testing::Lines(result.out);
    ASSERT_EQ(lines.size(), 5u) << result.out;
    // The widest name takes 19 columns, the others are padded to it; what follows is ASCII.
    EXPECT_EQ(lines[1].rfind(std::string(11, ' ') + "Compound  Retention, min", 0), 0u);
    EXPECT_EQ(lines[2].rfind(std::string(13, ' ') + "decane  ", 0), 0u) << lines[2];
    EXPECT_EQ(lines[3].rfind(std::string(15, ' ') + "\u7678\u70f7  ", 0), 0u) << lines[3];
    EXPECT_EQ(lines[4].rfind("Methyl \u03b3-linolenate  ", 0), 0u) << lines[4];
}

}  // namespace
}  // namespace ostrel::cli
