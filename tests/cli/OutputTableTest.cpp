// The tool's tables as CSV: quoted as RFC 4180 quotes them, one LF-ended line per row.
#include <gtest/gtest.h>

#include <sstream>

#include "cli/OutputTable.h"

namespace ostrel::cli {
namespace {

TEST(OutputTableTest, CsvQuotesAsRfc4180Does) {
    const OutputTable table{{"segment", "note"},
                            {"Segment", "Note"},
                            {{"Ramp 1", "10 C/min, then \"hold\""}, {"Initial", ""}}};
    std::ostringstream out;
    WriteTable(out, table, OutputFormat::Csv);
    EXPECT_EQ(out.str(),
              "segment,note\n"
              "Ramp 1,\"10 C/min, then \"\"hold\"\"\"\n"
              "Initial,\n");
}

}  // namespace
}  // namespace ostrel::cli
