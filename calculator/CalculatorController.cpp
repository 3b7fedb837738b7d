#include "CalculatorController.h"

#include <array>
#include <string>
#include <string_view>

#include "ColumnState.h"
#include "FlowRegimeNotice.h"
#include "Quantity.h"
#include "display/NumberText.h"
#include "display/UnitNames.h"
#include "flow/CarrierGasTable.h"
#include "flow/ColumnFigures.h"
#include "flow/FlowEquations.h"
#include "ids/ResourceIds.h"

namespace ostrel {

namespace {

constexpr double kCoarse = ColumnState::coarseStep;

// Limits are slider positions, not physical values: length runs from 1 to 1500 for 0.1 to 150 m,
// so position 300 means 30 m.
struct SliderRange {
    int sliderId;
    int minimum;
    int maximum;
};

// Positions of 0.1-150 m, 0-0.75 mm, 0-50 um, -85-450 degrees C, 1-1035 kPa, 0.01-100 mL/min,
// 0.1-200 cm/s and 0-1035 kPa.
constexpr std::array<SliderRange, 8> kStartSliderRanges{{
    {ids::kColumnLengthSlider, 1, 1500},
    {ids::kInnerDiameterSlider, 0, 750},
    {ids::kFilmThicknessSlider, 0, 500},
    {ids::kColumnTemperatureSlider, -85, 450},
    {ids::kInletPressureSlider, 10, 10350},
    {ids::kOutletFlowSlider, 10, 100000},
    {ids::kAverageVelocitySlider, 1, 2000},
    {ids::kOutletPressureSlider, 0, 10350},
}};

// The pressure sliders span 1 kPa (inlet; the outlet from 0) to 1035 kPa in every unit.
constexpr double kLowestInletPressureKpa = 1;
constexpr double kHighestPressureKpa = 1035;

// Multiplying before dividing gives the bounds the sliders have always had, to the last bit.
double KpaInUnit(double kpa, PressureUnit unit) {
    return kpa * PressureUnitFactor(PressureUnit::Kpa) / PressureUnitFactor(unit);
}

// The four units of the radio buttons.
bool IsPressureUnit(PressureUnit unit) {
    // An integer cast to the enum can hold some other value; it matches no case and falls through
    // to false.
    switch (unit) {
        case PressureUnit::Kpa:
        case PressureUnit::Psi:
        case PressureUnit::Bar:
        case PressureUnit::KgfPerCm2:
            return true;
    }
    return false;
}

// A label format comes from the resources, possibly from a language module: it is never used
// as a printf format. Its first "%s" takes the unit name; everything else stays as it is.
std::string InsertUnitName(const std::string& format, const std::string& name) {
    constexpr std::string_view placeholder = "%s";
    std::string text = format;
    const std::size_t at = text.find(placeholder);
    // A format without the placeholder comes back unchanged, so the label still appears, only
    // without its unit.
    if (at != std::string::npos) {
        text.replace(at, placeholder.size(), name);
    }
    return text;
}

std::string VelocityRangeText(const CarrierGas& gas) {
    return FormatGeneral(gas.optimumVelocityMin) + '\t' + FormatGeneral(gas.optimumVelocityMax);
}

}  // namespace

// Both arguments are kept by reference, here and by the field exchange, so they must outlive the
// controller.
CalculatorController::CalculatorController(ColumnState& state, DialogControls& controls)
    : state(state), controls(controls), fields(state, controls) {}

void CalculatorController::SetStartSliderRanges() {
    // The two pressure ranges hold for kPa only; SelectPressureUnit replaces them when the unit is
    // chosen.
    for (const SliderRange& range : kStartSliderRanges) {
        controls.SetSliderRange(range.sliderId, range.minimum, range.maximum);
    }
}

void CalculatorController::StartUp() {
    MoveSlider(ids::kInnerDiameterSlider);
    MoveSlider(ids::kFilmThicknessSlider);
    MoveSlider(ids::kColumnTemperatureSlider);
    // One atmosphere in the start unit, kPa.
    state.outletPressureInUnit = kStandardAtmosphereDyn / PressureUnitFactor(PressureUnit::Kpa);
    MoveSlider(ids::kOutletPressureSlider);
    // The texts must be written before SelectCarrierGas, whose length change may read them back as
    // inputs.
    ShowFields();
    FillGasList();
    // Setting the combo or a radio button triggers no handler, so each choice below is followed by
    // an explicit call to the matching Select method.
    controls.SetComboSelection(ids::kCarrierGasCombo, 0);
    SelectCarrierGas();
    controls.CheckRadioButton(ids::kKpaRadio, ids::kKgfPerCm2Radio, ids::kKpaRadio);
    SelectPressureUnit(PressureUnit::Kpa);
    controls.CheckRadioButton(ids::kOneAtmosphereRadio, ids::kOtherOutletRadio,
                              ids::kOneAtmosphereRadio);
    SelectOutletMode(OutletMode::OneAtmosphere);
    state.sliderDriven = false;
}

// These eight change handlers only name their edit; the Quantity found for it decides which
// computation runs and which sliders follow.
void CalculatorController::OnColumnLengthChanged() {
    ApplyEditChange(ids::kColumnLengthEdit);
}
void CalculatorController::OnInnerDiameterChanged() {
    ApplyEditChange(ids::kInnerDiameterEdit);
}
void CalculatorController::OnFilmThicknessChanged() {
    ApplyEditChange(ids::kFilmThicknessEdit);
}
void CalculatorController::OnColumnTemperatureChanged() {
    ApplyEditChange(ids::kColumnTemperatureEdit);
}
void CalculatorController::OnInletPressureChanged() {
    ApplyEditChange(ids::kInletPressureEdit);
}
void CalculatorController::OnOutletFlowChanged() {
    ApplyEditChange(ids::kOutletFlowEdit);
}
void CalculatorController::OnAverageVelocityChanged() {
    ApplyEditChange(ids::kAverageVelocityEdit);
}
void CalculatorController::OnOutletPressureChanged() {
    ApplyEditChange(ids::kOutletPressureEdit);
}

// The flag says which split field is held: false holds the split flow and derives the ratio, true
// holds the ratio and derives the flow.
void CalculatorController::OnSplitFlowChanged() {
    ApplySplitInput(false, ids::kSplitFlowEdit);
}
void CalculatorController::OnSplitRatioChanged() {
    ApplySplitInput(true, ids::kSplitRatioEdit);
}

// Recomputes the inlet flow alone, without a full Recalculate; column flow, velocity and split
// keep the values read from their texts. The conversion to dyn must come first, because Conditions
// and the inlet pressure argument both use the dyn values.
void CalculatorController::OnInletTemperatureChanged() {
    fields.Read();
    const double factor = state.ConvertPressuresToDyn();
    const EditSelection selection = controls.GetEditSelection(ids::kInletTemperatureEdit);
    state.inletFlowMlMin = ComputeInletFlow(state.Conditions(), state.inletPressureDyn);
    state.ConvertPressuresFromDyn(factor);
    ShowFields();
    RestoreSelection(ids::kInletTemperatureEdit, selection);
}

void CalculatorController::OnColumnLengthSpin(int delta) {
    StepEditBySpin(ids::kColumnLengthEdit, delta);
}
void CalculatorController::OnInnerDiameterSpin(int delta) {
    StepEditBySpin(ids::kInnerDiameterEdit, delta);
}
void CalculatorController::OnFilmThicknessSpin(int delta) {
    StepEditBySpin(ids::kFilmThicknessEdit, delta);
}
void CalculatorController::OnColumnTemperatureSpin(int delta) {
    StepEditBySpin(ids::kColumnTemperatureEdit, delta);
}
void CalculatorController::OnInletPressureSpin(int delta) {
    StepEditBySpin(ids::kInletPressureEdit, delta);
}
void CalculatorController::OnOutletFlowSpin(int delta) {
    StepEditBySpin(ids::kOutletFlowEdit, delta);
}
void CalculatorController::OnAverageVelocitySpin(int delta) {
    StepEditBySpin(ids::kAverageVelocityEdit, delta);
}
void CalculatorController::OnOutletPressureSpin(int delta) {
    StepEditBySpin(ids::kOutletPressureEdit, delta);
}

// The position becomes a value through the quantity's step, so 300 at a step of 0.1 stores 30. The
// flag must be set before ApplyChange, which would otherwise read the old text over the stored
// value.
void CalculatorController::OnSliderScroll(int sliderId) {
    // Spin buttons scroll horizontally too; they and unnamed senders only re-render.
    if (const Quantity* quantity = QuantityOfSlider(sliderId)) {
        const int position = controls.GetSliderPosition(sliderId);
        state.sliderDriven = true;
        state.*quantity->value = position * quantity->sliderStep;
        ApplyChange(*quantity);
    }
    ShowFields();
}

// Re-expresses the same pressures in another unit without recomputing the column: 100 kPa becomes
// 1 bar. The old factor has to be taken before the unit is overwritten, since the stored numbers
// still count in the old unit.
void CalculatorController::SelectPressureUnit(PressureUnit unit) {
    if (!IsPressureUnit(unit)) {
        return;
    }
    const double oldFactor = PressureUnitFactor(state.pressureUnit);
    const double newFactor = PressureUnitFactor(unit);
    state.pressureUnit = unit;
    state.inletPressureDyn = oldFactor * state.inletPressureInUnit;
    state.outletPressureDyn = state.OutletPressureDyn(oldFactor);
    state.inletPressureInUnit = state.inletPressureDyn / newFactor;
    state.outletPressureInUnit = state.outletPressureDyn / newFactor;
    // The new ranges come after the converted values, because setting them also moves both sliders
    // to the state's pressures.
    SetPressureSliderRanges(KpaInUnit(kLowestInletPressureKpa, unit),
                            KpaInUnit(kHighestPressureKpa, unit));
    SetPressureLabels(PressureUnitNameId(unit));
    ShowFields();
}

void CalculatorController::SelectOutletMode(OutletMode mode) {
    switch (mode) {
        case OutletMode::OneAtmosphere:
            state.outletPressureInUnit =
                kStandardAtmosphereDyn / PressureUnitFactor(state.pressureUnit);
            break;
        case OutletMode::Vacuum:
            state.outletPressureInUnit = 0;
            break;
        // Keeps the pressure the previous mode left as the user's starting point, so coming from
        // vacuum it starts at 0.
        case OutletMode::Other:
            break;
        // An unknown mode leaves state and controls untouched.
        default:
            return;
    }
    // The mode must be stored before Recalculate, which derives the outlet pressure in dyn from
    // it.
    state.outletMode = mode;
    MoveSlider(ids::kOutletPressureSlider);
    // The spin under edit 1024 follows its buddy's enabled state by itself.
    const bool userSetsOutlet = mode == OutletMode::Other;
    controls.EnableControl(ids::kOutletPressureSlider, userSetsOutlet);
    controls.EnableControl(ids::kOutletPressureEdit, userSetsOutlet);
    // Velocity and flow are results here, so their sliders can only move once this has run.
    state.Recalculate();
    MoveSlider(ids::kAverageVelocitySlider);
    MoveSlider(ids::kOutletFlowSlider);
    ShowFields();
}

void CalculatorController::SelectCarrierGas() {
    const int position = controls.GetComboSelection(ids::kCarrierGasCombo);
    // A position outside the table, such as no selection, keeps the previous gas; the text, band
    // and results are still refreshed for it.
    if (CarrierGasTable::Contains(position)) {
        state.carrierGas = CarrierGasTable::Entry(position);
    }
    controls.SetControlText(ids::kOptimumVelocityText, VelocityRangeText(state.carrierGas));
    controls.SetSliderBand(
        ids::kAverageVelocitySlider,
        ColumnState::SliderPosition(state.carrierGas.optimumVelocityMin, kCoarse),
        ColumnState::SliderPosition(state.carrierGas.optimumVelocityMax, kCoarse));
    // The gas has no edit of its own, so the length handler is used for its pass of reading,
    // computing and displaying.
    OnColumnLengthChanged();
}

void CalculatorController::ApplyEditChange(int editId) {
    if (const Quantity* quantity = QuantityOfEdit(editId)) {
        ApplyChange(*quantity);
    }
}

// Common path of typing, spinning and slider moves. The order matters: inputs are settled first,
// then computed, then dependent sliders are placed from the results, and the texts are rewritten
// last.
void CalculatorController::ApplyChange(const Quantity& quantity) {
    // A slider move has stored its value already and shows it; typing and spinning make the
    // texts the inputs, each with the precision it shows.
    if (!state.sliderDriven) {
        fields.Read();
        MoveSlider(quantity.sliderId);
    }
    // Taken before ShowFields rewrites the edit, so that the caret can be put back afterwards.
    const EditSelection selection = controls.GetEditSelection(quantity.editId);
    const bool met = Compute(quantity);
    for (const int sliderId : quantity.slidersSetAfterwards) {
        MoveSlider(sliderId);
    }
    // Cleared after each change; if it stayed set, the next typed text would not be read.
    state.sliderDriven = false;
    ShowFields();
    RestoreSelection(quantity.editId, selection);
    // Comes after ShowFields because the tip remembers the text then shown.
    ReportRequest(quantity.editId, met);
}

void CalculatorController::StepEditBySpin(int editId, int delta) {
    if (const Quantity* quantity = QuantityOfEdit(editId)) {
        StepBySpin(*quantity, delta);
    }
}

void CalculatorController::StepBySpin(const Quantity& quantity, int delta) {
    // The sign is reversed: with a step of 0.1, a delta of -1 turns 30 into 30.1.
    state.*quantity.value -= delta * quantity.spinStep;
    ShowFields();
    // The stepped value enters at the precision its text shows, as if typed.
    fields.TakeAsTyped(quantity.editId);
    ApplyChange(quantity);
}

// Returns false only from the two solves; a plain recalculation has no requested result to miss.
bool CalculatorController::Compute(const Quantity& quantity) {
    switch (quantity.computation) {
        case Computation::Recalculate:
            state.Recalculate();
            return true;
        case Computation::FlowSolve:
            return SolveForFlow();
        case Computation::VelocitySolve:
            return SolveForVelocity();
    }
    return true;
}

// A balloon tip lasts as long as the text it reports on; the flow regime's is made again for
// the new figures.
void CalculatorController::ShowFields() {
    fields.Show();
    if (balloonEditId != 0 && fields.ShownText(balloonEditId) != balloonEditText) {
        HideBalloonTip();
    }
    ReportFlowRegime();
}

// Beside the velocity, where the flow law's figures cannot be what the column gives. An unmet
// request's tip stands before it: the figures shown then are not the request's.
void CalculatorController::ReportFlowRegime() {
    if (balloonEditId != 0 && !regimeTipShown) return;
    const std::string message = DescribeFlowRegime(state, controls);
    if (regimeTipShown && message == regimeMessage) return;
    HideBalloonTip();
    if (message.empty()) return;
    controls.ShowBalloonTip(ids::kAverageVelocityEdit, controls.LoadString(ids::kLaminarFlowTitle),
                            message);
    balloonEditId = ids::kAverageVelocityEdit;
    balloonEditText = fields.ShownText(balloonEditId);
    regimeTipShown = true;
    regimeMessage = message;
}

void CalculatorController::ReportRequest(int editId, bool met) {
    if (met) {
        if (editId == balloonEditId && !regimeTipShown) {
            HideBalloonTip();
            ReportFlowRegime();
        }
        return;
    }
    const int messageId =
        editId == ids::kOutletFlowEdit ? ids::kUnmetFlowString : ids::kUnmetVelocityString;
    const std::string message = controls.LoadString(messageId);
    HideBalloonTip();
    if (message.empty()) return;
    controls.ShowBalloonTip(editId, controls.LoadString(ids::kUnmetRequestTitle), message);
    balloonEditId = editId;
    balloonEditText = fields.ShownText(editId);
}

void CalculatorController::HideBalloonTip() {
    if (balloonEditId == 0) return;
    controls.HideBalloonTip(balloonEditId);
    balloonEditId = 0;
    balloonEditText.clear();
    regimeTipShown = false;
    regimeMessage.clear();
}

void CalculatorController::MoveSlider(int sliderId) {
    if (const Quantity* quantity = QuantityOfSlider(sliderId)) {
        // The position is cut to whole steps while the state keeps its value: a 0.25 um film at a
        // step of 0.1 sits at position 2, and its text is unaffected.
        controls.SetSliderPosition(
            sliderId, ColumnState::SliderPosition(state.*quantity->value, quantity->sliderStep));
    }
}

// The requested flow stays as typed; the inlet pressure is solved for it. A request that no
// finite inlet pressure meets leaves the pressure the user had, so that correcting the request
// or the column brings every result back.
bool CalculatorController::SolveForFlow() {
    const double factor = state.ConvertPressuresToDyn();
    const ColumnFigures figures =
        SolveFiguresForFlow(state.Conditions(), state.outletFlowMlMin, state.inletPressureDyn);
    // Storing precedes the conversion back, which derives the displayed inlet pressure from the
    // solved one, and the split rule, which needs the stored column flow.
    state.StoreFigures(figures);
    state.ConvertPressuresFromDyn(factor);
    state.ApplySplitRule();
    return figures.requestMet;
}

// The requested velocity stays as typed; the solver starts from the outlet pressure. An unmet
// request keeps the inlet pressure, as for a flow.
bool CalculatorController::SolveForVelocity() {
    const double factor = state.ConvertPressuresToDyn();
    const ColumnFigures figures =
        SolveFiguresForVelocity(state.Conditions(), state.averageVelocityCmS,
                                state.outletPressureDyn, state.inletPressureDyn);
    state.StoreFigures(figures);
    state.ConvertPressuresFromDyn(factor);
    // The solve yields a new column flow, so the split field that is not held has to follow it.
    state.ApplySplitRule();
    return figures.requestMet;
}

// Whichever split field the user edited last stays the input.
void CalculatorController::ApplySplitInput(bool splitRatioHeld, int editId) {
    fields.Read();
    const EditSelection selection = controls.GetEditSelection(editId);
    // Set before the rule runs, since the rule uses it to choose which field to overwrite. The
    // column itself is not recomputed.
    state.splitRatioHeld = splitRatioHeld;
    state.ApplySplitRule();
    ShowFields();
    RestoreSelection(editId, selection);
}

// Every field was rewritten; the edit being typed in keeps its caret.
void CalculatorController::RestoreSelection(int editId, EditSelection selection) {
    controls.SetEditSelection(editId, selection);
    controls.ScrollCaretIntoView(editId);
}

// Positions count 0.1 display units in every unit.
void CalculatorController::SetPressureSliderRanges(double lowestInletPressure,
                                                   double highestPressure) {
    // Bounds are cut to whole positions: 1035 kPa is 10.35 bar and gives 103, while the lowest
    // inlet pressure, 0.01 bar, gives 0.
    const int highest = ColumnState::SliderPosition(highestPressure, kCoarse);
    controls.SetSliderRange(ids::kInletPressureSlider,
                            ColumnState::SliderPosition(lowestInletPressure, kCoarse), highest);
    // A trackbar holds its position within its range, so the slider is placed only after the range
    // is set.
    MoveSlider(ids::kInletPressureSlider);
    controls.SetSliderRange(ids::kOutletPressureSlider, 0, highest);
    MoveSlider(ids::kOutletPressureSlider);
}

void CalculatorController::SetPressureLabels(int unitNameId) {
    // The formats are loaded afresh for each unit, because a finished label no longer contains the
    // placeholder.
    const std::string name = controls.LoadString(unitNameId);
    controls.SetControlText(
        ids::kInletPressureLabel,
        InsertUnitName(controls.LoadString(ids::kInletPressureLabelFormat), name));
    controls.SetControlText(
        ids::kOutletPressureLabel,
        InsertUnitName(controls.LoadString(ids::kOutletPressureLabelFormat), name));
}

void CalculatorController::FillGasList() {
    controls.ResetCombo(ids::kCarrierGasCombo);
    // Items are appended in table order because SelectCarrierGas uses the combo position as the
    // table index; a differently ordered list would select the wrong gas.
    for (int position = 0; position < CarrierGasTable::Count(); ++position) {
        controls.AppendComboItem(ids::kCarrierGasCombo,
                                 controls.LoadString(CarrierGasTable::Entry(position).nameId));
    }
}

}  // namespace ostrel
