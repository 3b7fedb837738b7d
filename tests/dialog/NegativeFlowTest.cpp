// A wanted flow below zero in the calculator: no figure shows a sign on a zero, and the
// outlet-flow slider's thumb stays at its end.
#include <QToolButton>

#include "CalculatorWindow.h"
#include "ids/ResourceIds.h"
#include "widgets/BandSlider.h"
#include "widgets/HorizontalUpDown.h"

namespace ostrel {
namespace {

class NegativeFlowTest : public CalculatorWindow {};

TEST_F(NegativeFlowTest, ShowsNoSignedZeroAndKeepsTheThumbAtItsEnd) {
    Retype(ids::kOutletFlowEdit, "0.0001");
    QTest::mouseClick(Control<HorizontalUpDown>(ids::kOutletFlowSpin)->DecreasingArrow(),
                      Qt::LeftButton);
    ASSERT_EQ(Text(ids::kOutletFlowEdit), "-0.001");
    auto* slider = Control<BandSlider>(ids::kOutletFlowSlider);
    EXPECT_EQ(slider->value(), slider->minimum());
    for (const int edit : {ids::kSplitFlowEdit, ids::kInletFlowEdit, ids::kInletPressureEdit,
                           ids::kAverageVelocityEdit, ids::kHoldupTimeEdit}) {
        EXPECT_FALSE(Text(edit).startsWith('-')) << edit << ": " << Text(edit).toStdString();
    }
}

}  // namespace
}  // namespace ostrel
