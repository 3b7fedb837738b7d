/*
 * Helpers that load measured data for tests as text or as rows of fields.
 */
#pragma once

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace ostrel::testing {

inline std::string ReadTestData(const std::string& name) {
    // The directory is a macro set by the build. Binary mode keeps the bytes as stored, so
    // ReadTable handles CRLF itself on every platform. A file that cannot be opened yields empty
    // text and hence no rows.
    std::ifstream file(std::string(OSTREL_PEAKS_TEST_DATA) + "/" + name, std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

// The fields of each line, split at separator; a UTF-8 byte order mark is dropped.
inline std::vector<std::vector<std::string>> ReadTable(const std::string& name, char separator) {
    std::string text = ReadTestData(name);
    if (text.rfind("\xEF\xBB\xBF", 0) == 0) {
        text.erase(0, 3);
    }
    std::vector<std::vector<std::string>> rows;
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);) {
        if (!line.empty() && line.back() == '\r') {
            line.pop_back();
        }
        std::vector<std::string> fields;
        std::istringstream cells(line);
        // Quotes have no meaning here, and getline gives no field after a final separator: "a,b,"
        // makes two fields and an empty line a row with none.
        for (std::string cell; std::getline(cells, cell, separator);) {
            fields.push_back(cell);
        }
        rows.push_back(fields);
    }
    return rows;
}

}  // namespace ostrel::testing
