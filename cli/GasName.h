#pragma once

#include <optional>
#include <string>

namespace ostrel::cli {

// The gas table position of a gas written by name or formula (helium or He, hydrogen or H2,
// nitrogen or N2, argon, methane, Ar or CH4), in any case.
std::optional<int> ParseGasName(const std::string& text);

// The gas's formula as the tool prints it: He, H2, N2, Ar/CH4.
std::string GasFormula(int position);

}  // namespace ostrel::cli
