/*
 * Describes the eight main quantities in one constant table and finds a row by its edit or by its
 * slider. A row joins the controls to the state member they change, the two step sizes, the
 * computation a change calls for and the sliders to set after it. Both lookups return a pointer
 * into the table itself, so the caller never owns it and it stays valid for the whole run.
 */
#include "Quantity.h"

#include <algorithm>

#include "ids/ResourceIds.h"

namespace ostrel {

namespace {

// The column temperature slider and spin count whole degrees.
constexpr double kDegreeStep = 1;

constexpr double kCoarse = ColumnState::coarseStep;
constexpr double kMedium = ColumnState::mediumStep;
constexpr double kFine = ColumnState::fineStep;

// The sliders of the values that a change of a quantity recomputes.
constexpr std::array<int, 2> kFlowAndVelocitySliders{ids::kOutletFlowSlider,
                                                     ids::kAverageVelocitySlider};
// For a flow solve, where the outlet flow is the input and its own slider is left out.
constexpr std::array<int, 2> kInletAndVelocitySliders{ids::kInletPressureSlider,
                                                      ids::kAverageVelocitySlider};
// For a velocity solve, which leaves out the velocity slider in the same way.
constexpr std::array<int, 2> kInletAndFlowSliders{ids::kInletPressureSlider,
                                                  ids::kOutletFlowSlider};

constexpr std::array<Quantity, 8> kQuantities{{
    {ids::kColumnLengthEdit, ids::kColumnLengthSlider, &ColumnState::columnLengthM, kCoarse,
     kCoarse, Computation::Recalculate, kFlowAndVelocitySliders},
    {ids::kInnerDiameterEdit, ids::kInnerDiameterSlider, &ColumnState::innerDiameterMm, kFine,
     kMedium, Computation::Recalculate, kFlowAndVelocitySliders},
    {ids::kFilmThicknessEdit, ids::kFilmThicknessSlider, &ColumnState::filmThicknessUm, kCoarse,
     kMedium, Computation::Recalculate, kFlowAndVelocitySliders},
    {ids::kColumnTemperatureEdit, ids::kColumnTemperatureSlider, &ColumnState::columnTemperatureC,
     kDegreeStep, kDegreeStep, Computation::Recalculate, kFlowAndVelocitySliders},
    {ids::kInletPressureEdit, ids::kInletPressureSlider, &ColumnState::inletPressureInUnit, kCoarse,
     kCoarse, Computation::Recalculate, kFlowAndVelocitySliders},
    {ids::kOutletPressureEdit, ids::kOutletPressureSlider, &ColumnState::outletPressureInUnit,
     kCoarse, kCoarse, Computation::Recalculate, kFlowAndVelocitySliders},
    {ids::kOutletFlowEdit, ids::kOutletFlowSlider, &ColumnState::outletFlowMlMin, kFine, kFine,
     Computation::FlowSolve, kInletAndVelocitySliders},
    {ids::kAverageVelocityEdit, ids::kAverageVelocitySlider, &ColumnState::averageVelocityCmS,
     kCoarse, kCoarse, Computation::VelocitySolve, kInletAndFlowSliders},
}};

}  // namespace

const Quantity* QuantityOfEdit(int editId) {
    const auto found = std::find_if(kQuantities.begin(), kQuantities.end(),
                                    [editId](const Quantity& q) { return q.editId == editId; });
    // The other edits, such as split flow or hold-up time, end here with nullptr, so callers must
    // test before use.
    return found == kQuantities.end() ? nullptr : &*found;
}

const Quantity* QuantityOfSlider(int sliderId) {
    const auto found =
        std::find_if(kQuantities.begin(), kQuantities.end(),
                     [sliderId](const Quantity& q) { return q.sliderId == sliderId; });
    return found == kQuantities.end() ? nullptr : &*found;
}

}  // namespace ostrel
