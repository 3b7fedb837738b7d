// A method file named at start opens in the oven program window over the shown calculator.
#include "app/StartMethod.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDoubleSpinBox>
#include <QMessageBox>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <fstream>

#include "dialog/COstrelDlg.h"
#include "dialog/LanguageChooser.h"
#include "flow/CarrierGasTable.h"
#include "flow/Units.h"
#include "ids/MethodWindowIds.h"
#include "method_model/MethodDocument.h"
#include "method_model/MethodFileMemory.h"
#include "method_window/CMethodWindow.h"
#include "resources/BuiltInDocument.h"
#include "tests/support/QtPrinters.h"
#include "tests/support/RecordingMethodMemory.h"

namespace ostrel {
namespace {

using testing::RecordingMethodMemory;

using namespace method_ids;

class FixedLanguage : public LanguageChooser {
public:
    std::uint16_t CurrentLanguage() const override { return 1049; }
    void OnLanguageButton(QWidget* /*parent*/) override {}
};

class StartMethodTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(folder.isValid());
        calculator = std::make_unique<COstrelDlg>(BuiltInDocument(), BuiltInDocument().Version(),
                                                  language, &memory);
    }

    QString Write(const QString& name, const std::string& text) const {
        const QString path = folder.filePath(name);
        std::ofstream(path.toStdString(), std::ios::binary) << text;
        return path;
    }

    // The calculator shown as the program shows it, and the event loop run until the oven
    // program window is up; the text of a message box that came meanwhile, closed.
    QString ShowCalculatorAndWait() {
        QString message;
        QTimer closer;
        QObject::connect(&closer, &QTimer::timeout, [&message] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                message = box->text();
                box->close();
            }
        });
        closer.start(10);
        calculator->show();
        // A message is shown over the window, in the same turn of the event loop.
        EXPECT_TRUE(QTest::qWaitFor([this] { return Window() && Window()->isVisible(); }, 5000));
        return message;
    }

    CMethodWindow* Window() const { return calculator->MethodWindow(); }

    double Box(int id) const {
        const auto* box = Window()->findChild<QDoubleSpinBox*>(QString::number(id));
        return box ? box->value() : -1;
    }

    QTemporaryDir folder;
    FixedLanguage language;
    RecordingMethodMemory memory;
    std::unique_ptr<COstrelDlg> calculator;
};

TEST_F(StartMethodTest, TheFilesMethodOpensOverTheCalculatorAndIsKept) {
    MethodDocument method;
    method.setup = {CarrierGasTable::Entry(1), 15, 0.18, 0.18, kStandardAtmosphereDyn, 250};
    method.control = {ControlMode::ConstantPressure, 120 * 10000.0};
    method.program = {35, 0.5, {{25, 280, 3}}};
    method.tableStepMin = 0.5;
    const QString path =
        Write(QStringLiteral("split 1:10.ostrel-method"), WriteMethodDocument(method));

    OpenMethodOnceShown(*calculator, path);
    EXPECT_EQ(Window(), nullptr);  // not before the calculator is shown
    EXPECT_EQ(ShowCalculatorAndWait(), QString());
    ASSERT_NE(Window(), nullptr);
    EXPECT_TRUE(Window()->isVisible());
    EXPECT_EQ(Box(kProgramColumn.lengthBox), 15);
    EXPECT_EQ(Box(kInletPressureBox), 120);
    EXPECT_EQ(Box(kInitialTemperatureBox), 35);
    EXPECT_EQ(Window()->Ramps()->rowCount(), 1);
    EXPECT_EQ(memory.path, path.toStdString());
}

// Each refusal is the Open button's, in a message over the window; the window keeps what it had.
TEST_F(StartMethodTest, AFileThatIsNoMethodIsRefusedWithTheReason) {
    struct Case {
        const char* name;
        QString path;
        QString message;
    };
    const QString missing = folder.filePath(QStringLiteral("gone.ostrel-method"));
    const QString damaged = Write(QStringLiteral("cut.ostrel-method"), R"({"format": "ostrel-m)");
    const QString other = Write(QStringLiteral("column.json"), R"({"lengthM": 30})");
    const Case cases[] = {
        {"missing", missing, QStringLiteral("Не удалось прочитать файл ") + missing},
        {"damaged", damaged, QStringLiteral("Файл %1 повреждён").arg(damaged)},
        {"other", other, QStringLiteral("Файл %1 не является методом Ostrel").arg(other)},
        {"folder", folder.path(), QStringLiteral("Не удалось прочитать файл ") + folder.path()},
    };
    for (const Case& c : cases) {
        SetUp();
        OpenMethodOnceShown(*calculator, c.path);
        const QString message = ShowCalculatorAndWait();
        EXPECT_TRUE(message.contains(c.message)) << c.name << ": " << message.toStdString();
        ASSERT_NE(Window(), nullptr) << c.name;
        EXPECT_TRUE(Window()->isVisible()) << c.name;
        EXPECT_EQ(Window()->Ramps()->rowCount(), 2) << c.name;  // the start's two ramps
        EXPECT_EQ(memory.path, "") << c.name;
    }
}

// --print-window closes the calculator before the method would open: nothing opens then.
TEST_F(StartMethodTest, ACalculatorClosedFirstOpensNothing) {
    const QString path = Write(QStringLiteral("m.ostrel-method"), "{}");
    OpenMethodOnceShown(*calculator, path);
    QTest::qWait(20);
    EXPECT_EQ(Window(), nullptr);
}

}  // namespace
}  // namespace ostrel
