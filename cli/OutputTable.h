#pragma once

#include <iosfwd>
#include <string>
#include <vector>

namespace ostrel::cli {

enum class OutputFormat { Table, Csv, Json };

// Columns of already-formatted cells. Keys name the columns in CSV and JSON, headers in the
// aligned table; a cell that is not a number is quoted in JSON, an empty one is null.
struct OutputTable {
    std::vector<std::string> keys;
    std::vector<std::string> headers;
    std::vector<std::vector<std::string>> rows;
};

void WriteTable(std::ostream& out, const OutputTable& table, OutputFormat format);

// A JSON array of the rows' objects, for nesting in a larger document.
void WriteJsonRows(std::ostream& out, const OutputTable& table);

}  // namespace ostrel::cli
