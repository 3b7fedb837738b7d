// The controller's cost per user action, next to one Recalculate in the same run: compare the
// figures as ratios, never as absolute times.
#include <benchmark/benchmark.h>

#include "calculator/CalculatorController.h"
#include "calculator/ColumnState.h"
#include "ids/ResourceIds.h"
#include "tests/support/InMemoryControls.h"

namespace ostrel {
namespace {

// The started calculator with the 30 m column of 0.25 mm and 0.25 um at 100 degrees C.
struct Calculator {
    Calculator() {
        controller.SetStartSliderRanges();
        controller.StartUp();
        Enter(ids::kColumnLengthEdit, "30.0");
        controller.OnColumnLengthChanged();
        Enter(ids::kInnerDiameterEdit, "0.25");
        controller.OnInnerDiameterChanged();
        Enter(ids::kFilmThicknessEdit, "0.25");
        controller.OnFilmThicknessChanged();
        Enter(ids::kColumnTemperatureEdit, "100");
        controller.OnColumnTemperatureChanged();
        Enter(ids::kInletPressureEdit, "100.0");
        controller.OnInletPressureChanged();
    }

    void Enter(int editId, const char* text) {
        controls.SelectAll(editId);
        controls.TypeText(editId, text);
    }

    ColumnState state;
    InMemoryControls controls;
    CalculatorController controller{state, controls};
};

void Recalculate(benchmark::State& run) {
    Calculator calculator;
    for (auto _ : run) {
        calculator.state.Recalculate();
        benchmark::DoNotOptimize(calculator.state.outletFlowMlMin);
    }
}
BENCHMARK(Recalculate);

// A digit typed at the end of "30.0": parse, compute, three sliders, format, caret back. The
// rewrite drops the digit again, so every iteration is the same keystroke.
void LengthKeystroke(benchmark::State& run) {
    Calculator calculator;
    for (auto _ : run) {
        calculator.controls.SetEditSelection(ids::kColumnLengthEdit, {4, 4});
        calculator.controls.TypeText(ids::kColumnLengthEdit, "1");
        calculator.controller.OnColumnLengthChanged();
        benchmark::DoNotOptimize(calculator.state.outletFlowMlMin);
    }
}
BENCHMARK(LengthKeystroke);

// One step of the length slider, back and forth between 300 and 301.
void LengthSliderStep(benchmark::State& run) {
    Calculator calculator;
    int position = 300;
    for (auto _ : run) {
        position = position == 300 ? 301 : 300;
        calculator.controls.SetSliderPosition(ids::kColumnLengthSlider, position);
        calculator.controller.OnSliderScroll(ids::kColumnLengthSlider);
        benchmark::DoNotOptimize(calculator.state.outletFlowMlMin);
    }
}
BENCHMARK(LengthSliderStep);

}  // namespace
}  // namespace ostrel
