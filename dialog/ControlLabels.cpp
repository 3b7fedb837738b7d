/*
 * Finds the label of a control by searching one fixed table from top to bottom, row by row. The
 * table is built at compile time and nothing changes it, so a lookup depends on the id alone. A
 * new row needs the array's declared size raised with it, or the initializer no longer fits.
 */
#include "ControlLabels.h"

#include <array>

#include "ids/ResourceIds.h"

namespace ostrel {

namespace {

// A row's label and the controls it names.
struct LabelledRow {
    int label;
    std::array<int, 3> controls;  // unused places hold 0, which is no control id
};

// Each main quantity's slider, edit and spin share its row's label.
constexpr std::array<LabelledRow, 13> kRows{{
    {ids::kColumnLengthLabel,
     {ids::kColumnLengthSlider, ids::kColumnLengthEdit, ids::kColumnLengthSpin}},
    {ids::kInnerDiameterLabel,
     {ids::kInnerDiameterSlider, ids::kInnerDiameterEdit, ids::kInnerDiameterSpin}},
    {ids::kFilmThicknessLabel,
     {ids::kFilmThicknessSlider, ids::kFilmThicknessEdit, ids::kFilmThicknessSpin}},
    {ids::kColumnTemperatureLabel,
     {ids::kColumnTemperatureSlider, ids::kColumnTemperatureEdit, ids::kColumnTemperatureSpin}},
    {ids::kInletPressureLabel,
     {ids::kInletPressureSlider, ids::kInletPressureEdit, ids::kInletPressureSpin}},
    {ids::kOutletFlowLabel, {ids::kOutletFlowSlider, ids::kOutletFlowEdit, ids::kOutletFlowSpin}},
    {ids::kAverageVelocityLabel,
     {ids::kAverageVelocitySlider, ids::kAverageVelocityEdit, ids::kAverageVelocitySpin}},
    {ids::kOutletPressureLabel,
     {ids::kOutletPressureSlider, ids::kOutletPressureEdit, ids::kOutletPressureSpin}},
    {ids::kSplitFlowLabel, {ids::kSplitFlowEdit, 0, 0}},
    {ids::kSplitRatioLabel, {ids::kSplitRatioEdit, 0, 0}},
    {ids::kHoldupTimeLabel, {ids::kHoldupTimeEdit, 0, 0}},
    {ids::kInletTemperatureLabel, {ids::kInletTemperatureEdit, 0, 0}},
    {ids::kInletFlowLabel, {ids::kInletFlowEdit, 0, 0}},
}};

}  // namespace

// The first row holding the id wins, so an id belongs in one row only. kSplitFlowEdit, for
// example, is found in the first place of its row and gives kSplitFlowLabel.
int LabelOf(int controlId) {
    // Without this test 0 would match the unused second place of the split flow row and return
    // that row's label.
    if (controlId == 0) return -1;
    for (const LabelledRow& row : kRows) {
        for (const int control : row.controls) {
            if (control == controlId) return row.label;
        }
    }
    return -1;
}

}  // namespace ostrel
