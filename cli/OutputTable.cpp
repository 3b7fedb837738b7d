/*
 * Prints one table as aligned text, as a record, as CSV or as JSON. Keys, headers and the cells of
 * a row are matched by position alone, so each row needs a cell for every key and every header.
 * The two text layouts skip columns without a header and print the shown text; CSV prints the
 * shown text of every cell, and JSON takes the json text of every key's cell.
 */
#include "OutputTable.h"

#include <algorithm>
#include <ostream>

#include "JsonText.h"
#include "ScreenWidth.h"
#include "display/CsvText.h"

namespace ostrel::cli {

namespace {

// The aligned table's columns: those with a header.
std::vector<std::size_t> ShownColumns(const OutputTable& table) {
    // Positions are collected rather than headers, because the same index then picks the cell out
    // of each row.
    std::vector<std::size_t> shown;
    for (std::size_t i = 0; i < table.headers.size(); ++i) {
        if (!table.headers[i].empty()) {
            shown.push_back(i);
        }
    }
    return shown;
}

std::vector<std::size_t> ColumnWidths(const OutputTable& table,
                                      const std::vector<std::size_t>& columns) {
    std::vector<std::size_t> widths;
    for (const std::size_t column : columns) {
        // Starting from the header and widening over all rows guarantees that no cell is wider
        // than its column, which WriteAlignedLine relies on.
        std::size_t width = ScreenWidth(table.headers[column]);
        for (const auto& row : table.rows) {
            width = std::max(width, ScreenWidth(row[column].shown));
        }
        widths.push_back(width);
    }
    return widths;
}

// Numbers right-aligned under right-aligned headers, two spaces apart, in columns of the screen
// (a name with a Greek letter takes no less room than its bytes say); a row that ends in empty
// cells ends without trailing blanks.
void WriteAlignedLine(std::ostream& out, const std::vector<std::string>& cells,
                      const std::vector<std::size_t>& widths) {
    std::string line;
    for (std::size_t i = 0; i < cells.size(); ++i) {
        // The subtraction is unsigned: a cell wider than its width would ask for an enormous run
        // of blanks. With a width of 6, "12.5" gets two blanks before it, plus the two between
        // columns unless it is the first.
        line +=
            (i == 0 ? "" : "  ") + std::string(widths[i] - ScreenWidth(cells[i]), ' ') + cells[i];
    }
    // On a line of blanks find_last_not_of returns npos, and npos + 1 wraps to 0, so the whole
    // line is erased.
    line.erase(line.find_last_not_of(' ') + 1);
    out << line << '\n';
}

std::string RowObject(const OutputTable& table, const std::vector<Cell>& row) {
    std::vector<std::pair<std::string, std::string>> members;
    // Goes by keys, not headers, so a column left out of the aligned table is still in the JSON.
    for (std::size_t i = 0; i < table.keys.size(); ++i) {
        members.emplace_back(table.keys[i], row[i].json);
    }
    return JsonObject(members);
}

}  // namespace

void WriteAligned(std::ostream& out, const OutputTable& table) {
    const std::vector<std::size_t> columns = ShownColumns(table);
    const std::vector<std::size_t> widths = ColumnWidths(table, columns);
    std::vector<std::string> cells;
    for (const std::size_t column : columns) {
        cells.push_back(table.headers[column]);
    }
    WriteAlignedLine(out, cells, widths);
    for (const auto& row : table.rows) {
        cells.clear();
        for (const std::size_t column : columns) {
            cells.push_back(row[column].shown);
        }
        WriteAlignedLine(out, cells, widths);
    }
}

void WriteRecord(std::ostream& out, const OutputTable& table) {
    std::size_t width = 0;
    for (const std::string& header : table.headers) {
        width = std::max(width, ScreenWidth(header));
    }
    for (const std::size_t column : ShownColumns(table)) {
        const std::string& header = table.headers[column];
        // Values are left-aligned two blanks past the widest header: with a widest of 10, a header
        // of 4 is followed by 8. The value comes from front(), so the table must have at least one
        // row.
        out << header << std::string(width - ScreenWidth(header) + 2, ' ')
            << table.rows.front()[column].shown << '\n';
    }
}

void WriteCsv(std::ostream& out, const OutputTable& table) {
    // Nothing is written between lines here, so the line break has to come from CsvLine.
    out << CsvLine(table.keys);
    for (const auto& row : table.rows) {
        std::vector<std::string> cells;
        for (const Cell& cell : row) {
            cells.push_back(cell.shown);
        }
        out << CsvLine(cells);
    }
}

// One row a line: a long table stays readable and greppable.
std::string JsonRows(const OutputTable& table) {
    std::string text = "[";
    for (std::size_t r = 0; r < table.rows.size(); ++r) {
        text += (r == 0 ? "\n  " : ",\n  ") + RowObject(table, table.rows[r]);
    }
    // An empty table gives "[]" on one line; otherwise the closing bracket gets a line of its own.
    return text + (table.rows.empty() ? "]" : "\n]");
}

std::string JsonRecord(const OutputTable& table) {
    // The table must have a row: front() on an empty vector is undefined.
    return RowObject(table, table.rows.front());
}

}  // namespace ostrel::cli
