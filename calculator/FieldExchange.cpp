/*
 * Keeps the calculator's texts and edit boxes in step through one table that ties each edit id to
 * its text and value members. Show renders the state, writes the edits and records each text with
 * the value behind it. Read goes the other way: it parses all the texts, then puts the recorded
 * value back wherever the text still matches. Until the first Show nothing is recorded, so a Read
 * then keeps the parsed values.
 */
#include "FieldExchange.h"

#include <algorithm>
#include <array>

#include "ColumnState.h"
#include "ids/ResourceIds.h"

namespace ostrel {

namespace {

// The member pointers let one loop serve every field. A row's index in the table is also its index
// in shown, so the two must keep the same order.
struct EditField {
    int editId;
    std::string ColumnState::*text;
    double ColumnState::*value;
};

// In the order of the exchange.
constexpr std::array<EditField, FieldExchange::kFieldCount> kEditFields{{
    {ids::kColumnLengthEdit, &ColumnState::columnLengthText, &ColumnState::columnLengthM},
    {ids::kInnerDiameterEdit, &ColumnState::innerDiameterText, &ColumnState::innerDiameterMm},
    {ids::kFilmThicknessEdit, &ColumnState::filmThicknessText, &ColumnState::filmThicknessUm},
    {ids::kColumnTemperatureEdit, &ColumnState::columnTemperatureText,
     &ColumnState::columnTemperatureC},
    {ids::kInletPressureEdit, &ColumnState::inletPressureText, &ColumnState::inletPressureInUnit},
    {ids::kOutletFlowEdit, &ColumnState::outletFlowText, &ColumnState::outletFlowMlMin},
    {ids::kAverageVelocityEdit, &ColumnState::averageVelocityText,
     &ColumnState::averageVelocityCmS},
    {ids::kOutletPressureEdit, &ColumnState::outletPressureText,
     &ColumnState::outletPressureInUnit},
    {ids::kSplitFlowEdit, &ColumnState::splitFlowText, &ColumnState::splitFlowMlMin},
    {ids::kSplitRatioEdit, &ColumnState::splitRatioText, &ColumnState::splitRatio},
    {ids::kHoldupTimeEdit, &ColumnState::holdupTimeText, &ColumnState::holdupTimeMin},
    {ids::kInletTemperatureEdit, &ColumnState::inletTemperatureText,
     &ColumnState::inletTemperatureC},
    {ids::kInletFlowEdit, &ColumnState::inletFlowText, &ColumnState::inletFlowMlMin},
}};

// kFieldCount for an id that is not one of the thirteen edits.
std::size_t IndexOfEdit(int editId) {
    const auto found = std::find_if(kEditFields.begin(), kEditFields.end(),
                                    [editId](const EditField& f) { return f.editId == editId; });
    // For an unknown id this is end minus begin, 13, which callers must test before indexing
    // shown.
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
        // Recorded even when the write was skipped. The value is the unrounded one: had 12.3456
        // been rendered as 12.35, Read would still restore 12.3456.
        shown[i] = {text, state.*field.value};
    }
}

void FieldExchange::Read() {
    for (const EditField& field : kEditFields) {
        state.*field.text = controls.EditText(field.editId);
    }
    // Parsing overwrites every value, so the exact ones can only be restored after it.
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
        // Only the value is dropped. The text stays for ShownText, and the next Show records a
        // value again.
        shown[i].value.reset();
    }
}

const std::string& FieldExchange::ShownText(int editId) const {
    // Static because the function returns a reference, which must outlive the call.
    static const std::string kNone;
    const std::size_t i = IndexOfEdit(editId);
    return i < shown.size() ? shown[i].text : kNone;
}

}  // namespace ostrel
