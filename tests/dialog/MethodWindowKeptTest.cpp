// The oven program window opened from the calculator is one window that keeps its work: closed,
// it is only hidden; Ctrl+M and the window menu bring it back as it was.
#include <QAction>
#include <QDoubleSpinBox>
#include <QMenu>
#include <QPushButton>
#include <QTableView>
#include <QTableWidget>
#include <QTemporaryDir>
#include <algorithm>
#include <fstream>

#include "CalculatorWindow.h"
#include "flow/CarrierGasTable.h"
#include "flow/Units.h"
#include "ids/MethodWindowIds.h"
#include "method_model/MethodDocument.h"
#include "method_window/CMethodWindow.h"
#include "tests/support/RecordingMethodMemory.h"

namespace ostrel {
namespace {

using testing::RecordingMethodMemory;

using namespace method_ids;

// PressCtrlM returns the pointer that the calculator holds, so comparing it across calls shows
// whether the same window object came back. The helpers write through widgets and read through the
// table model, so what a test sees has gone the whole way from input to figures.
class MethodWindowKeptTest : public CalculatorWindow {
protected:
    // Ctrl+M in the calculator, made the active window first.
    CMethodWindow* PressCtrlM() {
        // A window's shortcut fires only while that window is active. Once the oven program window
        // has been raised, the calculator must be activated again or Ctrl+M would not reach its
        // menu.
        QApplication::setActiveWindow(dialog.get());
        // EXPECT, not ASSERT, because ASSERT returns without a value and cannot stand in a
        // function that returns a pointer. Tests check the result for null before they use it.
        EXPECT_TRUE(QTest::qWaitForWindowActive(dialog.get()));
        QTest::keyClick(dialog.get(), Qt::Key_M, Qt::ControlModifier);
        return dialog->MethodWindow();
    }

    // Types over a number box of the window, as a user does.
    static void TypeInto(CMethodWindow* window, int boxId, const QString& keys) {
        auto* box = In<QDoubleSpinBox>(window, boxId);
        box->setFocus();
        // With the whole number selected the first key replaces it; otherwise the digits would be
        // inserted into the old value.
        box->selectAll();
        QTest::keyClicks(box, keys);
    }

    // The texts come from the model rather than the view, so a column scrolled out of sight is
    // read too. The result is a plain copy that can be compared after the window was hidden and
    // shown.
    static QStringList FirstFigureRow(CMethodWindow* window) {
        QStringList cells;
        const QAbstractItemModel* figures = window->Table()->model();
        for (int column = 0; column < figures->columnCount(); ++column) {
            cells << figures->index(0, column).data().toString();
        }
        return cells;
    }
};

TEST_F(MethodWindowKeptTest, CtrlMAndTheMenuRaiseTheOneWindow) {
    CMethodWindow* first = PressCtrlM();
    ASSERT_NE(first, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowActive(first));
    // The second press activates the calculator first, so the window has lost activation by then.
    // The same pointer shows it is reused, and the wait after it shows it came to the front again.
    EXPECT_EQ(PressCtrlM(), first);
    EXPECT_TRUE(QTest::qWaitForWindowActive(first));
    QAction* menuItem = nullptr;
    for (QAction* action : dialog->WindowMenu()->actions()) {
        // Matching by shortcut rather than by title keeps the search independent of the language.
        if (action->shortcut() == QKeySequence(Qt::CTRL | Qt::Key_M)) menuItem = action;
    }
    ASSERT_NE(menuItem, nullptr);
    menuItem->trigger();
    // topLevelWidgets() lists hidden windows as well, so a second window that was created and
    // never shown would still be counted.
    const QWidgetList windows = QApplication::topLevelWidgets();
    EXPECT_EQ(std::count_if(windows.begin(), windows.end(),
                            [](QWidget* w) { return qobject_cast<CMethodWindow*>(w); }),
              1);
    EXPECT_EQ(dialog->MethodWindow(), first);
    EXPECT_TRUE(first->isVisible());
}

// Escape and Alt+F4 (the window manager's close) both only hide it.
TEST_F(MethodWindowKeptTest, ClosingLosesNothing) {
    const std::function<void(CMethodWindow*)> closings[] = {
        [](CMethodWindow* window) { QTest::keyClick(window, Qt::Key_Escape); },
        [](CMethodWindow* window) { window->close(); },
    };
    for (const auto& close : closings) {
        // The old calculator goes first, so the second way of closing is tried on a window of its
        // own and not on the one the first pass edited.
        dialog.reset();
        Open(BuiltInDocument());
        TypeTheColumn();
        CMethodWindow* window = PressCtrlM();
        ASSERT_NE(window, nullptr);
        ASSERT_TRUE(QTest::qWaitForWindowActive(window));
        TypeInto(window, kInitialTemperatureBox, "65");
        window->Ramps()->item(0, 1)->setText("222.5");
        const QStringList figures = FirstFigureRow(window);
        // Column 1 of the first row is the starting temperature, here the 65 just typed. This
        // proves the figures had followed the edits before closing; otherwise the comparison at
        // the end could match two stale rows.
        ASSERT_EQ(figures.value(1), "65.0");

        close(window);
        ASSERT_FALSE(window->isVisible());
        EXPECT_EQ(PressCtrlM(), window);
        EXPECT_TRUE(window->isVisible());
        EXPECT_EQ(In<QDoubleSpinBox>(window, kInitialTemperatureBox)->value(), 65);
        EXPECT_EQ(window->Ramps()->item(0, 1)->text(), "222.5");
        EXPECT_EQ(FirstFigureRow(window), figures);
    }
}

// Ctrl+O and Ctrl+S ask for a method file; Save asks nothing while the input is refused.
TEST_F(MethodWindowKeptTest, CtrlOAndCtrlSAskForAMethodFile) {
    TypeTheColumn();
    CMethodWindow* window = PressCtrlM();
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    // The window's action for the keys, as its shortcut map runs it.
    const auto press = [window](Qt::Key key) {
        const QKeySequence keys(Qt::CTRL | key);
        for (QAction* action : window->actions()) {
            if (action->shortcut() == keys) return ModalWindowDuring([&] { action->trigger(); });
        }
        // A distinct text for a missing action makes all the expectations below fail, the refused
        // Save included, so a lost shortcut cannot pass for a Save that stays quiet.
        return QStringLiteral("no action for ") + keys.toString();
    };
    EXPECT_EQ(press(Qt::Key_O), "Открыть метод...");
    EXPECT_EQ(press(Qt::Key_S), "Сохранить метод...");
    // Column 1 is the ramp's end temperature. The disabled button confirms that the program is now
    // refused before the shortcut is tried.
    window->Ramps()->item(1, 1)->setText("150");
    ASSERT_FALSE(In<QPushButton>(window, kSaveMethodButton)->isEnabled());
    EXPECT_EQ(press(Qt::Key_S), "");
}

// No column is typed here, so the values found in the window must come from the file that the
// memory's path names.
TEST_F(MethodWindowKeptTest, TheLastMethodOpensInTheNextRun) {
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    MethodDocument method;
    method.setup = {CarrierGasTable::Entry(1), 15, 0.18, 0.18, kStandardAtmosphereDyn, 250};
    // 1 kPa is 10000 dyn/cm², so 120 * 10000.0 must come back as 120 in the inlet pressure box.
    method.control = {ControlMode::ConstantPressure, 120 * 10000.0};
    // Start at 35 °C, hold 0.5 min, then one ramp of 25 °C/min to 280 °C with a hold of 3 min.
    method.program = {35, 0.5, {{25, 280, 3}}};
    method.tableStepMin = 0.5;
    RecordingMethodMemory memory;
    memory.path = folder.filePath("last.ostrel-method").toStdString();
    // The stream is a temporary: it is flushed and closed at the end of this statement, before the
    // calculator that reads the file is built.
    std::ofstream(memory.path) << WriteMethodDocument(method);

    dialog = std::make_unique<COstrelDlg>(BuiltInDocument(), BuiltInDocument().Version(), chooser,
                                          &memory);
    dialog->show();
    CMethodWindow* window = dialog->OpenMethodWindow();
    EXPECT_EQ(In<QDoubleSpinBox>(window, kInitialTemperatureBox)->value(), 35);
    EXPECT_EQ(In<QDoubleSpinBox>(window, kInletPressureBox)->value(), 120);
    // The test above edits a second ramp row, so a single row here shows that the file's program
    // replaced the starting one instead of being merged into it.
    EXPECT_EQ(window->Ramps()->rowCount(), 1);
    EXPECT_EQ(window->Ramps()->item(0, 1)->text(), "280.0");
    EXPECT_EQ(FirstFigureRow(window).value(1), "35.0");
}

}  // namespace
}  // namespace ostrel
