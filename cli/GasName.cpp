/*
 * Matches a typed gas name, ignoring case, to its gas table position, and turns a position into
 * the printed formula.
 */
#include "GasName.h"

#include <algorithm>
#include <cctype>
#include <string_view>

namespace ostrel::cli {

namespace {

struct GasSpelling {
    std::string_view spelling;
    int position;
};

// Spellings must be lower case, as the typed text is lowered before comparison. Argon and methane
// share position 3.
constexpr GasSpelling kSpellings[] = {
    {"he", 0},       {"helium", 0}, {"h2", 1},    {"hydrogen", 1}, {"n2", 2},
    {"nitrogen", 2}, {"ar", 3},     {"argon", 3}, {"ch4", 3},      {"methane", 3},
};

constexpr std::string_view kFormulas[] = {"He", "H2", "N2", "Ar/CH4"};

std::string LowerCase(std::string text) {
    // std::tolower requires a non-negative value, hence unsigned char.
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

}  // namespace

std::optional<int> ParseGasName(const std::string& text) {
    const std::string lower = LowerCase(text);
    for (const GasSpelling& spelling : kSpellings) {
        if (lower == spelling.spelling) {
            return spelling.position;
        }
    }
    return std::nullopt;
}

// The position must be 0 to 3.
std::string GasFormula(int position) {
    return std::string(kFormulas[position]);
}

}  // namespace ostrel::cli
