// The oven program window is a window of its own beside the calculator: neither its child nor
// held in front of it, and never blocked by the calculator's run.
#include <QPointer>
#include <QTimer>
#include <QWindow>

#include "CalculatorWindow.h"
#include "method_window/CMethodWindow.h"

namespace ostrel {
namespace {

class MethodWindowStackingTest : public CalculatorWindow {};

TEST_F(MethodWindowStackingTest, IsATopLevelWindowThatNoWindowHoldsInFront) {
    QTest::keyClick(dialog.get(), Qt::Key_M, Qt::ControlModifier);
    CMethodWindow* window = dialog->MethodWindow();
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
    EXPECT_TRUE(window->isWindow());
    EXPECT_EQ(window->parentWidget(), nullptr);
    ASSERT_NE(window->windowHandle(), nullptr);
    EXPECT_EQ(window->windowHandle()->transientParent(), nullptr);
    EXPECT_EQ(window->windowHandle()->type(), Qt::Window);
    EXPECT_EQ(window->screen(), dialog->screen());
    // The calculator comes in front; Ctrl+M brings the same window back.
    dialog->raise();
    dialog->activateWindow();
    EXPECT_TRUE(window->isVisible());
    QTest::keyClick(dialog.get(), Qt::Key_M, Qt::ControlModifier);
    EXPECT_EQ(dialog->MethodWindow(), window);
}

TEST_F(MethodWindowStackingTest, GoesWithTheCalculator) {
    QPointer<CMethodWindow> window = dialog->OpenMethodWindow();
    ASSERT_FALSE(window.isNull());
    dialog.reset();
    EXPECT_TRUE(window.isNull());
}

// The calculator's run blocks no other window: the window opened during it takes input.
TEST_F(MethodWindowStackingTest, TheCalculatorsRunLeavesTheWindowFreeForInput) {
    dialog->hide();
    Qt::WindowModality modalityDuringRun = Qt::ApplicationModal;
    bool shownDuringRun = false;
    CMethodWindow* window = nullptr;
    QTimer::singleShot(0, [&] {
        shownDuringRun = dialog->isVisible();
        modalityDuringRun = dialog->windowHandle()->modality();
        window = dialog->OpenMethodWindow();
        dialog->reject();
    });
    EXPECT_EQ(dialog->DoModal(), QDialog::Rejected);
    EXPECT_TRUE(shownDuringRun);
    EXPECT_EQ(modalityDuringRun, Qt::NonModal);
    EXPECT_NE(window, nullptr);
}

}  // namespace
}  // namespace ostrel
