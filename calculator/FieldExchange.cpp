#include "FieldExchange.h"

#include <array>

#include "ColumnState.h"
#include "ControlIds.h"

namespace ostrel {

namespace {

struct EditField {
    int editId;
    std::string ColumnState::*text;
};

// In the order of the exchange.
constexpr std::array<EditField, FieldExchange::kFieldCount> kEditFields{{
    {ids::kColumnLengthEdit, &ColumnState::columnLengthText},
    {ids::kInnerDiameterEdit, &ColumnState::innerDiameterText},
    {ids::kFilmThicknessEdit, &ColumnState::filmThicknessText},
    {ids::kColumnTemperatureEdit, &ColumnState::columnTemperatureText},
    {ids::kInletPressureEdit, &ColumnState::inletPressureText},
    {ids::kOutletFlowEdit, &ColumnState::outletFlowText},
    {ids::kAverageVelocityEdit, &ColumnState::averageVelocityText},
    {ids::kOutletPressureEdit, &ColumnState::outletPressureText},
    {ids::kSplitFlowEdit, &ColumnState::splitFlowText},
    {ids::kSplitRatioEdit, &ColumnState::splitRatioText},
    {ids::kHoldupTimeEdit, &ColumnState::holdupTimeText},
    {ids::kInletTemperatureEdit, &ColumnState::inletTemperatureText},
    {ids::kInletFlowEdit, &ColumnState::inletFlowText},
}};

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
        shown[i] = text;
    }
}

void FieldExchange::Read() {
    for (const EditField& field : kEditFields) {
        state.*field.text = controls.EditText(field.editId);
    }
    state.ParseFields();
}

const std::string& FieldExchange::ShownText(int editId) const {
    static const std::string kNone;
    for (std::size_t i = 0; i < kEditFields.size(); ++i) {
        if (kEditFields[i].editId == editId) {
            return shown[i];
        }
    }
    return kNone;
}

}  // namespace ostrel
