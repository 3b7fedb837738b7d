#include "OutputTable.h"

#include <algorithm>
#include <charconv>
#include <ostream>

#include "display/CsvText.h"

namespace ostrel::cli {

namespace {

bool IsNumber(const std::string& cell) {
    double value = 0;
    const auto [end, error] = std::from_chars(cell.data(), cell.data() + cell.size(), value);
    return error == std::errc() && end == cell.data() + cell.size();
}

std::string JsonValue(const std::string& cell) {
    if (cell.empty()) {
        return "null";
    }
    if (IsNumber(cell) || cell == "true" || cell == "false") {
        return cell;
    }
    std::string quoted = "\"";
    for (const char c : cell) {
        if (c == '"' || c == '\\') {
            quoted += '\\';
        }
        quoted += c;
    }
    return quoted + "\"";
}

std::vector<std::size_t> ColumnWidths(const OutputTable& table) {
    std::vector<std::size_t> widths;
    for (const std::string& header : table.headers) {
        widths.push_back(header.size());
    }
    for (const auto& row : table.rows) {
        for (std::size_t i = 0; i < row.size(); ++i) {
            widths[i] = std::max(widths[i], row[i].size());
        }
    }
    return widths;
}

// Numbers right-aligned under right-aligned headers, two spaces apart.
void WriteAlignedLine(std::ostream& out, const std::vector<std::string>& cells,
                      const std::vector<std::size_t>& widths) {
    for (std::size_t i = 0; i < cells.size(); ++i) {
        out << (i == 0 ? "" : "  ") << std::string(widths[i] - cells[i].size(), ' ') << cells[i];
    }
    out << '\n';
}

}  // namespace

void WriteJsonRows(std::ostream& out, const OutputTable& table) {
    out << '[';
    for (std::size_t r = 0; r < table.rows.size(); ++r) {
        out << (r == 0 ? "\n  {" : ",\n  {");
        for (std::size_t i = 0; i < table.keys.size(); ++i) {
            out << (i == 0 ? "" : ", ") << '"' << table.keys[i]
                << "\": " << JsonValue(table.rows[r][i]);
        }
        out << '}';
    }
    out << "\n]";
}

void WriteTable(std::ostream& out, const OutputTable& table, OutputFormat format) {
    switch (format) {
        case OutputFormat::Table: {
            const std::vector<std::size_t> widths = ColumnWidths(table);
            WriteAlignedLine(out, table.headers, widths);
            for (const auto& row : table.rows) {
                WriteAlignedLine(out, row, widths);
            }
            break;
        }
        case OutputFormat::Csv:
            out << CsvLine(table.keys);
            for (const auto& row : table.rows) {
                out << CsvLine(row);
            }
            break;
        case OutputFormat::Json:
            WriteJsonRows(out, table);
            out << '\n';
            break;
    }
}

}  // namespace ostrel::cli
