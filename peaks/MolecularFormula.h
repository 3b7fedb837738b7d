#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace ostrel {

// A molecular formula as atom counts by element symbol, e.g. C10H22.
struct MolecularFormula {
    std::map<std::string, int, std::less<>> atoms;

    bool operator==(const MolecularFormula&) const = default;
};

// Reads a Hill-style formula ("C6H4Cl2"): element symbols followed by optional counts. Only
// the elements with a Fuller diffusion volume are accepted (C H N O F Cl Br I S); anything else
// gives none.
std::optional<MolecularFormula> ParseMolecularFormula(std::string_view text);

double MolarMassGMol(const MolecularFormula& formula);

// Sum of the Fuller atomic diffusion volumes (Fuller, Ensley, Giddings 1969), cm^3/mol. Ring
// corrections need the structure, which a formula lacks: they are left out.
double DiffusionVolume(const MolecularFormula& formula);

}  // namespace ostrel
