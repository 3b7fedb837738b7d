#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ColumnStateFields.h"
#include "EditBoxControls.h"
#include "calculator/ColumnState.h"
#include "calculator/FieldExchange.h"

namespace ostrel {
namespace {

using testing::EditBoxControls;
using testing::kFieldsOfState;

class FieldExchangeTest : public ::testing::Test {
protected:
    EditBoxControls controls;
    ColumnState state;
    FieldExchange fields{state, controls};
};

TEST_F(FieldExchangeTest, ShowWritesOnlyTheEditsThatDifferInExchangeOrder) {
    controls.texts[1054] = "0.1";    // already shows the length
    controls.texts[1024] = "5.0";    // stale outlet pressure
    controls.texts[1052] = "0.000";  // already shows the inlet flow
    fields.Show();
    const std::vector<int> expected = {1055, 1050, 1016, 1018, 1020, 1022,
                                       1024, 1032, 1031, 1030, 1029};
    EXPECT_EQ(controls.writtenIds, expected);
    for (const auto& field : kFieldsOfState) {
        EXPECT_EQ(controls.EditText(field.editId), state.*field.text) << field.name;
    }
    controls.writtenIds.clear();
    fields.Show();
    EXPECT_TRUE(controls.writtenIds.empty());
}

TEST_F(FieldExchangeTest, ReadPullsEveryEditBeforeParsing) {
    // Each edit holds its own position in the exchange plus one half: "1.5", "2.5", ...
    for (std::size_t i = 0; i < kFieldsOfState.size(); ++i) {
        state.*kFieldsOfState[i].text = "999";
        controls.texts[kFieldsOfState[i].editId] = std::to_string(i + 1) + ".5";
    }
    fields.Read();
    for (std::size_t i = 0; i < kFieldsOfState.size(); ++i) {
        const auto& field = kFieldsOfState[i];
        EXPECT_EQ(state.*field.text, controls.EditText(field.editId)) << field.name;
        EXPECT_EQ(state.*field.value, static_cast<double>(i + 1) + 0.5) << field.name;
    }
    EXPECT_TRUE(controls.writtenIds.empty());
}

// A text as the program wrote it stands for the value behind it; a changed one is read as typed.
TEST_F(FieldExchangeTest, ReadKeepsTheValueBehindAnUnchangedText) {
    state.columnLengthM = 0.12;
    state.inletPressureInUnit = 102.69999999999999;
    state.outletFlowMlMin = 1.0004;
    fields.Show();
    ASSERT_EQ(controls.EditText(1054), "0.1");
    controls.texts[1018] = "102.8";
    controls.texts[1020] = "1.000";  // the same characters again, typed over the selection
    state.columnLengthM = 5;
    fields.Read();
    EXPECT_EQ(state.columnLengthM, 0.12);
    EXPECT_EQ(state.inletPressureInUnit, 102.8);
    EXPECT_EQ(state.outletFlowMlMin, 1.0004);
    EXPECT_EQ(state.columnLengthText, "0.1");

    fields.TakeAsTyped(1054);
    fields.Read();
    EXPECT_EQ(state.columnLengthM, 0.1);
    EXPECT_EQ(state.outletFlowMlMin, 1.0004);
}

// What the program last showed stays known after the user types over it.
TEST_F(FieldExchangeTest, RemembersTheTextItShowedPerEdit) {
    EXPECT_EQ(fields.ShownText(1054), "");
    controls.texts[1054] = "0.1";  // not written: the edit already shows it
    state.columnLengthM = 0.1;
    state.outletPressureInUnit = kStandardAtmosphereDyn / PressureUnitFactor(PressureUnit::Kpa);
    fields.Show();
    controls.texts[1054] = "30";
    controls.texts[1024] = "7";
    for (const auto& field : kFieldsOfState) {
        EXPECT_EQ(fields.ShownText(field.editId), state.*field.text) << field.name;
    }
    EXPECT_EQ(fields.ShownText(1054), "0.1");
    EXPECT_EQ(fields.ShownText(1024), "101.3");
    EXPECT_EQ(fields.ShownText(1002), "");  // a slider, not one of the edits
}

}  // namespace
}  // namespace ostrel
