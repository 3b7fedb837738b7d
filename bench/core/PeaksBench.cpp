#include <benchmark/benchmark.h>

#include "flow/CarrierGasTable.h"
#include "peaks/CompoundLibrary.h"
#include "peaks/PeakSimulation.h"

// The simulation of a chromatogram against one Recalculate of the same run: divide the times.
namespace ostrel {
namespace {

// Leppert 2020b program A: 22 n-alkanes on 11.18 m x 0.104 mm x 0.104 um, hydrogen at
// 411564 Pa absolute, 40 C for 1 min, 10 C/min to 300 C, 3 min; retention and width.
void BM_SimulateProgramAAlkanes(benchmark::State& state, ControlMode mode, double setPoint) {
    PeakRun run;
    run.column = {CarrierGasTable::Entry(1), 11.18, 0.104, 0.104, 1013000, 250};
    run.program = {40, 1, {{10, 300, 3}}};
    run.ambientDyn = 1013000;
    run.carrier = {mode, {setPoint}};
    const std::vector<Compound> alkanes = *LoadShippedLibrary("Leppert2020b");
    for (auto _ : state) {
        const std::vector<Peak> peaks = SimulatePeaks(run, alkanes);
        benchmark::DoNotOptimize(peaks.data());
    }
}
BENCHMARK_CAPTURE(BM_SimulateProgramAAlkanes, ConstantPressure, ControlMode::ConstantPressure,
                  3102640.0);
BENCHMARK_CAPTURE(BM_SimulateProgramAAlkanes, ConstantFlow, ControlMode::ConstantFlow, 0.5);
BENCHMARK_CAPTURE(BM_SimulateProgramAAlkanes, ConstantVelocity, ControlMode::ConstantVelocity,
                  60.0);

}  // namespace
}  // namespace ostrel
