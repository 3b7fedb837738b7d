/*
 * Fills one fixed column state before the timed loop, then times repeated Recalculate calls on
 * that same object, so building it is not measured.
 */
#include "RecalculateBench.h"

#include <benchmark/benchmark.h>

#include "flow/CarrierGasTable.h"
#include "flow/PressureUnit.h"

namespace ostrel {

ColumnState BenchColumnState() {
    ColumnState state;
    state.carrierGas = CarrierGasTable::Entry(0);
    state.columnLengthM = 30;
    state.innerDiameterMm = kBenchInnerDiameterMm;
    state.filmThicknessUm = kBenchFilmUm;
    state.columnTemperatureC = kBenchColumnTempC;
    state.inletPressureInUnit = 100;
    // Dividing by the kPa factor puts the outlet in the same unit as the inlet's 100.
    state.outletPressureInUnit = kStandardAtmosphereDyn / PressureUnitFactor(PressureUnit::Kpa);
    state.splitRatio = 50;
    return state;
}

namespace {

void BM_Recalculate(benchmark::State& state) {
    ColumnState column = BenchColumnState();
    for (auto _ : state) {
        column.Recalculate();
        // Using a result here keeps the compiler from discarding its computation.
        benchmark::DoNotOptimize(column.inletFlowMlMin);
    }
}
BENCHMARK(BM_Recalculate);

}  // namespace
}  // namespace ostrel
