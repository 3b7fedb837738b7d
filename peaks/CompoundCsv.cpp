/*
 * Turns comma-separated text into compounds in one pass: the header fixes where each known column
 * sits, then each line is split, held against the header's width, converted and tested for a
 * repeat. A helper that meets a fault throws a Refusal without knowing its line; the entry point
 * catches it and adds the number of the line being read. Compounds read before the fault are
 * dropped, so a result holds either compounds or an error.
 */
#include "CompoundCsv.h"

#include <array>
#include <charconv>
#include <cmath>
#include <set>
#include <utility>

#include "flow/Units.h"

namespace ostrel {

namespace {

using Row = std::vector<std::string>;

// The order carries meaning: it matches kHeaders entry by entry, and the required columns stand
// before kFormula because FindColumns insists on those below it. A new optional column belongs
// between kFormula and kColumnCount.
enum Column { kName, kPhase, kTchar, kThetachar, kDeltaCp, kPhi0, kFormula, kColumnCount };

constexpr std::array<std::string_view, kColumnCount> kHeaders = {
    "Name", "Phase", "Tchar", "thetachar", "DeltaCp", "phi0", "Formula"};

// Thrown inside the reader only, caught at its entry.
struct Refusal {
    std::string message;
};

// Splits one line into fields; quotes enclose commas, and "" inside quotes is one quote.
Row SplitLine(std::string_view line) {
    // Starting with one empty field makes a trailing comma count: "a,b," gives three fields, the
    // last one empty.
    Row fields(1);
    bool quoted = false;
    for (std::size_t i = 0; i < line.size(); ++i) {
        const char c = line[i];
        if (quoted) {
            if (c != '"') {
                fields.back() += c;
            } else if (i + 1 < line.size() && line[i + 1] == '"') {
                fields.back() += '"';
                ++i;
            } else {
                quoted = false;
            }
        } else if (c == '"' && fields.back().empty()) {
            quoted = true;
        } else if (c == '"') {
            throw Refusal{"a quote inside an unquoted field"};
        } else if (c == ',') {
            fields.emplace_back();
        } else {
            fields.back() += c;
        }
    }
    // Lines are cut before quotes are read, so a quoted field cannot run on over a line end; it is
    // refused here.
    if (quoted) {
        throw Refusal{"a quoted field is not closed"};
    }
    return fields;
}

std::array<int, kColumnCount> FindColumns(const Row& header) {
    std::array<int, kColumnCount> positions;
    // -1 marks a column the header lacks. After the checks below only kFormula can still hold it.
    positions.fill(-1);
    for (std::size_t i = 0; i < header.size(); ++i) {
        for (int column = 0; column < kColumnCount; ++column) {
            if (header[i] != kHeaders[static_cast<std::size_t>(column)]) {
                continue;
            }
            if (positions[static_cast<std::size_t>(column)] >= 0) {
                throw Refusal{"the column " + header[i] + " appears twice"};
            }
            positions[static_cast<std::size_t>(column)] = static_cast<int>(i);
        }
    }
    for (int column = 0; column < kFormula; ++column) {
        if (positions[static_cast<std::size_t>(column)] < 0) {
            throw Refusal{"the header has no column " +
                          std::string(kHeaders[static_cast<std::size_t>(column)])};
        }
    }
    return positions;
}

double ReadNumber(const std::string& field, std::string_view column) {
    double value = 0;
    const char* end = field.data() + field.size();
    const auto [stop, status] = std::from_chars(field.data(), end, value);
    // from_chars takes neither a leading space nor a plus sign, and the test of stop refuses
    // trailing text such as "12.5 C". It does accept "inf" and "nan", hence the test for a finite
    // value.
    if (field.empty() || status != std::errc() || stop != end || !std::isfinite(value)) {
        throw Refusal{std::string(column) + " \"" + field + "\" is not a number"};
    }
    return value;
}

// Looks up a row's fields by column instead of position. It keeps references, so the row and the
// positions must outlive it. The row must be as wide as the header, and Text must not be asked for
// a column whose position is -1.
class RowReader {
public:
    RowReader(const Row& row, const std::array<int, kColumnCount>& positions)
        : row(row), positions(positions) {}

    const std::string& Text(Column column) const {
        return row[static_cast<std::size_t>(positions[column])];
    }

    double Number(Column column) const { return ReadNumber(Text(column), kHeaders[column]); }

private:
    const Row& row;
    const std::array<int, kColumnCount>& positions;
};

Compound ReadCompound(const RowReader& reader, bool hasFormula) {
    Compound compound;
    compound.name = reader.Text(kName);
    compound.phase = reader.Text(kPhase);
    if (compound.name.empty() || compound.phase.empty()) {
        throw Refusal{"a compound needs a name and a phase"};
    }
    RetentionParameters& retention = compound.retention;
    retention.tcharC = reader.Number(kTchar);
    retention.thetacharC = reader.Number(kThetachar);
    retention.deltaCpJMolK = reader.Number(kDeltaCp);
    retention.phi0 = reader.Number(kPhi0);
    if (!(retention.tcharC > -kKelvinOffset)) {
        throw Refusal{"Tchar is at or below absolute zero"};
    }
    if (!(retention.thetacharC > 0) || !(retention.phi0 > 0)) {
        throw Refusal{"thetachar and phi0 must be above 0"};
    }
    // A missing column and an empty cell both leave the formula unset; text that is there but
    // cannot be read refuses the file. hasFormula is tested first because Text would otherwise
    // index with -1.
    if (hasFormula && !reader.Text(kFormula).empty()) {
        compound.formula = ParseMolecularFormula(reader.Text(kFormula));
        if (!compound.formula) {
            throw Refusal{"the formula \"" + reader.Text(kFormula) +
                          "\" is not readable (elements C H N O F Cl Br I S)"};
        }
    }
    return compound;
}

// The next line without its end (LF or CRLF); advances position past it.
std::string_view NextLine(std::string_view text, std::size_t& position) {
    // A last line without LF makes find return npos, which min turns into the text's size.
    // position then ends one past the size, which stops the caller's loop.
    const std::size_t end = std::min(text.find('\n', position), text.size());
    std::string_view line = text.substr(position, end - position);
    position = end + 1;
    if (!line.empty() && line.back() == '\r') {
        line.remove_suffix(1);
    }
    return line;
}

}  // namespace

CompoundCsv ReadCompoundCsv(std::string_view text) {
    constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
    // Left in place, the mark would become part of the first header name, and that column would
    // not be found.
    if (text.starts_with(kByteOrderMark)) {
        text.remove_prefix(kByteOrderMark.size());
    }
    CompoundCsv result;
    int lineNumber = 0;
    try {
        std::size_t position = 0;
        ++lineNumber;
        const Row header = SplitLine(NextLine(text, position));
        const std::array<int, kColumnCount> columns = FindColumns(header);
        std::set<std::pair<std::string, std::string>> seen;
        while (position < text.size()) {
            // Counted before blank lines are skipped, so that the number reported is the line's
            // place in the text.
            ++lineNumber;
            const std::string_view line = NextLine(text, position);
            if (line.empty()) {
                continue;
            }
            const Row row = SplitLine(line);
            // Must come before ReadCompound, which indexes the row with positions taken from the
            // header.
            if (row.size() != header.size()) {
                throw Refusal{"the row has " + std::to_string(row.size()) + " fields, the header " +
                              std::to_string(header.size())};
            }
            if (result.compounds.size() >= kMaxCompoundRows) {
                throw Refusal{"more than " + std::to_string(kMaxCompoundRows) + " compounds"};
            }
            Compound compound = ReadCompound(RowReader(row, columns), columns[kFormula] >= 0);
            // The key is the pair, so one name may appear on several phases.
            if (!seen.emplace(compound.name, compound.phase).second) {
                throw Refusal{compound.name + " on " + compound.phase + " appears twice"};
            }
            result.compounds.push_back(std::move(compound));
        }
        if (result.compounds.empty()) {
            throw Refusal{"the file holds no compound"};
        }
    } catch (const Refusal& refusal) {
        result.compounds.clear();
        result.error = CompoundCsvError{lineNumber, refusal.message};
    }
    return result;
}

}  // namespace ostrel
