#include <benchmark/benchmark.h>

#include "RecalculateBench.h"
#include "flow/CarrierGasTable.h"
#include "flow/FlowEquations.h"
#include "flow/GasViscosity.h"
#include "flow/InletPressureSolvers.h"

// Costs to compare against one GasViscosity call of the same run.
namespace ostrel {
namespace {

// The reference column with its outlet at one atmosphere.
ColumnConditions ReferenceColumn() {
    return {.lengthCm = 3000,
            .innerDiameterMm = kBenchInnerDiameterMm,
            .filmUm = kBenchFilmUm,
            .columnTempC = kBenchColumnTempC,
            .inletTempC = 0,
            .outletAbsDyn = kStandardAtmosphereDyn,
            .gas = CarrierGasTable::Entry(0)};
}

// Found by a search over velocities with this column and an outlet of one atmosphere: the
// secant points cycle in the last digits and use all 50 evaluations.
constexpr double kVelocityUsingEveryEvaluation = 42.631393293116624;

void BM_GasViscosity(benchmark::State& state) {
    const CarrierGas& helium = CarrierGasTable::Entry(0);
    double temperature = kBenchColumnTempC;
    for (auto _ : state) {
        benchmark::DoNotOptimize(temperature);
        benchmark::DoNotOptimize(GasViscosity(helium, temperature));
    }
}
BENCHMARK(BM_GasViscosity);

void BM_SolveInletPressureForFlow(benchmark::State& state) {
    const ColumnConditions column = ReferenceColumn();
    double flow = 1.0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(flow);
        benchmark::DoNotOptimize(SolveInletPressureForFlow(column, flow));
    }
}
BENCHMARK(BM_SolveInletPressureForFlow);

void SolveForVelocity(benchmark::State& state, double velocity) {
    const ColumnConditions column = ReferenceColumn();
    for (auto _ : state) {
        benchmark::DoNotOptimize(velocity);
        benchmark::DoNotOptimize(
            SolveInletPressureForVelocity(column, velocity, kStandardAtmosphereDyn));
    }
}

void BM_SolveInletPressureForVelocityTypical(benchmark::State& state) {
    SolveForVelocity(state, 30);
}
BENCHMARK(BM_SolveInletPressureForVelocityTypical);

void BM_SolveInletPressureForVelocityWorstCase(benchmark::State& state) {
    SolveForVelocity(state, kVelocityUsingEveryEvaluation);
}
BENCHMARK(BM_SolveInletPressureForVelocityWorstCase);

void BM_ParseRecalculateFormat(benchmark::State& state) {
    ColumnState column = BenchColumnState();
    column.Recalculate();
    column.FormatFields();
    for (auto _ : state) {
        column.ParseFields();
        column.Recalculate();
        column.FormatFields();
        benchmark::DoNotOptimize(column.inletFlowText.data());
    }
}
BENCHMARK(BM_ParseRecalculateFormat);

}  // namespace
}  // namespace ostrel
