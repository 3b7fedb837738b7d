/*
 * Runs the command line inside the test process with string streams in place of the real outputs,
 * and splits what it printed into lines and cells for the checks.
 */
#pragma once

#include <sstream>
#include <string>
#include <vector>

#include "cli/CommandLine.h"

namespace ostrel::testing {

struct CliResult {
    int status = 0;
    std::string out;
    std::string err;
};

inline CliResult RunCli(std::vector<std::string> args) {
    args.insert(args.begin(), "ostrel-cli");
    // The pointers lead into the strings of args, which must not change from here until the call
    // returns.
    std::vector<const char*> argv;
    for (const std::string& arg : args) {
        argv.push_back(arg.c_str());
    }
    std::ostringstream out;
    std::ostringstream err;
    const int status = cli::RunCommandLine(static_cast<int>(argv.size()), argv.data(), out, err);
    return {status, out.str(), err.str()};
}

// The cells of a CSV line.
inline std::vector<std::string> CsvCells(const std::string& line) {
    // Splits at every comma and knows no quoting; an empty cell between two commas is kept.
    std::vector<std::string> cells;
    std::istringstream stream(line);
    for (std::string cell; std::getline(stream, cell, ',');) {
        cells.push_back(cell);
    }
    return cells;
}

inline std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream stream(text);
    for (std::string line; std::getline(stream, line);) {
        lines.push_back(line);
    }
    return lines;
}

}  // namespace ostrel::testing
