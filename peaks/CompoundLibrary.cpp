/*
 * Builds the shipped compound sets from their texts. A fixed table leads from a library's name to
 * the function that returns its text, the CSV reader turns that into compounds, and a separate
 * table of formulas is then joined on by exact compound name. The other functions work on a list
 * already loaded, and keep its order.
 */
#include "CompoundLibrary.h"

#include <algorithm>
#include <array>
#include <map>

#include "CompoundCsv.h"
#include "ShippedData.h"

namespace ostrel {

namespace {

// Holds a function rather than the text, so that a library's text is fetched only when that
// library is loaded.
struct ShippedLibrary {
    std::string_view name;
    std::string_view (*text)();
};

constexpr std::array<ShippedLibrary, 3> kLibraries = {{
    {"Leppert2020b", &Leppert2020bParametersText},
    {"Blumberg2017", &Blumberg2017ParametersText},
    {"Leppert2023", &Leppert2023ParametersText},
}};

// Name,Formula per line; a formula never holds a comma, so the last comma ends the name.
std::map<std::string, MolecularFormula, std::less<>> ShippedFormulas() {
    std::map<std::string, MolecularFormula, std::less<>> formulas;
    std::string_view text = CompoundFormulasText();
    // Drops the header line. Without a line break npos + 1 wraps to 0 and nothing is dropped.
    text.remove_prefix(std::min(text.find('\n') + 1, text.size()));
    while (!text.empty()) {
        const std::size_t end = std::min(text.find('\n'), text.size());
        const std::string_view line = text.substr(0, end);
        text.remove_prefix(std::min(end + 1, text.size()));
        const std::size_t comma = line.rfind(',');
        if (comma == std::string_view::npos) {
            continue;
        }
        std::string_view name = line.substr(0, comma);
        // The CSV reader strips quotes from its names, so they must go here too or the lookup by
        // name would miss.
        if (name.size() >= 2 && name.front() == '"' && name.back() == '"') {
            name = name.substr(1, name.size() - 2);
        }
        // A line whose formula cannot be read is passed over, and emplace keeps the first formula
        // of a repeated name.
        if (auto formula = ParseMolecularFormula(line.substr(comma + 1))) {
            formulas.emplace(std::string(name), *formula);
        }
    }
    return formulas;
}

}  // namespace

std::vector<std::string_view> ShippedLibraryNames() {
    std::vector<std::string_view> names;
    for (const ShippedLibrary& library : kLibraries) {
        names.push_back(library.name);
    }
    return names;
}

std::optional<std::vector<Compound>> LoadShippedLibrary(std::string_view name) {
    const auto library = std::find_if(kLibraries.begin(), kLibraries.end(),
                                      [&](const ShippedLibrary& l) { return l.name == name; });
    if (library == kLibraries.end()) {
        return std::nullopt;
    }
    std::vector<Compound> compounds = ReadCompoundCsv(library->text()).compounds;
    const auto formulas = ShippedFormulas();
    for (Compound& compound : compounds) {
        // A compound missing from the table keeps whatever formula its own text gave it.
        if (const auto found = formulas.find(compound.name); found != formulas.end()) {
            compound.formula = found->second;
        }
    }
    return compounds;
}

std::vector<Compound> CompoundsOnPhase(const std::vector<Compound>& compounds,
                                       std::string_view phase) {
    std::vector<Compound> selected;
    std::copy_if(compounds.begin(), compounds.end(), std::back_inserter(selected),
                 [&](const Compound& compound) { return compound.phase == phase; });
    return selected;
}

std::vector<std::string> PhasesOf(const std::vector<Compound>& compounds) {
    std::vector<std::string> phases;
    for (const Compound& compound : compounds) {
        // A linear search keeps the order of first appearance, which a set would lose.
        if (std::find(phases.begin(), phases.end(), compound.phase) == phases.end()) {
            phases.push_back(compound.phase);
        }
    }
    return phases;
}

}  // namespace ostrel
