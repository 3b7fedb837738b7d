#include <benchmark/benchmark.h>

#include <string>

#include "flow/CarrierGasTable.h"
#include "flow/Units.h"
#include "method/MethodTranslation.h"
#include "method/ProgramTable.h"

// The method tools' costs against one Recalculate of the same run: divide the times.
namespace ostrel {
namespace {

// 50 C for 2 min, 10 C/min to 200, hold 1, 20 C/min to 300, hold 5: 28 min, so a step of
// 0.056 min gives 500 rows with the breakpoints.
constexpr double kStepFor500Rows = 28.0 / 499;

ColumnSetup Column30m(int gas) {
    return {CarrierGasTable::Entry(gas), 30, 0.25, 0.25, kStandardAtmosphereDyn, 250};
}

TemperatureProgram Program() {
    return {50, 2, {{10, 200, 1}, {20, 300, 5}}};
}

void BM_ProgramTable500Rows(benchmark::State& state, ControlMode mode, double setPoint) {
    const ColumnSetup setup = Column30m(0);
    const TemperatureProgram program = Program();
    std::size_t rows = 0;
    for (auto _ : state) {
        const auto table = ComputeProgramTable(setup, program, {mode, setPoint},
                                               {StepKind::Minutes, kStepFor500Rows});
        rows = table.Value().size();
        benchmark::DoNotOptimize(table.Value().data());
    }
    // A label, not a counter: a counter only some cases report stops the CSV output.
    state.SetLabel(std::to_string(rows) + " rows");
}
BENCHMARK_CAPTURE(BM_ProgramTable500Rows, ConstantPressure, ControlMode::ConstantPressure, 1e6);
BENCHMARK_CAPTURE(BM_ProgramTable500Rows, ConstantFlow, ControlMode::ConstantFlow, 1.0);
BENCHMARK_CAPTURE(BM_ProgramTable500Rows, ConstantVelocity, ControlMode::ConstantVelocity, 30.0);

void BM_TranslateHeliumToHydrogen(benchmark::State& state) {
    const TranslationRequest request{Column30m(0), {ControlMode::ConstantPressure, 1e6}, Program(),
                                     Column30m(1), TranslationCriterion::LockRetention,  0};
    for (auto _ : state) {
        const auto translation = TranslateMethod(request);
        benchmark::DoNotOptimize(translation.Value().speedGain);
    }
}
BENCHMARK(BM_TranslateHeliumToHydrogen);

}  // namespace
}  // namespace ostrel
