/*
 * Reads a formula symbol by symbol into atom counts, and sums a property of the elements over
 * those counts. Parser and sums share one element table: the parser admits only symbols found
 * there, and the sums rely on that.
 */
#include "MolecularFormula.h"

#include <array>
#include <cctype>

namespace ostrel {

namespace {

struct Element {
    std::string_view symbol;
    double molarMass;
    double diffusionVolume;
};

// Symbols are compared whole, so "C" does not shadow "Cl" and the order of entries is free.
constexpr std::array<Element, 9> kElements = {{
    {"C", 12.011, 15.9},
    {"H", 1.008, 2.31},
    {"N", 14.007, 4.54},
    {"O", 15.999, 6.11},
    {"F", 18.998, 14.7},
    {"Cl", 35.45, 21.0},
    {"Br", 79.904, 21.9},
    {"I", 126.904, 29.8},
    {"S", 32.06, 22.9},
}};

// More atoms of one element than any compound that elutes from a GC column has.
constexpr int kMaxAtoms = 1000;

const Element* FindElement(std::string_view symbol) {
    for (const Element& element : kElements) {
        if (element.symbol == symbol) {
            return &element;
        }
    }
    return nullptr;
}

// The cast matters: a negative char passed to isupper or islower is undefined behaviour.
bool IsUpper(char c) {
    return std::isupper(static_cast<unsigned char>(c)) != 0;
}
bool IsLower(char c) {
    return std::islower(static_cast<unsigned char>(c)) != 0;
}
bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// The count after a symbol, 1 when none is written; none when it is 0 or too large.
std::optional<int> ReadCount(std::string_view text, std::size_t& position) {
    if (position >= text.size() || !IsDigit(text[position])) {
        return 1;
    }
    int count = 0;
    while (position < text.size() && IsDigit(text[position])) {
        count = count * 10 + (text[position] - '0');
        // Tested after each digit, so a long run of digits stops well before int could overflow.
        if (count > kMaxAtoms) {
            return std::nullopt;
        }
        ++position;
    }
    if (count == 0) {
        return std::nullopt;
    }
    return count;
}

// Every symbol must be in kElements, since the lookup's result is used unchecked. The ->* binds
// tighter than the product, so the field is read first and then multiplied by count.
template <typename Field>
double SumOver(const MolecularFormula& formula, Field field) {
    double sum = 0;
    for (const auto& [symbol, count] : formula.atoms) {
        sum += count * FindElement(symbol)->*field;
    }
    return sum;
}

}  // namespace

std::optional<MolecularFormula> ParseMolecularFormula(std::string_view text) {
    MolecularFormula formula;
    std::size_t position = 0;
    while (position < text.size()) {
        if (!IsUpper(text[position])) {
            return std::nullopt;
        }
        std::size_t end = position + 1;
        // A lower-case letter always joins the symbol: "CO" is carbon and oxygen, while "Co" is
        // one unknown symbol and refused.
        if (end < text.size() && IsLower(text[end])) {
            ++end;
        }
        const Element* element = FindElement(text.substr(position, end - position));
        position = end;
        const std::optional<int> count = ReadCount(text, position);
        if (element == nullptr || !count) {
            return std::nullopt;
        }
        // A new entry starts at 0 and repeats add up: "CH3CH2OH" gives C 2, H 6, O 1. The sum is
        // therefore held to the limit again.
        int& atoms = formula.atoms[std::string(element->symbol)];
        atoms += *count;
        if (atoms > kMaxAtoms) {
            return std::nullopt;
        }
    }
    if (formula.atoms.empty()) {
        return std::nullopt;
    }
    return formula;
}

// C10H22 gives 10 * 12.011 + 22 * 1.008 = 142.286.
double MolarMassGMol(const MolecularFormula& formula) {
    return SumOver(formula, &Element::molarMass);
}

double DiffusionVolume(const MolecularFormula& formula) {
    return SumOver(formula, &Element::diffusionVolume);
}

}  // namespace ostrel
