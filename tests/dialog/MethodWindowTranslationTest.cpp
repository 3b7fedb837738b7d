// The oven program window's translation page: both chromatograms lined up, the translation to
// another gas, kept up with edits, applied and undone, and copied.
#include <QClipboard>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>

#include "MethodWindowFixture.h"
#include "ids/MethodWindowIds.h"
#include "method_window/CMethodWindow.h"
#include "method_window/ColumnEditor.h"
#include "method_window/ProgramPlot.h"
#include "method_window/TranslationPanel.h"

namespace ostrel {
namespace {

// The translation page's chromatograms: twice as fast, the translated time axis is half the
// original's and each peak comes at half its time.
TEST_F(MethodWindowTest, TheTranslationPageLinesUpBothChromatograms) {
    CMethodWindow* window = OpenFromCalculator();
    ASSERT_NE(window, nullptr);
    TranslationPanel* translation = window->Translation();
    translation->Criterion()->setCurrentIndex(1);  // speed gain
    translation->CriterionValue()->setValue(2);
    const PlotData& original = translation->OriginalChromatogram()->Data();
    const PlotData& translated = translation->TranslatedChromatogram()->Data();
    ASSERT_EQ(original.labels.size(), 22u);
    ASSERT_EQ(translated.labels.size(), 22u);
    EXPECT_DOUBLE_EQ(translated.x.high, original.x.high / 2);
    for (std::size_t index = 0; index < original.labels.size(); ++index) {
        EXPECT_NEAR(translated.labels[index].at.x(), original.labels[index].at.x() / 2,
                    original.labels[index].at.x() * 0.0025)
            << original.labels[index].text.toStdString();
    }
}

TEST_F(MethodWindowTest, TranslatesToHydrogenWithRetentionTimesLocked) {
    CMethodWindow* window = OpenFromCalculator();
    ASSERT_NE(window, nullptr);
    TranslationPanel* translation = window->Translation();
    auto* gas = translation->NewColumn()->findChild<QComboBox*>();
    gas->setCurrentIndex(1);
    EXPECT_TRUE(translation->Result()->text().startsWith("G = 1.0000;"))
        << translation->Result()->text().toStdString();
    EXPECT_EQ(translation->ProgramTable()->rowCount(), 3);
    EXPECT_EQ(Cell(translation->ProgramTable(), 1, 1), "10.00");

    translation->Criterion()->setCurrentIndex(1);  // speed gain
    translation->CriterionValue()->setValue(2);
    EXPECT_TRUE(translation->Result()->text().startsWith("G = 2.0000;"));
    EXPECT_EQ(Cell(translation->ProgramTable(), 1, 1), "20.00");
    EXPECT_TRUE(translation->Warning()->text().isEmpty());

    Spin(translation->NewColumn(), 2)->setValue(0.5);  // film: another phase ratio
    EXPECT_FALSE(translation->Warning()->text().isEmpty());
}

// The translation is worked out when its tab is shown, from the program as it is then.
TEST_F(MethodWindowTest, TheTranslationFollowsEditsMadeWhileItWasHidden) {
    CMethodWindow* window = OpenFromCalculator();
    ASSERT_NE(window, nullptr);
    auto* tabs = window->findChild<QTabWidget*>();
    QTableWidget* translated = window->Translation()->ProgramTable();
    tabs->setCurrentIndex(1);
    EXPECT_EQ(Cell(translated, 0, 3), "2.00");
    tabs->setCurrentIndex(0);
    Spin(window->Column(), 6)->setValue(4);  // the initial hold
    tabs->setCurrentIndex(1);
    EXPECT_EQ(Cell(translated, 0, 3), "4.00");
}

// Applied, the translation becomes the program; Ctrl+Z brings back the program as it was.
TEST_F(MethodWindowTest, AppliesTheTranslationToTheProgramAndUndoesIt) {
    CMethodWindow* window = OpenFromCalculator();
    ASSERT_NE(window, nullptr);
    auto* tabs = window->findChild<QTabWidget*>();
    TranslationPanel* translation = window->Translation();
    tabs->setCurrentIndex(1);
    translation->Criterion()->setCurrentIndex(1);  // speed gain
    translation->CriterionValue()->setValue(2);
    const QString before = Cell(window->Ramps(), 0, 0) + Cell(window->Ramps(), 1, 2);
    const QString lastTime = Cell(window->Table(), window->Table()->model()->rowCount() - 1, 0);
    ASSERT_TRUE(translation->Apply()->isEnabled());
    QTest::mouseClick(translation->Apply(), Qt::LeftButton);
    EXPECT_EQ(Cell(window->Ramps(), 0, 0), "20.00");
    EXPECT_EQ(Cell(window->Ramps(), 1, 2), "2.50");
    EXPECT_EQ(Cell(window->Table(), window->Table()->model()->rowCount() - 1, 0), "14.00");

    QApplication::setActiveWindow(window);
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    translation->Apply()->setFocus();
    QTest::keyClick(translation->Apply(), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(Cell(window->Ramps(), 0, 0) + Cell(window->Ramps(), 1, 2), before);
    EXPECT_EQ(Cell(window->Table(), window->Table()->model()->rowCount() - 1, 0), lastTime);
}

// Selected rows, or all, go to the clipboard with the titles, a cell to a tab.
TEST_F(MethodWindowTest, TheTranslatedProgramCopiesAsTabSeparatedText) {
    CMethodWindow* window = OpenFromCalculator();
    ASSERT_NE(window, nullptr);
    window->findChild<QTabWidget*>()->setCurrentIndex(1);
    CopyableTable* table = window->Translation()->ProgramTable();
    const QString titles = QStringLiteral("%1\t%2\t%3\t%4\n")
                               .arg(table->horizontalHeaderItem(0)->text(),
                                    table->horizontalHeaderItem(1)->text().replace('\n', ", "),
                                    table->horizontalHeaderItem(2)->text().replace('\n', ", "),
                                    table->horizontalHeaderItem(3)->text().replace('\n', ", "));
    table->setFocus();
    QTest::keyClick(table, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QGuiApplication::clipboard()->text().count('\n'), 4);
    EXPECT_TRUE(QGuiApplication::clipboard()->text().startsWith(titles));

    table->selectRow(2);
    QTest::keyClick(table, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QGuiApplication::clipboard()->text(),
              titles + Cell(table, 2, 0) + "\t20.00\t300.0\t5.00\n");
}

}  // namespace
}  // namespace ostrel
