// A wanted flow below zero in the calculator on Win32 controls: no figure shows a sign on a zero,
// and the outlet-flow slider's thumb stays at its end.
#include <gtest/gtest.h>

#include "RealDialog.h"
#include "ids/ResourceIds.h"

namespace ostrel::win32 {
namespace {

TEST(NegativeFlowTest, ShowsNoSignedZeroAndKeepsTheThumbAtItsEnd) {
    FixedLanguage languages{1049};
    RealDialog real{languages};
    ASSERT_TRUE(real.Dialog().Create());
    real.TypeOver(ids::kOutletFlowEdit, "0.0001");
    real.ClickSpinArrow(ids::kOutletFlowSpin, false);
    ASSERT_EQ(real.Text(ids::kOutletFlowEdit), "-0.001");
    EXPECT_EQ(real.SliderPosition(ids::kOutletFlowSlider),
              real.SliderMinimum(ids::kOutletFlowSlider));
    for (const int edit : {ids::kSplitFlowEdit, ids::kInletFlowEdit, ids::kInletPressureEdit,
                           ids::kAverageVelocityEdit, ids::kHoldupTimeEdit}) {
        EXPECT_NE(real.Text(edit).rfind('-', 0), 0u) << edit << ": " << real.Text(edit);
    }
}

}  // namespace
}  // namespace ostrel::win32
