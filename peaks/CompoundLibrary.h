#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Compound.h"

namespace ostrel {

// The libraries shipped with the program, by name: Leppert2020b (n-alkanes on FS5ms),
// Blumberg2017 (17 solutes on three phases), Leppert2023 (12 solutes on Rxi5SilMS).
std::vector<std::string_view> ShippedLibraryNames();

// A shipped library with the formulas of its compounds; none for an unknown name.
std::optional<std::vector<Compound>> LoadShippedLibrary(std::string_view name);

// The compounds measured on phase, in their order.
std::vector<Compound> CompoundsOnPhase(const std::vector<Compound>& compounds,
                                       std::string_view phase);

// The phases the compounds were measured on, each once, in order of first appearance.
std::vector<std::string> PhasesOf(const std::vector<Compound>& compounds);

}  // namespace ostrel
