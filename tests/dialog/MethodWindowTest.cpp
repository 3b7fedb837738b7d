// The oven program and method translation window, opened from the calculator.
#include <QAbstractButton>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QMenu>
#include <QTabWidget>
#include <QTableView>
#include <QTableWidget>
#include <QTemporaryDir>

#include "CalculatorWindow.h"
#include "dialog/CMethodWindow.h"
#include "dialog/ColumnEditor.h"
#include "dialog/ProgramPlot.h"
#include "dialog/TranslationPanel.h"

namespace ostrel {
namespace {

ResourceDocument EnglishModule() {
    QFile file(QStringLiteral(OSTREL_ENGLISH_DOCUMENT));
    return file.open(QIODevice::ReadOnly)
               ? ResourceDocument::Parse(file.readAll()).value_or(ResourceDocument())
               : ResourceDocument();
}

class MethodWindowTest : public CalculatorWindow {
protected:
    // The 30 m column of the calculator, then the window opened from its menu shortcut.
    CMethodWindow* OpenFromCalculator() {
        Retype(1054, "30");
        Retype(1055, "0.25");
        Retype(1050, "0.25");
        Retype(1016, "50");
        Retype(1018, "100");
        QTest::keyClick(dialog.get(), Qt::Key_M, Qt::ControlModifier);
        auto* window = dialog->findChild<CMethodWindow*>();
        EXPECT_NE(window, nullptr);
        return window;
    }

    static QString Cell(QTableWidget* table, int row, int column) {
        return table->item(row, column)->text();
    }

    static QString Cell(QTableView* table, int row, int column) {
        return table->model()->index(row, column).data().toString();
    }

    static QDoubleSpinBox* Spin(QWidget* parent, int index) {
        return parent->findChildren<QDoubleSpinBox*>().at(index);
    }
};

TEST_F(MethodWindowTest, OpensOnTheCalculatorsColumnWithBothModesSideBySide) {
    CMethodWindow* window = OpenFromCalculator();
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->isVisible());
    QTableView* table = window->Table();
    const int rowCount = table->model()->rowCount();
    ASSERT_GT(rowCount, 20);
    // The first row is the calculator's own figures at 50 C and 100 kPa.
    EXPECT_EQ(Cell(table, 0, 1), "50.0");
    EXPECT_EQ(Cell(table, 0, 2), Text(1020));
    EXPECT_EQ(Cell(table, 0, 3), Text(1022));
    EXPECT_EQ(Cell(table, 0, 4), Text(1030));
    EXPECT_EQ(Cell(table, 0, 5), "100.0");
    // At constant pressure the flow falls; at constant flow the pressure rises.
    const int last = rowCount - 1;
    EXPECT_LT(Cell(table, last, 2).toDouble(), Cell(table, 0, 2).toDouble());
    EXPECT_GT(Cell(table, last, 5).toDouble(), Cell(table, 0, 5).toDouble());
    ASSERT_EQ(window->Plot()->Data().curves.size(), 2u);
    EXPECT_EQ(window->Plot()->Data().curves[0].points.size(), static_cast<std::size_t>(last + 1));
}

TEST_F(MethodWindowTest, TypingUpdatesTheTableAndRefusesNonsenseByName) {
    CMethodWindow* window = OpenFromCalculator();
    ASSERT_NE(window, nullptr);
    QDoubleSpinBox* length = Spin(window->Column(), 0);
    const QString before = Cell(window->Table(), 0, 2);
    length->setFocus();
    QTest::keyClick(length, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(length, "15");
    EXPECT_NE(Cell(window->Table(), 0, 2), before);
    EXPECT_TRUE(window->Status()->text().isEmpty());

    QTest::keyClick(length, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(length, "0");
    EXPECT_EQ(window->Status()->text(), "Длина колонки: должно быть больше нуля");

    window->Ramps()->item(1, 1)->setText("100");
    QTest::keyClicks(length, "30");
    EXPECT_EQ(window->Status()->text(),
              "Конечная температура подъёма 2: подъём никогда не достигнет конечной температуры");
}

TEST_F(MethodWindowTest, SavesTheTableAsCsvAndThePlotAsPngAndSvg) {
    CMethodWindow* window = OpenFromCalculator();
    ASSERT_NE(window, nullptr);
    QTemporaryDir folder;
    const QString csv = folder.filePath("table.csv");
    const QString png = folder.filePath("plot.png");
    const QString svg = folder.filePath("plot.svg");
    ASSERT_TRUE(window->SaveTableCsv(csv));
    ASSERT_TRUE(window->SavePlotPng(png));
    ASSERT_TRUE(window->SavePlotSvg(svg));

    QFile table(csv);
    ASSERT_TRUE(table.open(QIODevice::ReadOnly | QIODevice::Text));
    const QStringList lines = QString::fromUtf8(table.readAll()).split('\n', Qt::SkipEmptyParts);
    EXPECT_EQ(lines.size(), window->Table()->model()->rowCount() + 1);
    EXPECT_EQ(lines.at(1).split(',').size(), 8);
    EXPECT_TRUE(lines.at(1).startsWith("0.00,50.0,"));

    const QImage image(png);
    EXPECT_EQ(image.size(), QSize(1200, 700));
    QFile vector(svg);
    ASSERT_TRUE(vector.open(QIODevice::ReadOnly));
    const QByteArray svgText = vector.readAll();
    EXPECT_TRUE(svgText.contains("<svg"));
    EXPECT_TRUE(svgText.contains("path"));
    // Saving into a folder that does not exist fails visibly instead of claiming success.
    EXPECT_FALSE(window->SaveTableCsv(folder.filePath("missing/table.csv")));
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

TEST_F(MethodWindowTest, TheEnglishModuleTranslatesTheWindow) {
    const ResourceDocument english = EnglishModule();
    Open(english);
    QMenu* menu = dialog->WindowMenu();
    ASSERT_NE(menu, nullptr);
    menu->actions().back()->trigger();
    auto* window = dialog->findChild<CMethodWindow*>();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->windowTitle(), "Oven program and method translation");
    EXPECT_EQ(window->Plot()->Data().curves[1].name, "Constant flow");
}

}  // namespace
}  // namespace ostrel
