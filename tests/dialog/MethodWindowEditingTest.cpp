// The oven program window's editing as a user meets it: the translation page after a restart and
// after Apply, its warnings, Undo of the ramps, Add ramp after the selection, the caption, Open
// asking before it replaces edits, and Save offering the open file's name.
#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QDoubleSpinBox>
#include <QFileDialog>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <fstream>

#include "CalculatorWindow.h"
#include "ids/MethodWindowIds.h"
#include "method_window/CMethodWindow.h"
#include "method_window/TranslationPanel.h"
#include "tests/support/FirstVersionMethod.h"
#include "tests/support/RecordingMethodMemory.h"

namespace ostrel {
namespace {

using testing::kFirstVersionMethod;
using testing::RecordingMethodMemory;

using namespace method_ids;

class MethodWindowEditingTest : public CalculatorWindow {
protected:
    // The calculator as it starts with a first-version method, in the file of that name, as its
    // profile's last method; and its window.
    CMethodWindow* StartWithTheLastMethod(
        const QString& name = QStringLiteral("last.ostrel-method")) {
        memory.path = folder.filePath(name).toStdString();
        std::ofstream(memory.path) << kFirstVersionMethod;
        dialog = std::make_unique<COstrelDlg>(BuiltInDocument(), BuiltInDocument().Version(),
                                              chooser, &memory);
        dialog->show();
        return dialog->OpenMethodWindow();
    }

    static void Click(CMethodWindow* window, int buttonId) {
        QTest::mouseClick(In<QAbstractButton>(window, buttonId), Qt::LeftButton);
    }

    // The window's action for Ctrl and key, as its shortcut map runs it.
    static void PressCtrl(CMethodWindow* window, Qt::Key key) {
        const QKeySequence keys(Qt::CTRL | key);
        for (QAction* action : window->actions()) {
            if (action->shortcut() == keys) {
                action->trigger();
                return;
            }
        }
        ADD_FAILURE() << "no action for " << keys.toString().toStdString();
    }

    static QStringList RampTexts(CMethodWindow* window) {
        QStringList texts;
        for (int row = 0; row < window->Ramps()->rowCount(); ++row) {
            QStringList cells;
            for (int column = 0; column < window->Ramps()->columnCount(); ++column) {
                cells << window->Ramps()->item(row, column)->text();
            }
            texts << cells.join(' ');
        }
        return texts;
    }

    // The file name the method's save chooser offers, the chooser then cancelled.
    static QString OfferedMethodName(CMethodWindow* window) {
        QString offered = "(no chooser)";
        QTimer::singleShot(0, [&offered] {
            auto* chooser = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            if (!chooser) return;
            if (auto* name = chooser->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))) {
                offered = name->text();
            }
            chooser->reject();
        });
        Click(window, kSaveMethodButton);
        return offered;
    }

    QTemporaryDir folder;
    RecordingMethodMemory memory;
};

// After a restart the new column is the last method's own (a first-version file has none of
// its own), not the calculator's start-up column.
TEST_F(MethodWindowEditingTest, TheNewColumnStartsAsTheLastMethodsColumn) {
    ASSERT_TRUE(folder.isValid());
    CMethodWindow* window = StartWithTheLastMethod();
    ASSERT_NE(window, nullptr);
    window->findChild<QTabWidget*>()->setCurrentIndex(1);
    EXPECT_EQ(In<QDoubleSpinBox>(window, kNewColumnEditor.lengthBox)->value(), 15);
    EXPECT_EQ(In<QDoubleSpinBox>(window, kNewColumnEditor.diameterBox)->value(), 0.18);
    EXPECT_EQ(In<QComboBox>(window, kNewColumnEditor.gasCombo)->currentIndex(), 1);
    const QString result = window->Translation()->Result()->text();
    EXPECT_TRUE(result.startsWith("G = 1.0000; ")) << result.toStdString();
    EXPECT_TRUE(result.contains("120.0")) << result.toStdString();
}

// The page warns as ostrel-cli translate does (15.6 cm/s below hydrogen's optimum); after Apply
// it translates the applied method to itself, G = 1, with no gain asked of the oven again.
TEST_F(MethodWindowEditingTest, TheTranslationWarnsAsTheToolAndStartsAgainAfterApply) {
    CMethodWindow* window = OpenFromCalculator("50");
    ASSERT_NE(window, nullptr);
    window->findChild<QTabWidget*>()->setCurrentIndex(1);
    TranslationPanel* translation = window->Translation();
    In<QComboBox>(window, kNewColumnEditor.gasCombo)->setCurrentIndex(1);  // hydrogen
    EXPECT_TRUE(translation->Warning()->text().contains("15.6"))
        << translation->Warning()->text().toStdString();

    translation->Criterion()->setCurrentIndex(1);  // speed gain
    translation->CriterionValue()->setValue(4.5);
    ASSERT_TRUE(translation->Result()->text().startsWith("G = 4.5000"));
    QTest::mouseClick(translation->Apply(), Qt::LeftButton);
    EXPECT_EQ(window->Ramps()->item(0, 0)->text(), "45.00");
    EXPECT_TRUE(translation->Result()->text().startsWith("G = 1.0000"))
        << translation->Result()->text().toStdString();
    EXPECT_EQ(translation->Criterion()->currentIndex(), 0);
    EXPECT_EQ(In<QComboBox>(window, kNewColumnEditor.gasCombo)->currentIndex(), 1);
    EXPECT_EQ(translation->ProgramTable()->item(1, 1)->text(), "45.00");
}

// A removed ramp comes back with Ctrl+Z, and a ramp is added after the selected one.
TEST_F(MethodWindowEditingTest, UndoBringsBackARemovedRampAndAddInsertsAfterTheSelection) {
    CMethodWindow* window = OpenFromCalculator("100");
    ASSERT_NE(window, nullptr);
    QApplication::setActiveWindow(window);
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    const QStringList started = RampTexts(window);
    ASSERT_EQ(started.size(), 2);
    window->Ramps()->selectRow(0);
    Click(window, kAddRampButton);
    EXPECT_EQ(RampTexts(window), (QStringList{started[0], "10.0 250.0 0.0", started[1]}));
    window->Ramps()->selectRow(0);
    Click(window, kRemoveRampButton);
    EXPECT_EQ(RampTexts(window), (QStringList{"10.0 250.0 0.0", started[1]}));

    In<QAbstractButton>(window, kAddRampButton)->setFocus();
    QTest::keyClick(In<QAbstractButton>(window, kAddRampButton), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(RampTexts(window), (QStringList{started[0], "10.0 250.0 0.0", started[1]}));
    QTest::keyClick(In<QAbstractButton>(window, kAddRampButton), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(RampTexts(window), started);
    EXPECT_FALSE(In<QAbstractButton>(window, kUndoButton)->isEnabled());
}

// Add ramp selects the ramp it added, so that a second one comes after it, in order.
TEST_F(MethodWindowEditingTest, AddRampTwiceAddsInOrderAfterTheSelection) {
    CMethodWindow* window = OpenFromCalculator("100");
    ASSERT_NE(window, nullptr);
    const QStringList started = RampTexts(window);
    ASSERT_EQ(started.size(), 2);
    window->Ramps()->selectRow(0);
    Click(window, kAddRampButton);
    EXPECT_EQ(window->Ramps()->currentRow(), 1);
    Click(window, kAddRampButton);
    EXPECT_EQ(RampTexts(window),
              (QStringList{started[0], "10.0 250.0 0.0", "10.0 275.0 0.0", started[1]}));
    EXPECT_EQ(window->Ramps()->currentRow(), 2);
    window->Ramps()->clearSelection();
    Click(window, kAddRampButton);  // none selected: at the end
    EXPECT_EQ(RampTexts(window).back(), "10.0 350.0 0.0");
    EXPECT_EQ(window->Ramps()->currentRow(), 4);
}

// Save method offers the open method's own name; a new method the default one.
TEST_F(MethodWindowEditingTest, SaveMethodOffersTheOpenFilesName) {
    ASSERT_TRUE(folder.isValid());
    CMethodWindow* fresh = OpenFromCalculator("100");
    ASSERT_NE(fresh, nullptr);
    EXPECT_EQ(OfferedMethodName(fresh), "Программа.ostrel-method");

    CMethodWindow* window = StartWithTheLastMethod("split 1.5.ostrel-method");
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(OfferedMethodName(window), "split 1.5.ostrel-method");
    window->Ramps()->item(0, 1)->setText("290");  // edited, still that file's method
    EXPECT_EQ(OfferedMethodName(window), "split 1.5.ostrel-method");
}

// The caption names the method file and marks edits; Ctrl+O over edits asks first, in the
// window's language: Cancel keeps them, Don't save goes on to the chooser, which starts in the
// method's folder.
TEST_F(MethodWindowEditingTest, CtrlOAsksBeforeReplacingEditsAndTheCaptionSaysSo) {
    ASSERT_TRUE(folder.isValid());
    CMethodWindow* window = StartWithTheLastMethod();
    ASSERT_NE(window, nullptr);
    const QString title = "Программа термостата и перевод метода";
    EXPECT_EQ(window->windowTitle(), "last.ostrel-method — " + title);
    window->Ramps()->item(0, 1)->setText("290");
    EXPECT_EQ(window->windowTitle(), "last.ostrel-method* — " + title);

    const auto answer = [](const QString& button, QStringList& buttons, QString& chooserFolder) {
        QTimer::singleShot(0, [&buttons, &chooserFolder, button] {
            QWidget* modal = QApplication::activeModalWidget();
            auto* box = qobject_cast<QMessageBox*>(modal);
            if (!box) {
                if (modal) modal->close();  // not asked: the test goes on, and fails
                return;
            }
            for (QAbstractButton* shown : box->buttons()) buttons << shown->text();
            for (QAbstractButton* shown : box->buttons()) {
                if (shown->text() != button) continue;
                // The chooser that follows is looked at, then cancelled.
                QTimer::singleShot(0, [&chooserFolder] {
                    auto* chooser = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
                    if (!chooser) return;
                    chooserFolder = chooser->directory().absolutePath();
                    chooser->reject();
                });
                shown->click();
                return;
            }
            box->reject();
        });
    };
    QStringList buttons;
    QString chooserFolder;
    answer("Отмена", buttons, chooserFolder);
    PressCtrl(window, Qt::Key_O);
    buttons.sort();
    EXPECT_EQ(buttons, (QStringList{"&Не сохранять", "&Сохранить", "Отмена"}));
    EXPECT_EQ(chooserFolder, "");
    EXPECT_EQ(window->Ramps()->item(0, 1)->text(), "290.0");

    buttons.clear();
    answer("&Не сохранять", buttons, chooserFolder);
    PressCtrl(window, Qt::Key_O);
    EXPECT_EQ(buttons.size(), 3);
    EXPECT_EQ(chooserFolder, QDir(folder.path()).absolutePath());
    EXPECT_EQ(window->Ramps()->item(0, 1)->text(), "290.0");  // the chooser was cancelled
}

}  // namespace
}  // namespace ostrel
