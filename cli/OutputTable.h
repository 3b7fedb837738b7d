#pragma once

#include <iosfwd>
#include <string>
#include <vector>

namespace ostrel::cli {

enum class OutputFormat { Table, Csv, Json };

// One cell twice: as the aligned table and CSV print it, at the figure's display precision, and
// as JSON text at full precision.
struct Cell {
    std::string shown;
    std::string json;
};

// Keys name the columns in CSV and JSON, headers in the aligned table. A column with an empty
// header stays out of the aligned table: another column's header states its value.
struct OutputTable {
    std::vector<std::string> keys;
    std::vector<std::string> headers;
    std::vector<std::vector<Cell>> rows;
};

// Aligned columns under their headers.
void WriteAligned(std::ostream& out, const OutputTable& table);

// The first row as one "header  value" line per column, for a record too wide to read across.
void WriteRecord(std::ostream& out, const OutputTable& table);

// A header row of keys, then the rows.
void WriteCsv(std::ostream& out, const OutputTable& table);

// A JSON array of the rows' objects; the first row's object alone.
std::string JsonRows(const OutputTable& table);
std::string JsonRecord(const OutputTable& table);

}  // namespace ostrel::cli
