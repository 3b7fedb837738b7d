// What became of each compound: eluted during the program, after its last hold, not within the
// simulation's cut-off, or lost by the integrator; only the first two have figures.
#include <gtest/gtest.h>

#include <cmath>

#include "flow/CarrierGasTable.h"
#include "peaks/CompoundLibrary.h"
#include "peaks/PeakSimulation.h"

namespace ostrel {
namespace {

// Helium, 30 m x 0.25 mm x 0.25 um at 100 kPa gauge, the n-alkanes C9 to C30.
PeakRun AlkaneRun(const TemperatureProgram& program) {
    PeakRun run;
    run.column = {CarrierGasTable::Entry(0), 30, 0.25, 0.25, kStandardAtmosphereDyn, 250};
    run.program = program;
    run.carrier = {ControlMode::ConstantPressure, {1000000}};
    return run;
}

std::vector<Compound> Alkanes() {
    return *LoadShippedLibrary("Leppert2020b");
}

// The program ends at 7 min at 100 C: C9 to C18 come out in the final hold's continuation,
// C19 on not within 1000 min of the end.
TEST(ElutionStatusTest, PeaksAfterTheProgramAreMarkedAtTheFinalTemperature) {
    const TemperatureProgram program{40, 1, {{10, 100, 0}}};
    const std::vector<Peak> peaks = SimulatePeaks(AlkaneRun(program), Alkanes());
    ASSERT_EQ(peaks.size(), 22u);
    for (std::size_t i = 0; i < peaks.size(); ++i) {
        const Peak& peak = peaks[i];
        SCOPED_TRACE(peak.name);
        if (i < 10) {
            EXPECT_EQ(peak.status, ElutionStatus::AfterProgram);
            EXPECT_TRUE(peak.eluted);
            EXPECT_GT(peak.retentionMin, ProgramDuration(program));
            EXPECT_LT(peak.retentionMin, ProgramDuration(program) + kElutionLimitMin);
            EXPECT_EQ(peak.elutionTempC, 100);
        } else {
            EXPECT_EQ(peak.status, ElutionStatus::NotEluted);
            EXPECT_FALSE(peak.eluted);
            EXPECT_FALSE(peak.sigmaS.has_value());
        }
    }
    EXPECT_EQ(peaks[9].name, "C18");
    EXPECT_NEAR(peaks[9].retentionMin, 677.821, 5e-4);

    // Up to 320 C, held for 10 min, every one elutes during the program.
    const TemperatureProgram longer{40, 1, {{10, 320, 10}}};
    for (const Peak& peak : SimulatePeaks(AlkaneRun(longer), Alkanes())) {
        EXPECT_EQ(peak.status, ElutionStatus::Eluted) << peak.name;
        EXPECT_LE(peak.retentionMin, ProgramDuration(longer)) << peak.name;
    }
}

// A tolerance below what doubles can resolve leaves the integrator no step it accepts: the
// compound is a failure, not one that did not elute, and has no figures.
TEST(ElutionStatusTest, AnIntegratorThatCannotGoOnIsAFailure) {
    PeakRun run = AlkaneRun({40, 1, {{10, 300, 3}}});
    run.relativeTolerance = 1e-300;
    const Peak peak = SimulatePeak(run, Alkanes().front());
    EXPECT_EQ(peak.status, ElutionStatus::Failed);
    EXPECT_FALSE(peak.eluted);
    EXPECT_FALSE(peak.sigmaS.has_value());
}

}  // namespace
}  // namespace ostrel
