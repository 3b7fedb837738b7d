#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "Compound.h"

namespace ostrel {

// A refusal of a compound file: the 1-based line and what is wrong there.
struct CompoundCsvError {
    int line = 0;
    std::string message;
};

struct CompoundCsv {
    std::vector<Compound> compounds;
    std::optional<CompoundCsvError> error;
};

// Most compounds one file may hold.
inline constexpr std::size_t kMaxCompoundRows = 10000;

// Reads compounds from comma-separated text with a header row naming the columns: Name, Phase,
// Tchar, thetachar, DeltaCp, phi0 are required, Formula is optional, any other column is
// ignored. Fields may be quoted ("1,3-Dichlorobenzene"). Strict: every row has the header's
// number of fields, every number is whole and finite and physically possible, a formula is
// readable, and a name appears once per phase; the first fault refuses the whole file.
CompoundCsv ReadCompoundCsv(std::string_view text);

}  // namespace ostrel
