// The oven program and method translation window, opened from the calculator.
#include <QAbstractButton>
#include <QClipboard>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QSet>
#include <QTableView>
#include <QTableWidget>
#include <QTextDocument>

#include "MethodWindowFixture.h"
#include "ids/MethodWindowIds.h"
#include "method_window/CMethodWindow.h"
#include "method_window/ColumnEditor.h"
#include "method_window/ProgramPlot.h"

namespace ostrel {
namespace {

// The widgets that paint while it records.
class PaintRecorder : public QObject {
public:
    PaintRecorder() { QApplication::instance()->installEventFilter(this); }
    ~PaintRecorder() override { QApplication::instance()->removeEventFilter(this); }
    PaintRecorder(const PaintRecorder&) = delete;
    PaintRecorder& operator=(const PaintRecorder&) = delete;

    bool Painted(const QWidget* widget) const { return painted.contains(widget); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint) painted.insert(watched);
        return false;
    }

private:
    QSet<const QObject*> painted;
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
    EXPECT_GT(window->Plot()->Data().curves[0].points.size(), static_cast<std::size_t>(last + 1));
}

// A fixed outlet is exactly one atmosphere whatever the unit, in the calculator and so in the
// window opened from it (in kgf/cm2 the unit's value times its factor misses it by a bit).
TEST_F(MethodWindowTest, OpensInKgfPerCm2WithTheOutletAtOneAtmosphere) {
    ClickButton(1071);
    CMethodWindow* window = OpenFromCalculator(QStringLiteral("0.2"));
    ASSERT_NE(window, nullptr);
    const QList<QComboBox*> choices = window->Column()->findChildren<QComboBox*>();
    ASSERT_EQ(choices.size(), 2);
    EXPECT_EQ(choices[1]->currentIndex(), 0) << "the outlet at one atmosphere";
    QTableView* table = window->Table();
    EXPECT_EQ(Cell(table, 0, 2), Text(1020));
    EXPECT_EQ(Cell(table, 0, 3), Text(1022));
    EXPECT_EQ(Cell(table, 0, 4), Text(1030));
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

// Enter in a box takes the value typed and nothing else: no button of the window is clicked by
// it, so the program keeps its ramps.
TEST_F(MethodWindowTest, EnterInAnyBoxChangesNothingButTheValue) {
    CMethodWindow* window = OpenFromCalculator();
    ASSERT_NE(window, nullptr);
    QApplication::setActiveWindow(window);
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    for (const QPushButton* button : window->findChildren<QPushButton*>()) {
        EXPECT_FALSE(button->isDefault()) << button->text().toStdString();
    }
    QTableWidget* ramps = window->Ramps();
    const auto rampTexts = [ramps] {
        QStringList cells;
        for (int row = 0; row < ramps->rowCount(); ++row) {
            for (int column = 0; column < ramps->columnCount(); ++column) {
                cells << Cell(ramps, row, column);
            }
        }
        return cells.join(' ').toStdString();
    };
    const std::string before = rampTexts();
    ASSERT_EQ(ramps->rowCount(), 2);
    int tried = 0;
    for (QDoubleSpinBox* box : window->findChildren<QDoubleSpinBox*>()) {
        if (!box->isVisible() || !box->isEnabled()) continue;
        SCOPED_TRACE(box->objectName().toStdString());
        ++tried;
        box->setFocus();
        QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(box, "5");
        QTest::keyClick(box, Qt::Key_Return);
        QTest::keyClick(box, Qt::Key_Enter, Qt::KeypadModifier);
        EXPECT_DOUBLE_EQ(box->value(), 5);
        EXPECT_EQ(rampTexts(), before);
    }
    EXPECT_GE(tried, 8);
    ramps->setFocus();
    ramps->setCurrentCell(0, 0);
    QTest::keyClick(ramps, Qt::Key_Return);
    EXPECT_EQ(rampTexts(), before);
}

// Typed digit by digit, a 300 um film passes through 3 and 30 um, which a 0.25 mm bore takes;
// the refusal of 300 leaves no figures of them in the table or the plot, and nothing to save.
TEST_F(MethodWindowTest, ARefusedInputLeavesNoStaleFiguresToSeeOrSave) {
    CMethodWindow* window = OpenFromCalculator();
    ASSERT_NE(window, nullptr);
    QList<QAbstractButton*> saves;
    for (const int id :
         {method_ids::kSaveCsvButton, method_ids::kSavePngButton, method_ids::kSaveSvgButton}) {
        saves << window->findChild<QAbstractButton*>(QString::number(id));
        ASSERT_NE(saves.back(), nullptr);
        EXPECT_TRUE(saves.back()->isEnabled());
    }
    QDoubleSpinBox* film = Spin(window->Column(), 2);
    film->setFocus();
    QTest::keyClick(film, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(film, "300");
    EXPECT_DOUBLE_EQ(film->value(), 300);
    EXPECT_FALSE(window->Status()->text().isEmpty());
    EXPECT_EQ(window->Table()->model()->rowCount(), 0);
    for (const PlotCurve& curve : window->Plot()->Data().curves) {
        EXPECT_TRUE(curve.points.empty()) << curve.name.toStdString();
    }
    for (const QAbstractButton* save : saves) EXPECT_FALSE(save->isEnabled());

    QTest::keyClick(film, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(film, "0.25");
    EXPECT_TRUE(window->Status()->text().isEmpty());
    EXPECT_GT(window->Table()->model()->rowCount(), 0);
    for (const QAbstractButton* save : saves) EXPECT_TRUE(save->isEnabled());
}

// A click on a ramp selects it, and "Remove ramp" then removes that one, not the last.
TEST_F(MethodWindowTest, RemoveRampRemovesTheSelectedRamp) {
    CMethodWindow* window = OpenFromCalculator();
    ASSERT_NE(window, nullptr);
    QTableWidget* ramps = window->Ramps();
    ASSERT_EQ(ramps->rowCount(), 2);
    const QRect first = ramps->visualItemRect(ramps->item(0, 1));
    QTest::mouseClick(ramps->viewport(), Qt::LeftButton, Qt::NoModifier, first.center());
    auto* remove =
        window->findChild<QAbstractButton*>(QString::number(method_ids::kRemoveRampButton));
    ASSERT_NE(remove, nullptr);
    QTest::mouseClick(remove, Qt::LeftButton);
    ASSERT_EQ(ramps->rowCount(), 1);
    EXPECT_EQ(Cell(ramps, 0, 1), "300.0");
    QTableView* table = window->Table();
    EXPECT_EQ(Cell(table, table->model()->rowCount() - 1, 0), "19.50");
}

// The flow is the outlet flow referred to 25 C and one atmosphere, and the window says so
// wherever it shows a flow.
TEST_F(MethodWindowTest, TheFlowSaysWhatItIsReferredTo) {
    CMethodWindow* window = OpenFromCalculator();
    ASSERT_NE(window, nullptr);
    const QString header =
        window->Table()->model()->headerData(2, Qt::Horizontal, Qt::DisplayRole).toString();
    EXPECT_EQ(header, "Постоянное давление\nВыходной поток при 25 °C и 1 атм\nмл/мин");
    auto* quantity = window->findChild<QComboBox*>(QString::number(method_ids::kQuantityCombo));
    ASSERT_NE(quantity, nullptr);
    EXPECT_EQ(quantity->itemText(0), "Выходной поток при 25 °C и 1 атм, мл/мин");
    EXPECT_EQ(window->Plot()->Data().yTitle, "Выходной поток при 25 °C и 1 атм, мл/мин");
}

// Warnings appear beside the figures as the inputs ask too much, and go when they no longer do;
// the figures stay current and can be saved meanwhile.
TEST_F(MethodWindowTest, WarningsShowBesideTheFiguresWithoutBlocking) {
    CMethodWindow* window = OpenFromCalculator();
    ASSERT_NE(window, nullptr);
    auto* warnings = window->findChild<QLabel*>(QString::number(method_ids::kWarningsText));
    ASSERT_NE(warnings, nullptr);
    auto* inlet =
        window->findChild<QDoubleSpinBox*>(QString::number(method_ids::kInletPressureBox));
    ASSERT_NE(inlet, nullptr);
    const QString tooHigh =
        "Постоянное давление: давление на входе до 700.0 кПа выше предела прибора, 689.5 кПа";
    EXPECT_FALSE(warnings->text().contains(tooHigh));
    inlet->setFocus();
    QTest::keyClick(inlet, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(inlet, "700");
    EXPECT_TRUE(warnings->text().split('\n').contains(tooHigh)) << warnings->text().toStdString();
    EXPECT_TRUE(warnings->isVisible());
    EXPECT_TRUE(window->Status()->text().isEmpty());
    EXPECT_GT(window->Table()->model()->rowCount(), 0);
    EXPECT_TRUE(window->findChild<QAbstractButton*>(QString::number(method_ids::kSaveCsvButton))
                    ->isEnabled());

    QTest::keyClick(inlet, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(inlet, "100");
    EXPECT_FALSE(warnings->text().contains("предела прибора")) << warnings->text().toStdString();
}

// Lets every event that the last action posted run, and those that they post in turn (a new
// layout passes from a widget to its parent one event at a time).
void Settle() {
    constexpr int kPasses = 10;
    for (int pass = 0; pass < kPasses; ++pass) QApplication::processEvents();
}

// A keystroke repaints the figures, the curves and the box typed in, not the whole window: the
// labels of the editor are left as they were, also when the run time and the row count change,
// and the scroll bars repaint alone, not the table's frame under them.
TEST_F(MethodWindowTest, AKeystrokeRepaintsWhatItChangedOnly) {
    CMethodWindow* window = OpenFromCalculator();
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(ExposedAndInView(window, window->Table()));
    const QList<QLabel*> labels = window->Column()->findChildren<QLabel*>();
    ASSERT_GT(labels.size(), 5);
    const struct {
        int box;
        Qt::Key selectFrom;
        Qt::Key selectOne;
        Qt::Key type;
    } cases[] = {{0, Qt::Key_Home, Qt::Key_Right, Qt::Key_2},  // length 30.00 to 20.00 m
                 {6, Qt::Key_End, Qt::Key_Left, Qt::Key_1}};   // initial hold 2.00 to 2.01 min
    for (const auto& test : cases) {
        QDoubleSpinBox* number = Spin(window->Column(), test.box);
        SCOPED_TRACE(number->text().toStdString());
        number->setFocus();
        QTest::keyClick(number, test.selectFrom);
        QTest::keyClick(number, test.selectOne, Qt::ShiftModifier);
        Settle();
        const QString before = Cell(window->Table(), 5, 0) + Cell(window->Table(), 5, 2);
        const PaintRecorder painted;
        QTest::keyClick(number, test.type);
        Settle();
        EXPECT_NE(Cell(window->Table(), 5, 0) + Cell(window->Table(), 5, 2), before);
        EXPECT_TRUE(painted.Painted(window->Plot()));
        EXPECT_TRUE(painted.Painted(window->Table()->viewport()));
        EXPECT_FALSE(painted.Painted(window->Table()));
        for (const QLabel* label : labels) {
            EXPECT_FALSE(painted.Painted(label)) << label->text().toStdString();
        }
    }
}

// A number typed in a ramp cell shows as the window's own ramps do; text that is no number, or a
// number that one decimal would show as another or as hundreds of digits, stays as typed.
TEST_F(MethodWindowTest, ATypedRampCellShowsLikeTheOthers) {
    const struct {
        const char* typed;
        const char* shown;
    } cases[] = {
        {"200", "200.0"}, {" 7 ", "7.0"},     {"+5", "5.0"},    {"2.50", "2.5"}, {"12.25", "12.25"},
        {"1e1", "10.0"},  {"1e300", "1e300"}, {"12,5", "12,5"}, {"abc", "abc"},
    };
    CMethodWindow* window = OpenFromCalculator();
    ASSERT_NE(window, nullptr);
    QApplication::setActiveWindow(window);
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    QTableWidget* ramps = window->Ramps();
    ASSERT_EQ(Cell(ramps, 0, 0), "10.0");
    for (const auto& test : cases) {
        SCOPED_TRACE(test.typed);
        ramps->setFocus();
        ramps->setCurrentCell(0, 2);
        QTest::keyClick(ramps, Qt::Key_F2);
        QWidget* editor = QApplication::focusWidget();
        ASSERT_NE(editor, ramps);
        QTest::keyClick(editor, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(editor, test.typed);
        QTest::keyClick(editor, Qt::Key_Return);
        QApplication::processEvents();  // the editor commits in a queued call
        EXPECT_EQ(Cell(ramps, 0, 2), test.shown);
        EXPECT_EQ(Cell(ramps, 0, 0), "10.0");
    }
}

// Copying the figure table gives a spreadsheet its titles and the rows: all of them after
// Ctrl+A, only the selected ones otherwise.
TEST_F(MethodWindowTest, CopyingTheTableGivesTitlesAndRowsAsTabSeparatedText) {
    CMethodWindow* window = OpenFromCalculator();
    ASSERT_NE(window, nullptr);
    QApplication::setActiveWindow(window);
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    QTableView* table = window->Table();
    const QAbstractItemModel* model = table->model();
    const auto line = [model](int row) {
        QStringList cells;
        for (int column = 0; column < model->columnCount(); ++column) {
            cells << (row < 0
                          ? model->headerData(column, Qt::Horizontal).toString().replace('\n', ", ")
                          : model->index(row, column).data().toString());
        }
        return cells.join('\t');
    };
    const auto copied = [table] {
        QTest::keyClick(table, Qt::Key_C, Qt::ControlModifier);
        return QGuiApplication::clipboard()->text().split('\n', Qt::SkipEmptyParts);
    };
    table->setFocus();
    QTest::keyClick(table, Qt::Key_A, Qt::ControlModifier);
    const QStringList all = copied();
    ASSERT_EQ(all.size(), model->rowCount() + 1);
    EXPECT_EQ(all.front(), line(-1));
    EXPECT_TRUE(all.front().contains(QStringLiteral("Время, мин")));
    EXPECT_EQ(all[1], line(0));
    EXPECT_EQ(all.back(), line(model->rowCount() - 1));
    EXPECT_EQ(all[1].count('\t'), model->columnCount() - 1);

    const QRect second = table->visualRect(model->index(2, 3));
    const QRect fourth = table->visualRect(model->index(4, 1));
    QTest::mouseClick(table->viewport(), Qt::LeftButton, Qt::NoModifier, fourth.center());
    QTest::mouseClick(table->viewport(), Qt::LeftButton, Qt::ControlModifier, second.center());
    EXPECT_EQ(copied(), QStringList({line(-1), line(2), line(4)}));
}

TEST_F(MethodWindowTest, TheEnglishModuleTranslatesTheWindow) {
    const ResourceDocument english = EnglishModule();
    Open(english);
    QMenu* menu = dialog->WindowMenu();
    ASSERT_NE(menu, nullptr);
    menu->actions().back()->trigger();
    auto* window = dialog->MethodWindow();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->windowTitle(), "Oven program and method translation");
    EXPECT_EQ(window->Plot()->Data().curves[1].name, "Constant flow");
}

// The figures at the marker's time, the same on either axis.
TEST_F(MethodWindowTest, TheMarkerShowsItsFiguresOnEitherAxis) {
    CMethodWindow* window = OpenFromCalculator();
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
    auto* marker = window->findChild<QDoubleSpinBox*>(QString::number(method_ids::kMarkerBox));
    auto* xAxis = window->findChild<QComboBox*>(QString::number(method_ids::kXAxisCombo));
    marker->setValue(12);
    QPlainTextEdit* values = window->MarkerValues();
    const QString shown = values->toPlainText();
    EXPECT_TRUE(shown.contains(QStringLiteral("12.00"))) << shown.toStdString();
    EXPECT_TRUE(shown.contains(QStringLiteral("150.0"))) << shown.toStdString();
    EXPECT_TRUE(shown.contains(Cell(window->Table(), 12, 2))) << shown.toStdString();
    EXPECT_TRUE(shown.contains(Cell(window->Table(), 12, 7))) << shown.toStdString();
    // All of it in view as the window opens: no line cut, none scrolled away.
    EXPECT_TRUE(values->isVisible());
    EXPECT_EQ(values->verticalScrollBar()->maximum(), 0);
    EXPECT_EQ(values->document()->lineCount(), 3);

    xAxis->setCurrentIndex(1);
    EXPECT_EQ(values->toPlainText(), shown);
    EXPECT_DOUBLE_EQ(*window->Plot()->Data().markerX, 150);
}

TEST_F(MethodWindowTest, TakesTheCalculatorsColumnAsItIsNow) {
    CMethodWindow* window = OpenFromCalculator();
    ASSERT_NE(window, nullptr);
    Retype(1054, "15");
    Retype(1018, "80");
    EXPECT_DOUBLE_EQ(Spin(window->Column(), 0)->value(), 30);
    auto* take =
        window->findChild<QPushButton*>(QString::number(method_ids::kTakeCalculatorButton));
    QTest::mouseClick(take, Qt::LeftButton);
    EXPECT_DOUBLE_EQ(Spin(window->Column(), 0)->value(), 15);
    auto* inlet =
        window->findChild<QDoubleSpinBox*>(QString::number(method_ids::kInletPressureBox));
    EXPECT_DOUBLE_EQ(inlet->value(), 80);

    QApplication::setActiveWindow(window);
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    take->setFocus();
    ASSERT_TRUE(
        window->findChild<QPushButton*>(QString::number(method_ids::kUndoButton))->isEnabled());
    QTest::keyClick(take, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_DOUBLE_EQ(Spin(window->Column(), 0)->value(), 30);
    EXPECT_DOUBLE_EQ(inlet->value(), 100);
}

}  // namespace
}  // namespace ostrel
