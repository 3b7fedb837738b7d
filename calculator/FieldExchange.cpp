#include "FieldExchange.h"

#include <algorithm>
#include <array>

#include "ColumnState.h"
#include "ids/ResourceIds.h"

namespace ostrel {

namespace {

struct EditField {
    int editId;
    std::string ColumnState::*text;
    double ColumnState::*value;
};

// In the order of the exchange.
constexpr std::array<EditField, FieldExchange::kFieldCount> kEditFields{{
    {ids::kColumnLengthEdit, &ColumnState::columnLengthText, &ColumnState::columnLength},
    {ids::kInnerDiameterEdit, &ColumnState::innerDiameterText, &ColumnState::innerDiameter},
    {ids::kFilmThicknessEdit, &ColumnState::filmThicknessText, &ColumnState::filmThickness},
    {ids::kColumnTemperatureEdit, &ColumnState::columnTemperatureText,
     &ColumnState::columnTemperature},
    {ids::kInletPressureEdit, &ColumnState::inletPressureText, &ColumnState::inletPressure},
    {ids::kOutletFlowEdit, &ColumnState::outletFlowText, &ColumnState::outletFlow},
    {ids::kAverageVelocityEdit, &ColumnState::averageVelocityText, &ColumnState::averageVelocity},
    {ids::kOutletPressureEdit, &ColumnState::outletPressureText, &ColumnState::outletPressure},
    {ids::kSplitFlowEdit, &ColumnState::splitFlowText, &ColumnState::splitFlow},
    {ids::kSplitRatioEdit, &ColumnState::splitRatioText, &ColumnState::splitRatio},
    {ids::kHoldupTimeEdit, &ColumnState::holdupTimeText, &ColumnState::holdupTime},
    {ids::kInletTemperatureEdit, &ColumnState::inletTemperatureText,
     &ColumnState::inletTemperature},
    {ids::kInletFlowEdit, &ColumnState::inletFlowText, &ColumnState::inletFlow},
}};

// kFieldCount for an id that is not one of the thirteen edits.
std::size_t IndexOfEdit(int editId) {
    const auto found = std::find_if(kEditFields.begin(), kEditFields.end(),
                                    [editId](const EditField& f) { return f.editId == editId; });
    return static_cast<std::size_t>(found - kEditFields.begin());
}

}  // namespace

FieldExchange::FieldExchange(ColumnState& state, DialogControls& controls)
    : state(state), controls(controls) {}

void FieldExchange::Show() {
    state.FormatFields();
    for (std::size_t i = 0; i < kEditFields.size(); ++i) {
        const EditField& field = kEditFields[i];
        const std::string& text = state.*field.text;
        if (controls.EditText(field.editId) != text) {
            controls.SetEditText(field.editId, text);
        }
        shown[i] = {text, state.*field.value};
    }
}

void FieldExchange::Read() {
    for (const EditField& field : kEditFields) {
        state.*field.text = controls.EditText(field.editId);
    }
    state.ParseFields();
    for (std::size_t i = 0; i < kEditFields.size(); ++i) {
        const EditField& field = kEditFields[i];
        if (shown[i].value && state.*field.text == shown[i].text) {
            state.*field.value = *shown[i].value;
        }
    }
}

void FieldExchange::TakeAsTyped(int editId) {
    const std::size_t i = IndexOfEdit(editId);
    if (i < shown.size()) {
        shown[i].value.reset();
    }
}

const std::string& FieldExchange::ShownText(int editId) const {
    static const std::string kNone;
    const std::size_t i = IndexOfEdit(editId);
    return i < shown.size() ? shown[i].text : kNone;
}

}  // namespace ostrel
