/*
 * Drives a live BandSlider with synthetic key and mouse events and grabs images of it, to check
 * when userScrolled is emitted and where the highlighted band is painted. The fixture builds,
 * shows and focuses a slider 200 pixels wide with range 0 to 100 before each test body. A spy
 * counts the signals; tests that care about the positions connect a lambda that reads value() at
 * the moment of each signal. The last test builds its own window instead, because it compares two
 * sliders side by side.
 */
#include "widgets/BandSlider.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QSignalSpy>
#include <QStyle>
#include <QTest>
#include <algorithm>
#include <cstdlib>

namespace ostrel {
namespace {

class BandSliderTest : public ::testing::Test {
protected:
    // EXPECT rather than ASSERT, because gtest's ASSERT macros return from the function and cannot
    // be used in a constructor.
    BandSliderTest() {
        slider.setRange(0, 100);
        slider.resize(200, 24);
        slider.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&slider));
        slider.setFocus();
    }

    // Must stay above spy: members are built in declaration order, and the spy connects to the
    // slider.
    BandSlider slider;
    QSignalSpy spy{&slider, &BandSlider::userScrolled};
};

TEST_F(BandSliderTest, ProgramWritesReportNothing) {
    slider.setValue(40);
    // 40 lies below the new range, so this call moves the value to 50. That second change must
    // stay as silent as the setValue before it.
    slider.setRange(50, 60);
    EXPECT_EQ(slider.value(), 50);
    EXPECT_EQ(spy.count(), 0);
}

TEST_F(BandSliderTest, KeysReportTheNewPositionAndTheirRelease) {
    std::vector<int> seen;
    QObject::connect(&slider, &BandSlider::userScrolled, [&] { seen.push_back(slider.value()); });
    QTest::keyClick(&slider, Qt::Key_Right);
    QTest::keyClick(&slider, Qt::Key_End);
    QTest::keyClick(&slider, Qt::Key_Left);
    QTest::keyClick(&slider, Qt::Key_A);
    // A click is a press and a release, and both report: Right gives 1 twice, End 100 twice, Left
    // 99 twice. The letter moves nothing and adds no entry.
    EXPECT_EQ(seen, (std::vector<int>{1, 1, 100, 100, 99, 99}));
}

TEST_F(BandSliderTest, ReleasingTheMouseEndsTrackingEvenWithoutAMove) {
    slider.setValue(50);
    const int handle = slider.style()->pixelMetric(QStyle::PM_SliderLength, nullptr, &slider);
    // The centre of the handle, so that the press grabs it and not the groove, which could move
    // the value. With a 20-pixel handle the travel is 180, the handle's left edge is at 90 and x
    // is 100.
    const int x = handle / 2 + QStyle::sliderPositionFromValue(0, 100, 50, slider.width() - handle);
    QTest::mouseClick(&slider, Qt::LeftButton, Qt::NoModifier, QPoint(x, slider.height() / 2));
    EXPECT_EQ(slider.value(), 50);
    EXPECT_EQ(spy.count(), 1);
}

TEST_F(BandSliderTest, DragReportsEveryIntermediatePosition) {
    std::vector<int> seen;
    QObject::connect(&slider, &BandSlider::userScrolled, [&] { seen.push_back(slider.value()); });
    const QPoint start(slider.style()->pixelMetric(QStyle::PM_SliderLength) / 2,
                       slider.height() / 2);
    QTest::mousePress(&slider, Qt::LeftButton, Qt::NoModifier, start);
    for (int x = start.x() + 20; x <= start.x() + 60; x += 20) {
        // A move names no button as its cause but carries the left one as held, which tells a drag
        // from a hover.
        QMouseEvent move(QEvent::MouseMove, QPointF(x, start.y()),
                         slider.mapToGlobal(QPointF(x, start.y())), Qt::NoButton, Qt::LeftButton,
                         Qt::NoModifier);
        QApplication::sendEvent(&slider, &move);
    }
    // Released where the last move ended, so the fourth report repeats the third position.
    QTest::mouseRelease(&slider, Qt::LeftButton, Qt::NoModifier, QPoint(start.x() + 60, start.y()));
    ASSERT_EQ(seen.size(), 4u) << "three moves and the end of tracking";
    EXPECT_LT(seen[0], seen[1]);
    EXPECT_LT(seen[1], seen[2]);
    EXPECT_EQ(seen[3], seen[2]);
    EXPECT_EQ(seen.back(), slider.value());
}

TEST_F(BandSliderTest, PaintsTheBandOnlyWhereItLies) {
    slider.EnableBand(true);
    slider.setValue(0);
    slider.SetBand(60, 80);
    const QImage image = slider.grab().toImage();
    const QColor highlight = slider.palette().color(QPalette::Active, QPalette::Highlight);
    const int handle = slider.style()->pixelMetric(QStyle::PM_SliderLength);
    const int span = slider.width() - handle;
    const int y = slider.height() / 2;
    // Maps a position to the pixel where the handle's centre would stand: with a 20-pixel handle,
    // 70 gives 10 + 180 * 70 / 100 = 136. The value stays 0 so that the handle covers none of the
    // sampled points.
    const auto pixelAt = [&](int position) {
        return image.pixelColor(handle / 2 + span * position / 100, y);
    };
    EXPECT_EQ(pixelAt(70), highlight);
    EXPECT_NE(pixelAt(40), highlight);
    EXPECT_NE(pixelAt(95), highlight);
}

// Some styles fill the groove up to the handle; here the band alone is highlighted, so the
// groove between the two ends looks the same wherever the handle stands, but for the light
// shading some styles give the part before the handle.
TEST_F(BandSliderTest, GrooveOutsideTheBandIgnoresTheHandle) {
    constexpr int kShading = 16;
    slider.EnableBand(true);
    slider.SetBand(60, 80);
    // Pixels 40 to 105 of 200: clear of the handle at either end and left of the band.
    const QRect between(slider.width() / 5, 0, slider.width() / 3, slider.height());
    slider.setValue(0);
    const QImage handleAtStart = slider.grab().toImage().copy(between);
    slider.setValue(100);
    const QImage handleAtEnd = slider.grab().toImage().copy(between);
    int largest = 0;
    for (int y = 0; y < between.height(); ++y) {
        for (int x = 0; x < between.width(); ++x) {
            const QColor a = handleAtStart.pixelColor(x, y);
            const QColor b = handleAtEnd.pixelColor(x, y);
            largest = std::max({largest, std::abs(a.red() - b.red()),
                                std::abs(a.green() - b.green()), std::abs(a.blue() - b.blue())});
        }
    }
    EXPECT_LE(largest, kShading);
}

// The groove's look is kept between paints; a new palette must still show at once. Both
// sliders share one window and take no focus; only one had another palette before.
TEST(BandSliderLook, APaletteChangeRepaintsAsAFreshSliderWould) {
    QWidget window;
    BandSlider changedLater(&window);
    BandSlider fresh(&window);
    for (BandSlider* each : {&changedLater, &fresh}) {
        each->setFocusPolicy(Qt::NoFocus);
        each->setRange(0, 100);
        each->setValue(60);
        each->resize(200, 24);
        each->EnableBand(true);
        each->SetBand(20, 40);
    }
    QPalette changed = changedLater.palette();
    changed.setColor(QPalette::Button, Qt::darkGreen);
    changed.setColor(QPalette::Window, Qt::yellow);
    changed.setColor(QPalette::Highlight, Qt::red);
    fresh.setPalette(changed);
    fresh.move(0, 30);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    // Paints once with the old palette, so that a look kept from this paint would show up in the
    // next grab.
    const QImage before = changedLater.grab().toImage();

    changedLater.setPalette(changed);
    const QImage shown = changedLater.grab().toImage();
    EXPECT_TRUE(shown == fresh.grab().toImage());
    EXPECT_FALSE(shown == before) << "the change must be visible";
}

}  // namespace
}  // namespace ostrel
