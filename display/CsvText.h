#pragma once

#include <string>
#include <string_view>
#include <vector>

// Comma-separated values as RFC 4180 writes them, for every table the program saves or prints:
// a field holding a comma, a double quote, CR or LF is quoted, its quotes doubled.
//
// Lines end with LF alone, on every platform. ostrel-cli writes its CSV to standard output,
// where a CR would reach Unix tools as part of the last field and Windows' text-mode streams as
// CR CR LF; the window's files then have the same bytes as the tool's, and spreadsheets and CSV
// readers take LF-ended lines.
namespace ostrel {

std::string CsvField(std::string_view text);

// The fields, comma-separated, with the line's LF.
std::string CsvLine(const std::vector<std::string>& fields);

}  // namespace ostrel
