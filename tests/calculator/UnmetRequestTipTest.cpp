// A flow or velocity that no inlet pressure gives is reported at its edit by a balloon tip that
// lasts until the edit's text changes.
#include <optional>
#include <string>
#include <vector>

#include "StartedCalculator.h"
#include "UserSteps.h"

namespace ostrel {
namespace {

// A row makes a request that cannot be met, names the edit and the message expected there, and
// then gives an action that changes the edit's text.
struct UnmetTipCase {
    const char* name;
    std::vector<Step> unmet;  // after the 30 m column
    int editId;
    int messageId;
    // This need not act on the reported edit: a new length, inlet pressure or gas recalculates the
    // flow or velocity and so changes the text indirectly.
    std::vector<Step> textChange;
};

void PrintTo(const UnmetTipCase& c, std::ostream* out) {
    *out << c.name;
}

class UnmetRequestTip : public StartedCalculator,
                        public ::testing::WithParamInterface<UnmetTipCase> {
protected:
    // Holds no value when no tip is shown at the edit, so a result has to be tested before it is
    // dereferenced.
    std::optional<BalloonTip> Tip(int editId) const { return controls.ShownBalloonTip(editId); }
    // Title and message come from the same string table that the program loads from, which keeps
    // the test independent of the wording.
    BalloonTip Expected(int messageId) const {
        return {controls.LoadString(ids::kUnmetRequestTitle), controls.LoadString(messageId)};
    }
};

TEST_P(UnmetRequestTip, ShowsAtTheEditUntilItsTextChanges) {
    const UnmetTipCase& c = GetParam();
    EnterColumnOf30m();
    // Entering the column must leave no tip behind, or the one found later could not be put down
    // to the unmet request.
    ASSERT_FALSE(Tip(c.editId));

    Perform(user, controls, c.unmet);
    // An assertion, because the next line dereferences the optional.
    ASSERT_TRUE(Tip(c.editId));
    EXPECT_EQ(*Tip(c.editId), Expected(c.messageId));
    // If the string were missing, the tip and the expectation could agree on an empty text; this
    // rules that out.
    EXPECT_FALSE(controls.LoadString(c.messageId).empty());
    // Flow and velocity are the two edits that can make such a request, so the tip must be at the
    // one and not at the other.
    const int otherEditId =
        c.editId == ids::kOutletFlowEdit ? ids::kAverageVelocityEdit : ids::kOutletFlowEdit;
    EXPECT_FALSE(Tip(otherEditId));

    const std::string reported = Text(c.editId);
    Perform(user, controls, c.textChange);
    // Shows that the action did change the text; only then does the vanished tip say anything
    // about the rule.
    EXPECT_NE(Text(c.editId), reported);
    EXPECT_FALSE(Tip(c.editId));
}

// clang-format off
const UnmetTipCase kUnmetTipCases[] = {
    {"NegativeFlowThenAMetFlow", {Paste(ids::kOutletFlowEdit, "-1")},
     ids::kOutletFlowEdit, ids::kUnmetFlowString, {Paste(ids::kOutletFlowEdit, "1")}},
    {"NegativeFlowThenAnotherColumnLength", {Paste(ids::kOutletFlowEdit, "-1")},
     ids::kOutletFlowEdit, ids::kUnmetFlowString, {Retype(ids::kColumnLengthEdit, "15")}},
    {"NegativeFlowThenAnInletPressure", {Paste(ids::kOutletFlowEdit, "-1")},
     ids::kOutletFlowEdit, ids::kUnmetFlowString, {Retype(ids::kInletPressureEdit, "120")}},
    {"FlowArrowOnAClearedLength",
     {Retype(ids::kColumnLengthEdit, ""), Spin(ids::kOutletFlowSpin, -1)},
     ids::kOutletFlowEdit, ids::kUnmetFlowString, {Retype(ids::kColumnLengthEdit, "30")}},
    {"NotANumberAsVelocityThenAMetVelocity", {Paste(ids::kAverageVelocityEdit, "nan")},
     ids::kAverageVelocityEdit, ids::kUnmetVelocityString, {Paste(ids::kAverageVelocityEdit, "30")}},
    {"VelocityArrowOnAClearedLength",
     {Retype(ids::kColumnLengthEdit, ""), Spin(ids::kAverageVelocitySpin, -1)},
     ids::kAverageVelocityEdit, ids::kUnmetVelocityString, {Retype(ids::kColumnLengthEdit, "30")}},
    {"InfiniteFlowAtVacuumThenAnotherGas",
     {Click(ids::kVacuumRadio), Paste(ids::kOutletFlowEdit, "inf")},
     ids::kOutletFlowEdit, ids::kUnmetFlowString, {Gas(2)}},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Requests, UnmetRequestTip, ::testing::ValuesIn(kUnmetTipCases),
                         [](const auto& info) { return std::string(info.param.name); });

using UnmetRequestTipText = UnmetRequestTip;

// Actions that leave the reported text as it is leave the tip; another unmet request at the
// same edit keeps reporting.
TEST_F(UnmetRequestTipText, StaysWhileTheTextStaysAndFollowsTheLastRequest) {
    // The fixture is the parameterised one, reused for its Tip helper. No parameter exists in a
    // TEST_F, so GetParam must not be called here.
    EnterColumnOf30m();
    Perform(user, controls, {Paste(ids::kOutletFlowEdit, "-1")});
    // The unit affects the pressures and the split ratio the split flow, so neither touches the
    // text of the outlet flow.
    Perform(user, controls, {Click(ids::kPsiRadio), Retype(ids::kSplitRatioEdit, "20")});
    EXPECT_TRUE(Tip(ids::kOutletFlowEdit));

    Perform(user, controls, {Paste(ids::kOutletFlowEdit, "-2")});
    // The text did change, from -1.000 to -2.000, but the new text is an unmet request too, so the
    // tip is there again or still.
    EXPECT_EQ(Text(ids::kOutletFlowEdit), "-2.000");
    EXPECT_TRUE(Tip(ids::kOutletFlowEdit));

    // The last request wins: a velocity that cannot be met moves the tip from the flow edit to the
    // velocity edit.
    Perform(user, controls, {Paste(ids::kAverageVelocityEdit, "nan")});
    EXPECT_FALSE(Tip(ids::kOutletFlowEdit));
    EXPECT_TRUE(Tip(ids::kAverageVelocityEdit));
}

// The steps cover typed values and spin arrows for both quantities, first at one atmosphere and
// then into vacuum.
TEST_F(UnmetRequestTipText, NoTipForMetRequests) {
    EnterColumnOf30m();
    Perform(user, controls,
            {Paste(ids::kOutletFlowEdit, "2"), Spin(ids::kOutletFlowSpin, -1),
             Paste(ids::kAverageVelocityEdit, "40"), Spin(ids::kAverageVelocitySpin, 1),
             Click(ids::kVacuumRadio), Paste(ids::kOutletFlowEdit, "0.5")});
    EXPECT_FALSE(Tip(ids::kOutletFlowEdit));
    EXPECT_FALSE(Tip(ids::kAverageVelocityEdit));
}

// A language module without the message shows no empty balloon; the figures stay sound.
TEST_F(UnmetRequestTipText, NoTipWithoutItsMessage) {
    EnterColumnOf30m();
    // Taken away after the column is entered, so that just the request below runs without the
    // message.
    controls.RemoveString(ids::kUnmetFlowString);
    // A flow that cannot be met must leave the last good inlet pressure standing, whether or not a
    // tip can be shown.
    const std::string inletPressure = Text(ids::kInletPressureEdit);
    Perform(user, controls, {Paste(ids::kOutletFlowEdit, "-1")});
    EXPECT_FALSE(Tip(ids::kOutletFlowEdit));
    EXPECT_EQ(Text(ids::kInletPressureEdit), inletPressure);
}

}  // namespace
}  // namespace ostrel
