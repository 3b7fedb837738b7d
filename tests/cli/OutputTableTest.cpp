// The tool's tables as text, CSV and JSON.
#include "cli/OutputTable.h"

#include <gtest/gtest.h>

#include <sstream>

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

}  // namespace
}  // namespace ostrel::cli
