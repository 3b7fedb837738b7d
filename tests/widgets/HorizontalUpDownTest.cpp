/*
 * Clicks the arrows of a HorizontalUpDown and presses keys in its buddy edit, then checks the
 * deltas carried by its stepped signal. The fixture puts both widgets in one window, joins them
 * with SetBuddy and appends each delta to a list, so that tests compare the order of steps as well
 * as their signs.
 */
#include "widgets/HorizontalUpDown.h"

#include <gtest/gtest.h>

#include <QLineEdit>
#include <QTest>
#include <QToolButton>
#include <QWidget>

namespace ostrel {
namespace {

class HorizontalUpDownTest : public ::testing::Test {
protected:
    HorizontalUpDownTest() {
        upDown->setGeometry(0, 30, 60, 16);
        upDown->SetBuddy(edit);
        QObject::connect(upDown, &HorizontalUpDown::stepped,
                         [this](int delta) { deltas.push_back(delta); });
        window.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&window));
    }

    // Declared first because it is the parent of both widgets; it deletes them, so the raw
    // pointers need no delete.
    QWidget window;
    QLineEdit* edit = new QLineEdit(&window);
    HorizontalUpDown* upDown = new HorizontalUpDown(&window);
    std::vector<int> deltas;
};

TEST_F(HorizontalUpDownTest, TheRightArrowIncreasesAndTheLeftOneLowers) {
    EXPECT_LT(upDown->DecreasingArrow()->x(), upDown->IncreasingArrow()->x());
    QTest::mouseClick(upDown->IncreasingArrow(), Qt::LeftButton);
    QTest::mouseClick(upDown->DecreasingArrow(), Qt::LeftButton);
    EXPECT_EQ(deltas, (std::vector<int>{-1, 1}));
}

TEST_F(HorizontalUpDownTest, UpAndDownInTheBuddyActAsTheArrows) {
    edit->setText("12");
    edit->setFocus();
    QTest::keyClick(edit, Qt::Key_Up);
    QTest::keyClick(edit, Qt::Key_Down);
    QTest::keyClick(edit, Qt::Key_Left);
    EXPECT_EQ(deltas, (std::vector<int>{-1, 1}));
    // A step only emits the signal: changing the number is left to the listener, and here none
    // does.
    EXPECT_EQ(edit->text(), "12");
}

TEST_F(HorizontalUpDownTest, InactiveWhileItsBuddyIsDisabled) {
    edit->setEnabled(false);
    EXPECT_FALSE(upDown->IsActive());
    EXPECT_FALSE(upDown->IncreasingArrow()->isEnabled());
    QTest::mouseClick(upDown->IncreasingArrow(), Qt::LeftButton);
    QTest::mouseClick(upDown->DecreasingArrow(), Qt::LeftButton);
    EXPECT_TRUE(deltas.empty());

    edit->setEnabled(true);
    EXPECT_TRUE(upDown->IsActive());
    QTest::mouseClick(upDown->IncreasingArrow(), Qt::LeftButton);
    EXPECT_EQ(deltas, (std::vector<int>{-1}));
}

}  // namespace
}  // namespace ostrel
