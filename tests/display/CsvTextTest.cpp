// CSV fields and lines as RFC 4180 writes them.
#include <gtest/gtest.h>

#include <ostream>

#include "display/CsvText.h"

namespace ostrel {
namespace {

struct CsvCase {
    const char* name;
    std::string field;
    std::string written;
};

// A comma, a quote, a line feed or a carriage return makes a field quoted, and quotes inside it
// are doubled. Two quotes alone thus become six: four from doubling and two around them. Blanks,
// backslashes and non-ASCII letters need no quoting by themselves.
const CsvCase kCsvCases[] = {
    {"Plain", "1.275", "1.275"},
    {"Empty", "", ""},
    {"Comma", "Flow, mL/min", "\"Flow, mL/min\""},
    {"Quote", "30\" column", "\"30\"\" column\""},
    {"OnlyQuotes", "\"\"", "\"\"\"\"\"\""},
    {"LineFeed", "two\nlines", "\"two\nlines\""},
    {"CarriageReturn", "a\rb", "\"a\rb\""},
    {"BackslashStaysPlain", "C:\\data", "C:\\data"},
    {"SpacesKept", " 50.0 ", " 50.0 "},
    {"Utf8", "Печь, °C", "\"Печь, °C\""},
};

void PrintTo(const CsvCase& csvCase, std::ostream* out) {
    *out << csvCase.name;
}

class CsvTextTest : public ::testing::TestWithParam<CsvCase> {};

TEST_P(CsvTextTest, QuotesOnlyWhatNeedsIt) {
    EXPECT_EQ(CsvField(GetParam().field), GetParam().written);
}

INSTANTIATE_TEST_SUITE_P(Fields, CsvTextTest, ::testing::ValuesIn(kCsvCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(CsvLineTest, JoinsFieldsWithCommasAndEndsWithALineFeed) {
    EXPECT_EQ(CsvLine({"time", "a,b", "say \"hi\""}), "time,\"a,b\",\"say \"\"hi\"\"\"\n");
    EXPECT_EQ(CsvLine({"only"}), "only\n");
    // No fields still give a line end, whereas two empty fields give the one comma between them.
    EXPECT_EQ(CsvLine({}), "\n");
    EXPECT_EQ(CsvLine({"", ""}), ",\n");
}

}  // namespace
}  // namespace ostrel
