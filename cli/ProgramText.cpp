/*
 * Parses an oven program by cutting the text at commas into segments and each segment at colons
 * into fields, then handing each field to the quantity parsers. The first segment has two fields
 * and every later one three. A segment or field that does not fit refuses the whole text, so a
 * caller never gets a partial program.
 */
#include "ProgramText.h"

#include <vector>

#include "QuantityText.h"

namespace ostrel::cli {

namespace {

// Empty parts are kept, so "50:2," gives a second, empty segment that ParseRamp refuses, and a
// stray comma is not ignored.
std::vector<std::string> SplitAt(const std::string& text, char separator) {
    std::vector<std::string> parts;
    std::string::size_type start = 0;
    while (true) {
        const auto end = text.find(separator, start);
        // At the last part end is npos, and substr cuts the oversized count at the end of the
        // text.
        parts.push_back(text.substr(start, end - start));
        if (end == std::string::npos) {
            return parts;
        }
        start = end + 1;
    }
}

// Needed because the number parser accepts no leading blank: " 10:200:1" after a comma would fail
// on its rate.
std::string Trimmed(const std::string& text) {
    const auto first = text.find_first_not_of(' ');
    if (first == std::string::npos) {
        return {};
    }
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

std::optional<OvenRamp> ParseRamp(const std::string& text) {
    const std::vector<std::string> fields = SplitAt(Trimmed(text), ':');
    if (fields.size() != 3) {
        return std::nullopt;
    }
    const auto rate = ParseRate(fields[0]);
    const auto finalTemp = ParseTemperature(fields[1]);
    const auto hold = ParseMinutes(fields[2]);
    if (!rate || !finalTemp || !hold) {
        return std::nullopt;
    }
    return OvenRamp{*rate, *finalTemp, *hold};
}

}  // namespace

std::optional<TemperatureProgram> ParseProgramText(const std::string& text) {
    const std::vector<std::string> segments = SplitAt(text, ',');
    const std::vector<std::string> initial = SplitAt(Trimmed(segments.front()), ':');
    if (initial.size() != 2) {
        return std::nullopt;
    }
    const auto initialTemp = ParseTemperature(initial[0]);
    const auto initialHold = ParseMinutes(initial[1]);
    if (!initialTemp || !initialHold) {
        return std::nullopt;
    }
    TemperatureProgram program{*initialTemp, *initialHold, {}};
    for (std::size_t i = 1; i < segments.size(); ++i) {
        const auto ramp = ParseRamp(segments[i]);
        if (!ramp) {
            return std::nullopt;
        }
        program.ramps.push_back(*ramp);
    }
    return program;
}

}  // namespace ostrel::cli
