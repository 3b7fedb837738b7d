// Where the laminar flow law plainly does not hold for the calculator's figures, a balloon tip
// beside the velocity says so; the figures stay as the law gives them, and a request that no
// inlet pressure meets is reported first.
#include <optional>
#include <string>

#include "StartedCalculator.h"
#include "UserSteps.h"
#include "display/FigurePrecision.h"
#include "flow/ColumnFigures.h"

namespace ostrel {
namespace {

class FlowRegimeTip : public StartedCalculator {
protected:
    std::optional<BalloonTip> VelocityTip() const {
        return controls.ShownBalloonTip(ids::kAverageVelocityEdit);
    }
    bool Says(int stringId, const std::string& text) const {
        const std::string format = controls.LoadString(stringId);
        return !format.empty() &&
               text.find(format.substr(0, format.find('%'))) != std::string::npos;
    }
};

TEST_F(FlowRegimeTip, TheVelocitySaysWhereTheLawDoesNotHold) {
    EnterColumnOf30m();
    EXPECT_FALSE(VelocityTip());

    // Turbulent long before it is supersonic.
    user.Replace(ids::kInletPressureEdit, "20000");
    ASSERT_TRUE(VelocityTip());
    EXPECT_EQ(VelocityTip()->title, controls.LoadString(ids::kLaminarFlowTitle));
    EXPECT_TRUE(Says(ids::kTurbulentFlowString, VelocityTip()->text)) << VelocityTip()->text;
    EXPECT_FALSE(Says(ids::kFasterThanSoundString, VelocityTip()->text)) << VelocityTip()->text;

    user.Replace(ids::kInletPressureEdit, "1000000000000");
    ASSERT_TRUE(VelocityTip());
    EXPECT_TRUE(Says(ids::kFasterThanSoundString, VelocityTip()->text)) << VelocityTip()->text;
    EXPECT_TRUE(Says(ids::kTurbulentFlowString, VelocityTip()->text));
    EXPECT_NE(VelocityTip()->text.find("(1137 "), std::string::npos) << VelocityTip()->text;
    // The figure beside it is the law's, as before.
    ColumnState shown = state;
    shown.ConvertPressuresToDyn();
    EXPECT_EQ(
        Text(ids::kAverageVelocityEdit),
        FormatFigure(
            ComputeColumnFigures(shown.Conditions(), shown.inletPressureDyn).averageVelocityCmS,
            Figure::Velocity));

    user.Replace(ids::kInletPressureEdit, "100");
    EXPECT_FALSE(VelocityTip());
}

TEST_F(FlowRegimeTip, AnUnmetRequestIsReportedFirst) {
    EnterColumnOf30m();
    user.Replace(ids::kInletPressureEdit, "1000000000000");
    ASSERT_TRUE(VelocityTip());
    Perform(user, controls, {Paste(ids::kOutletFlowEdit, "-1")});
    EXPECT_TRUE(controls.ShownBalloonTip(ids::kOutletFlowEdit));
    EXPECT_FALSE(VelocityTip());
    // A met flow of 1 mL/min is laminar: no tip at all.
    Perform(user, controls, {Paste(ids::kOutletFlowEdit, "1")});
    EXPECT_FALSE(controls.ShownBalloonTip(ids::kOutletFlowEdit));
    EXPECT_FALSE(VelocityTip());
    // A met flow far past laminar brings the velocity's tip back.
    Perform(user, controls, {Paste(ids::kOutletFlowEdit, "100000")});
    EXPECT_FALSE(controls.ShownBalloonTip(ids::kOutletFlowEdit));
    EXPECT_TRUE(VelocityTip());
}

}  // namespace
}  // namespace ostrel
