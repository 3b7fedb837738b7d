#pragma once

#include <iosfwd>
#include <string>
#include <vector>

#include "ColumnOptions.h"
#include "LimitOptions.h"
#include "OutputTable.h"
#include "method/MethodTranslation.h"
#include "peaks/Compound.h"
#include "peaks/PeakRun.h"

namespace CLI {
class App;
}

// ostrel-cli simulate, and the compounds that translate reports before and after.
namespace ostrel::cli {

// Which compounds: a shipped library's name or a CSV file, and the stationary phase.
struct CompoundOptions {
    std::string source;
    std::string phase;
};

struct SimulateOptions {
    ColumnOptions column;
    std::string inlet;  // one pressure, or one per program level, comma-separated
    std::string flow;
    std::string velocity;
    std::string program;
    std::string ambient;
    std::string unit;
    std::string viscosity = "calculator";
    std::string format = "table";
    CompoundOptions compounds;
    LimitOptions limits;
};

// The compounds read, with where they came from and the phase chosen.
struct CompoundSelection {
    std::string source;
    std::string phase;
    std::vector<Compound> compounds;
};

void AddCompoundOptions(CLI::App& command, CompoundOptions& options, bool required);

CLI::App* AddSimulateCommand(CLI::App& app, SimulateOptions& options);

void RunSimulate(const SimulateOptions& options, std::ostream& out, std::ostream& err);

// The compounds the options name on their phase; none when no source is given. A file that
// cannot be read throws CannotReadInput, a damaged one BadInput.
CompoundSelection ReadCompounds(const CompoundOptions& options);

// The compound inputs as JSON echoes them, with the viscosity law the simulation used.
std::string CompoundsInputJson(const CompoundSelection& selection, ViscosityLaw law);

// Each compound's retention time before and after a translation, in the original elution order,
// rounded for the table and CSV, at full precision for JSON.
OutputTable RetentionChangeTable(const TranslationRequest& request,
                                 const MethodTranslation& translation,
                                 const std::vector<Compound>& compounds);

}  // namespace ostrel::cli
