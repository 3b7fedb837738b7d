// A held spin arrow speeds up as the platform's default does, timed by a fake clock.
#include <QLineEdit>
#include <QSignalSpy>
#include <QTimerEvent>
#include <QToolButton>

#include "CalculatorWindow.h"
#include "widgets/HorizontalUpDown.h"

namespace ostrel {
namespace {

class SpinAccelerationTest : public CalculatorWindow {
protected:
    // Lets the repeat timer fire once, the arrow held for heldMs.
    void RepeatAfter(HorizontalUpDown* upDown, int heldMs) {
        // Sets the clock instead of advancing it, so heldMs equals the hold only after a press at
        // 0. After a press at 10000, passing 10600 makes a hold of 600 ms.
        now = std::chrono::milliseconds(heldMs);
        ASSERT_TRUE(upDown->IsRepeating());
        // The tick carries the id of the running timer, hence the check before it, and sendEvent
        // delivers it at once, so the step is done on return without any real waiting.
        QTimerEvent tick(upDown->RepeatTimerId());
        QCoreApplication::sendEvent(upDown, &tick);
    }

    HorizontalUpDown* HeldSpin(int spinId) {
        auto* upDown = Control<HorizontalUpDown>(spinId);
        // The callback reads now at each call, so later changes to it count. Set it before the
        // press, or the hold could begin on a different clock.
        upDown->SetClock([this] { return now; });
        return upDown;
    }

    std::chrono::milliseconds now{0};
};

struct HeldCase {
    int heldMs;
    int delta;  // reported by the repeat at that time, for the increasing arrow
};

TEST_F(SpinAccelerationTest, AHeldArrowStepsByOneThenFiveThenTwenty) {
    // The pairs 1999/2000 and 4999/5000 pin both thresholds to the exact millisecond. The
    // increasing arrow reports negative deltas.
    const HeldCase cases[] = {{500, -1},  {1999, -1},  {2000, -5},
                              {4999, -5}, {5000, -20}, {60000, -20}};
    HorizontalUpDown* upDown = HeldSpin(1011);
    QSignalSpy deltas(upDown, &HorizontalUpDown::stepped);
    double length = Text(1054).toDouble();
    QTest::mousePress(upDown->IncreasingArrow(), Qt::LeftButton);
    length += 0.1;
    EXPECT_EQ(Text(1054), QString::number(length, 'f', 1)) << "the press steps once";
    for (const HeldCase& held : cases) {
        RepeatAfter(upDown, held.heldMs);
        // Takes only the newest signal; the one from the press stays in the spy.
        ASSERT_EQ(deltas.takeLast().at(0).toInt(), held.delta) << held.heldMs;
        // Subtracting a negative delta raises the length: -5 adds 0.5.
        length -= held.delta * 0.1;
        EXPECT_EQ(Text(1054), QString::number(length, 'f', 1)) << held.heldMs;
    }
    QTest::mouseRelease(upDown->IncreasingArrow(), Qt::LeftButton);
    EXPECT_FALSE(upDown->IsRepeating()) << "releasing stops the repeat";
}

TEST_F(SpinAccelerationTest, TheLoweringArrowAcceleratesTheOtherWay) {
    HorizontalUpDown* upDown = HeldSpin(1015);
    QSignalSpy deltas(upDown, &HorizontalUpDown::stepped);
    QTest::mousePress(upDown->DecreasingArrow(), Qt::LeftButton);
    RepeatAfter(upDown, 2500);
    RepeatAfter(upDown, 5500);
    QTest::mouseRelease(upDown->DecreasingArrow(), Qt::LeftButton);
    ASSERT_EQ(deltas.count(), 3);
    EXPECT_EQ(deltas.at(0).at(0).toInt(), 1);
    EXPECT_EQ(deltas.at(1).at(0).toInt(), 5);
    EXPECT_EQ(deltas.at(2).at(0).toInt(), 20);
    EXPECT_EQ(Text(1016), "-111") << "-85 lowered by 1, 5 and 20 degrees";
}

TEST_F(SpinAccelerationTest, EveryPressStartsAgainFromOneStep) {
    HorizontalUpDown* upDown = HeldSpin(1011);
    QSignalSpy deltas(upDown, &HorizontalUpDown::stepped);
    QTest::mousePress(upDown->IncreasingArrow(), Qt::LeftButton);
    RepeatAfter(upDown, 6000);
    QTest::mouseRelease(upDown->IncreasingArrow(), Qt::LeftButton);
    // Separates the two presses in time. Measured from this press the next tick is at 600 ms and
    // steps by one; measured from the first it would be at 10600 ms and step by 20.
    now = std::chrono::milliseconds(10000);
    QTest::mousePress(upDown->IncreasingArrow(), Qt::LeftButton);
    RepeatAfter(upDown, 10600);
    QTest::mouseRelease(upDown->IncreasingArrow(), Qt::LeftButton);
    ASSERT_EQ(deltas.count(), 4);
    // Index 3 is the second press's repeat, after press, repeat and press.
    EXPECT_EQ(deltas.at(3).at(0).toInt(), -1);
}

TEST_F(SpinAccelerationTest, TheRepeatStopsWhenTheBuddyIsDisabled) {
    ClickButton(1044);
    HorizontalUpDown* upDown = HeldSpin(1023);
    QSignalSpy deltas(upDown, &HorizontalUpDown::stepped);
    QTest::mousePress(upDown->IncreasingArrow(), Qt::LeftButton);
    ASSERT_TRUE(upDown->IsRepeating());
    // The mouse button is still down here, so disabling the edit has to end the repeat by itself.
    Control(1024)->setEnabled(false);
    EXPECT_EQ(deltas.count(), 1) << "only the press";
    EXPECT_FALSE(upDown->IsRepeating());
}

}  // namespace
}  // namespace ostrel
