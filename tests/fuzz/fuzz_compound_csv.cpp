// libFuzzer target for the reader of users' compound files: whatever the bytes, it either
// refuses the whole file with a line and a message, or gives compounds whose parameters the
// model can take; and the first compound's peak on a short column is computed without a crash,
// with finite figures when it elutes.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "flow/CarrierGasTable.h"
#include "peaks/CompoundCsv.h"
#include "peaks/PeakSimulation.h"

namespace {

bool Acceptable(const ostrel::Compound& compound) {
    const ostrel::RetentionParameters& r = compound.retention;
    return !compound.name.empty() && !compound.phase.empty() && std::isfinite(r.tcharC) &&
           r.tcharC > -273.15 && std::isfinite(r.thetacharC) && r.thetacharC > 0 &&
           std::isfinite(r.deltaCpJMolK) && std::isfinite(r.phi0) && r.phi0 > 0;
}

ostrel::PeakRun ShortRun() {
    ostrel::PeakRun run;
    run.column = {ostrel::CarrierGasTable::Entry(0), 5, 0.25, 0.25, 1013250, 250};
    run.program = {100, 1, {{50, 300, 1}}};
    run.carrier = {ostrel::ControlMode::ConstantPressure, {100000}};
    run.relativeTolerance = 1e-4;
    return run;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const ostrel::CompoundCsv csv = ostrel::ReadCompoundCsv(text);
    if (csv.error) {
        if (csv.error->line < 1 || csv.error->message.empty() || !csv.compounds.empty()) {
            std::abort();
        }
        return 0;
    }
    if (csv.compounds.empty()) {
        std::abort();
    }
    for (const ostrel::Compound& compound : csv.compounds) {
        if (!Acceptable(compound)) {
            std::abort();
        }
    }
    const ostrel::Peak peak = ostrel::SimulatePeak(ShortRun(), csv.compounds.front());
    // Apart, so that a crash's stack tells the retention time from the width.
    if (peak.eluted && !(std::isfinite(peak.retentionMin) && peak.retentionMin > 0)) {
        std::abort();
    }
    if (peak.eluted && peak.sigmaS && !(std::isfinite(*peak.sigmaS) && *peak.sigmaS >= 0)) {
        std::abort();
    }
    return 0;
}
