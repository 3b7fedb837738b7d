// A request that no finite inlet pressure meets leaves the inlet pressure as it was.
#include <string>
#include <vector>

#include "StartedCalculator.h"
#include "UserSteps.h"

namespace ostrel {
namespace {

// The lists run in this order. setUp leads to the state that is remembered, unmet makes the
// request that cannot be met, and corrected must bring the remembered texts back.
struct FailedSolveCase {
    const char* name;
    std::vector<Step> setUp;  // after the 30 m column
    std::vector<Step> unmet;
    std::vector<Step> corrected;
};

void PrintTo(const FailedSolveCase& c, std::ostream* out) {
    *out << c.name;
}

class FailedSolve : public StartedCalculator,
                    public ::testing::WithParamInterface<FailedSolveCase> {};

// Every text is recorded before the request and compared after the correction. Between the two
// only the inlet pressure is checked, since the other results may change while the request stands.
TEST_P(FailedSolve, KeepsTheInletPressureAndCorrectingRestoresEveryResult) {
    const FailedSolveCase& c = GetParam();
    EnterColumnOf30m();
    Perform(user, controls, c.setUp);
    const auto before = ShownTexts(controls);
    const double inletPressure = state.inletPressureInUnit;

    Perform(user, controls, c.unmet);
    // The texts are in exchange order, where index 4 is the inlet pressure.
    EXPECT_EQ(Text(ids::kInletPressureEdit), before[4]);
    // Allows for rounding in the last bits. The next check is exact, because the shown unit's
    // value must always be the absolute pressure divided by the factor, also after a failed solve.
    EXPECT_DOUBLE_EQ(state.inletPressureInUnit, inletPressure);
    EXPECT_EQ(state.inletPressureInUnit,
              state.inletPressureDyn / PressureUnitFactor(state.pressureUnit));

    // The correction retypes a column dimension and not the pressure, so the old results can only
    // return if the kept pressure is used to calculate them.
    Perform(user, controls, c.corrected);
    EXPECT_EQ(ShownTexts(controls), before);
}

// clang-format off
const FailedSolveCase kFailedSolveCases[] = {
    {"FlowArrowOnAClearedLength", {},
     {Retype(ids::kColumnLengthEdit, ""), Spin(ids::kOutletFlowSpin, -1)},
     {Retype(ids::kColumnLengthEdit, "30")}},
    {"VelocityArrowOnAClearedLength", {},
     {Retype(ids::kColumnLengthEdit, ""), Spin(ids::kAverageVelocitySpin, -1)},
     {Retype(ids::kColumnLengthEdit, "30")}},
    {"NegativeFlow", {},
     {Paste(ids::kOutletFlowEdit, "-5")},
     {Retype(ids::kColumnLengthEdit, "30")}},
    {"NotANumberAsFlow", {},
     {Paste(ids::kOutletFlowEdit, "nan")},
     {Retype(ids::kColumnLengthEdit, "30")}},
    {"NotANumberAsVelocity", {},
     {Paste(ids::kAverageVelocityEdit, "nan")},
     {Retype(ids::kColumnLengthEdit, "30")}},
    {"InfiniteFlowAtVacuumInBar", {Click(ids::kVacuumRadio), Click(ids::kBarRadio)},
     {Paste(ids::kOutletFlowEdit, "inf")},
     {Retype(ids::kInnerDiameterEdit, "0.25")}},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Requests, FailedSolve, ::testing::ValuesIn(kFailedSolveCases),
                         [](const auto& info) { return std::string(info.param.name); });

using ClearedLength = StartedCalculator;

// Infinite results show as before; the results of the kept pressure are no "nan".
TEST_F(ClearedLength, ShowsInfiniteFlowsAndAFlowArrowLeavesNoNotANumber) {
    EnterColumnOf30m();
    // The empty text reads as a length of 0. The pressure drop over no length gives an infinite
    // flow and velocity.
    Perform(user, controls, {Retype(ids::kColumnLengthEdit, "")});
    EXPECT_EQ(Text(ids::kOutletFlowEdit), "inf");
    EXPECT_EQ(Text(ids::kAverageVelocityEdit), "inf");

    // A step away from infinity is still infinity, so the arrow asks for a flow that no finite
    // pressure gives.
    Perform(user, controls, {Spin(ids::kOutletFlowSpin, -1)});
    EXPECT_EQ(Text(ids::kInletPressureEdit), "100.0");
    for (const std::string& text : ShownTexts(controls)) {
        EXPECT_EQ(text.find("nan"), std::string::npos) << text;
    }
    EXPECT_EQ(Text(ids::kAverageVelocityEdit), "inf");
    // 100.0 in steps of 0.1 is position 1000, so the slider stays with the kept pressure too.
    EXPECT_EQ(Position(ids::kInletPressureSlider), 1000);
}

}  // namespace
}  // namespace ostrel
