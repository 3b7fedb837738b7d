// The oven program window's number fields on Qt, typed as a user types: what the user types is
// read whole or refused by name, a method opens with its values exactly, and the window takes
// what its method files hold and no more.
#include <QAbstractButton>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QTableView>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <fstream>
#include <sstream>

#include "CalculatorWindow.h"
#include "display/NumberText.h"
#include "flow/CarrierGasTable.h"
#include "flow/Units.h"
#include "ids/MethodWindowIds.h"
#include "method_model/MethodDocument.h"
#include "method_window/CMethodWindow.h"
#include "method_window/TranslationPanel.h"

namespace ostrel {
namespace {

using namespace method_ids;

const QString kComma =
    QStringLiteral("десятичная запятая не читается: разделяйте дробную часть точкой");

std::string ReadFile(const QString& path) {
    std::ifstream in(path.toStdString(), std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

class MethodWindowNumbersTest : public CalculatorWindow {
protected:
    void SetUp() override {
        CalculatorWindow::SetUp();
        ASSERT_TRUE(folder.isValid());
        window = OpenFromCalculator();
        ASSERT_NE(window, nullptr);
    }

    QDoubleSpinBox* Box(int id) const {
        auto* box = window->findChild<QDoubleSpinBox*>(QString::number(id));
        EXPECT_NE(box, nullptr) << id;
        return box;
    }
    static QString Shown(QDoubleSpinBox* box) { return box->findChild<QLineEdit*>()->text(); }

    void TypeOver(int id, const QString& keys) {
        QDoubleSpinBox* box = Box(id);
        box->setFocus();
        QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
        if (keys.isEmpty()) {
            QTest::keyClick(box, Qt::Key_Delete);
        } else {
            QTest::keyClicks(box, keys);
        }
    }

    // The save button clicked, the file chooser answered with path.
    void SaveMethodAs(const QString& path) {
        QTimer::singleShot(0, [path] {
            if (auto* chooser = qobject_cast<QFileDialog*>(QApplication::activeModalWidget())) {
                chooser->selectFile(path);
                QMetaObject::invokeMethod(chooser, "accept");
            }
        });
        window->findChild<QAbstractButton*>(QString::number(kSaveMethodButton))->click();
    }

    // The refusal as any other: its words, no figures, nothing to save.
    void ExpectRefused(const QString& status) {
        EXPECT_EQ(window->Status()->text(), status);
        EXPECT_EQ(window->Table()->model()->rowCount(), 0);
        for (const int id : {kSaveCsvButton, kSavePngButton, kSaveSvgButton, kSaveMethodButton}) {
            EXPECT_FALSE(window->findChild<QAbstractButton*>(QString::number(id))->isEnabled())
                << id;
        }
    }

    QTemporaryDir folder;
    CMethodWindow* window = nullptr;
};

struct TypedCase {
    int boxId;
    QString keys;
    QString status;
};

// Letters, a decimal comma, an emptied field or a length beyond what a method file holds: the
// field keeps what was typed, also when the focus leaves it, and nothing of the value before it
// is shown or saved.
TEST_F(MethodWindowNumbersTest, ATypedTextThatIsNoNumberIsRefusedByName) {
    const int rows = window->Table()->model()->rowCount();
    ASSERT_GT(rows, 0);
    const TypedCase cases[] = {
        {kProgramColumn.lengthBox, "abc", "Длина колонки: не число"},
        {kProgramColumn.lengthBox, "27abc", "Длина колонки: не число"},
        {kProgramColumn.diameterBox, "0,32", "Внутренний диаметр: " + kComma},
        {kInletPressureBox, "", "Давление на входе или выходной поток: не число"},
        {kProgramColumn.lengthBox, "5000", "Длина колонки: не может быть больше 1000 м"},
        {kInitialHoldBox, "2000000", "Начальная выдержка: не может быть больше 1000000 мин"},
    };
    for (const TypedCase& c : cases) {
        SCOPED_TRACE(c.keys.toStdString());
        QDoubleSpinBox* box = Box(c.boxId);
        const QString before = Shown(box);
        TypeOver(c.boxId, c.keys);
        EXPECT_EQ(Shown(box), c.keys);
        ExpectRefused(c.status);
        // Enter, the arrows and the focus leaving bring no value back behind the text.
        QTest::keyClick(box, Qt::Key_Return);
        QTest::keyClick(box, Qt::Key_Up);
        window->Ramps()->setFocus();
        EXPECT_EQ(Shown(box), c.keys);
        ExpectRefused(c.status);
        TypeOver(c.boxId, before);
        EXPECT_EQ(window->Status()->text(), "");
        EXPECT_EQ(window->Table()->model()->rowCount(), rows);
    }
}

TEST_F(MethodWindowNumbersTest, ARampBeyondWhatAFileHoldsIsRefusedByName) {
    window->Ramps()->item(0, 0)->setText("2000000");
    ExpectRefused("Скорость подъёма 1: не может быть больше 1000000 °C/мин");
    window->Ramps()->item(0, 0)->setText("7,5");
    ExpectRefused("Скорость подъёма 1: " + kComma);
}

// 29.996 m shows as 30.00 and stays 29.996 in the figures and in the file saved; a table step of
// 0.004 min gives its rows.
TEST_F(MethodWindowNumbersTest, AMethodOpensWithItsValuesExactly) {
    MethodDocument method{
        {CarrierGasTable::Entry(0), 29.996, 0.1804, 0.25, kStandardAtmosphereDyn, 250},
        {ControlMode::ConstantPressure, 123.456 * 10000.0},
        {50, 1.005, {{10, 200, 1}}},
        0.004};
    const std::string text = WriteMethodDocument(method);
    const QString path = folder.filePath("exact.ostrel-method");
    std::ofstream(path.toStdString(), std::ios::binary) << text;
    window->OpenMethodFile(path);
    EXPECT_EQ(Shown(Box(kProgramColumn.lengthBox)), "30.00");
    EXPECT_EQ(Shown(Box(kProgramColumn.diameterBox)), "0.180");
    EXPECT_EQ(Shown(Box(kInitialHoldBox)), "1.00");
    EXPECT_EQ(Shown(Box(kTableStepBox)), "0.00");
    EXPECT_GT(window->Table()->model()->rowCount(), 500);
    const QString copy = folder.filePath("saved.ostrel-method");
    SaveMethodAs(copy);
    EXPECT_EQ(ReadFile(copy), text);
}

TEST_F(MethodWindowNumbersTest, AMethodBeyondTheLimitsIsRefusedByItsField) {
    const int rows = window->Table()->model()->rowCount();
    MethodDocument method{
        {CarrierGasTable::Entry(0), 5000, 0.25, 0.25, kStandardAtmosphereDyn, 250},
        {ControlMode::ConstantPressure, 100 * 10000.0},
        {50, 1, {{10, 200, 1}}},
        1};
    const QString path = folder.filePath("long.ostrel-method");
    std::ofstream(path.toStdString(), std::ios::binary) << WriteMethodDocument(method);
    QString message;
    QTimer::singleShot(0, [&message] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            message = box->text();
            box->close();
        }
    });
    window->OpenMethodFile(path);
    EXPECT_TRUE(message.endsWith("«column.lengthM»: Длина колонки: не может быть больше 1000 м"))
        << message.toStdString();
    EXPECT_EQ(Shown(Box(kProgramColumn.lengthBox)), "30.00");
    EXPECT_EQ(window->Table()->model()->rowCount(), rows);
}

// A gain of 200,000 would ramp faster than a method file holds: refused, and Apply is off.
TEST_F(MethodWindowNumbersTest, ATranslationBeyondTheLimitsIsNotApplied) {
    TranslationPanel* translation = window->Translation();
    translation->Criterion()->setCurrentIndex(1);
    QDoubleSpinBox* gain = translation->CriterionValue();
    gain->setFocus();
    QTest::keyClick(gain, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(gain, "200000");
    EXPECT_EQ(translation->Result()->text(),
              "Новая колонка: Скорость подъёма 1: не может быть больше 1000000 °C/мин");
    EXPECT_FALSE(
        window->findChild<QAbstractButton*>(QString::number(kApplyTranslationButton))->isEnabled());
    QTest::keyClick(gain, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(gain, "1,5");
    EXPECT_EQ(translation->Result()->text(), "Ускорение G: " + kComma);
}

// Applied, a gain of 1.5 holds the 1 min hold for 1/1.5 min to the last digit, not 0.67.
TEST_F(MethodWindowNumbersTest, AnAppliedTranslationKeepsEveryDigitOfItsHolds) {
    TranslationPanel* translation = window->Translation();
    translation->Criterion()->setCurrentIndex(1);
    QDoubleSpinBox* gain = translation->CriterionValue();
    gain->setFocus();
    QTest::keyClick(gain, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(gain, "1.5");
    auto* apply = window->findChild<QAbstractButton*>(QString::number(kApplyTranslationButton));
    ASSERT_TRUE(apply->isEnabled());
    apply->click();
    EXPECT_EQ(window->Ramps()->item(0, 0)->text(), "15.00");
    EXPECT_EQ(window->Ramps()->item(0, 2)->text(), "0.6666666666666666");
    EXPECT_EQ(window->Status()->text(), "");
}

// The calculator solves the inlet pressure for a wanted flow; the window takes that pressure, not
// the one its box shows, so that its first row is the calculator's own figures.
TEST_F(MethodWindowNumbersTest, TakesTheCalculatorsSolvedInletPressureExactly) {
    Retype(1020, "1.234");
    const QString holdup = Text(1030);
    const QString velocity = Text(1022);
    QTest::mouseClick(window->findChild<QAbstractButton*>(QString::number(kTakeCalculatorButton)),
                      Qt::LeftButton);
    ASSERT_EQ(window->Status()->text(), "");
    const QAbstractItemModel* figures = window->Table()->model();
    EXPECT_EQ(figures->index(0, 2).data().toString(), "1.234");
    EXPECT_EQ(figures->index(0, 3).data().toString(), velocity);
    EXPECT_EQ(figures->index(0, 4).data().toString(), holdup);
    // Saved, the pressure is the solved one, not the 0.1 kPa the box shows.
    const QString path = folder.filePath("taken.ostrel-method");
    SaveMethodAs(path);
    const MethodReading reading = ReadMethodDocument(ReadFile(path));
    ASSERT_TRUE(std::holds_alternative<MethodDocument>(reading));
    const double inletKpa = std::get<MethodDocument>(reading).control.setPoint / 10000.0;
    EXPECT_EQ(QString::fromStdString(FormatFixed(inletKpa, 1)), Text(1018));
    EXPECT_NE(inletKpa, Text(1018).toDouble());
}

}  // namespace
}  // namespace ostrel
