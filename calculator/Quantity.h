#pragma once

#include <array>

#include "ColumnState.h"

namespace ostrel {

// What a change of a main quantity recomputes.
enum class Computation { Recalculate, FlowSolve, VelocitySolve };

// One of the eight main quantities: its edit, slider and value, and what a change of it
// recomputes. The slider's position counts sliderStep; the spin under the edit steps the value
// by spinStep.
struct Quantity {
    int editId;
    int sliderId;
    double ColumnState::*value;
    double sliderStep;
    double spinStep;
    Computation computation;
    std::array<int, 2> slidersSetAfterwards;
};

// The quantity shown in editId; nullptr for any edit but the eight main ones.
const Quantity* QuantityOfEdit(int editId);

// The quantity of sliderId; nullptr for any other control.
const Quantity* QuantityOfSlider(int sliderId);

}  // namespace ostrel
