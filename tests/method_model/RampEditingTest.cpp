// Editing the oven program's ramps in the window: a ramp is added after the selected one, and
// Undo takes back each edit, addition and removal in turn.
#include "OpenMethodWindow.h"

namespace ostrel::testing {
namespace {

using namespace method_ids;
using Cells = std::vector<std::vector<std::string>>;

class RampEditingTest : public OpenMethodWindow {
protected:
    Cells Ramps() const { return controls.TableRows(kRampTable); }
};

// The start's ramps: 10 C/min to 200, hold 1; 20 C/min to 300, hold 5.
TEST_F(RampEditingTest, AddPutsANewRampAfterTheSelectedOne) {
    const struct {
        int selected;
        Cells ramps;
        int added;
    } cases[] = {
        {-1, {{"10.0", "200.0", "1.0"}, {"20.0", "300.0", "5.0"}, {"10.0", "350.0", "0.0"}}, 2},
        // Between two ramps it heats halfway to the next one's temperature.
        {0, {{"10.0", "200.0", "1.0"}, {"10.0", "250.0", "0.0"}, {"20.0", "300.0", "5.0"}}, 1},
        {1, {{"10.0", "200.0", "1.0"}, {"20.0", "300.0", "5.0"}, {"10.0", "350.0", "0.0"}}, 2},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.selected);
        controls = InMemoryMethodControls();
        Open();
        controls.SelectRow(kRampTable, test.selected);
        Click(kAddRampButton);
        EXPECT_EQ(Ramps(), test.ramps);
        EXPECT_EQ(Status(), "");
        // The new ramp is selected, so that another one comes after it.
        EXPECT_EQ(controls.SelectedTableRow(kRampTable), test.added);
    }
}

TEST_F(RampEditingTest, UndoBringsBackEachRampEditAdditionAndRemoval) {
    Open();
    const Cells started = Ramps();
    const auto startedRows = Rows();
    ASSERT_FALSE(controls.IsEnabled(kUndoButton));
    EditRamp(1, 1, "280");
    const Cells edited = Ramps();
    ASSERT_EQ(edited[1][1], "280.0");
    EditRamp(1, 1, "280.0");  // committed as it stood: nothing to undo
    controls.SelectRow(kRampTable, 0);
    Click(kRemoveRampButton);
    const Cells removed = Ramps();
    ASSERT_EQ(removed.size(), 1u);
    Click(kAddRampButton);
    ASSERT_EQ(Ramps().size(), 2u);
    // Typing elsewhere is no ramp edit, and undoing one leaves it.
    Type(kInitialHoldBox, 3);

    const Cells expected[] = {removed, edited, started};
    for (const Cells& back : expected) {
        ASSERT_TRUE(controls.IsEnabled(kUndoButton));
        Click(kUndoButton);
        EXPECT_EQ(Ramps(), back);
        EXPECT_DOUBLE_EQ(controls.NumberValue(kInitialHoldBox), 3);
    }
    EXPECT_FALSE(controls.IsEnabled(kUndoButton));
    Type(kInitialHoldBox, 2);
    EXPECT_EQ(Rows(), startedRows);
}

// Removing from an empty table changes nothing, so it leaves no step to undo.
TEST_F(RampEditingTest, RemovingNothingLeavesNothingToUndo) {
    Open();
    const Cells started = Ramps();
    for (int click = 0; click < 3; ++click) Click(kRemoveRampButton);
    ASSERT_TRUE(Ramps().empty());
    Click(kUndoButton);
    Click(kUndoButton);
    EXPECT_EQ(Ramps(), started);
    EXPECT_FALSE(controls.IsEnabled(kUndoButton));
}

}  // namespace
}  // namespace ostrel::testing
