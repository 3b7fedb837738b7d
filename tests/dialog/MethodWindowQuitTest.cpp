// Ending the program while the oven program window holds unsaved edits: every way of closing the
// calculator asks first, and only when there are edits; Cancel keeps the run, Save quits only
// once the method is saved.
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QSignalSpy>
#include <QTableWidget>
#include <QTemporaryDir>
#include <fstream>
#include <iterator>

#include "CalculatorWindow.h"
#include "method_window/CMethodWindow.h"

namespace ostrel {
namespace {

constexpr const char* kQuitQuestion =
    "В методе есть несохранённые изменения. Сохранить их перед выходом из Ostrel?";

// The answers a user gives to what the next action asks: the question's button of the text
// button, then the save chooser, if one follows, the path (cancelled when empty).
class Answers {
public:
    Answers(QString button, QString path = {}) : button(std::move(button)), path(std::move(path)) {
        QTimer::singleShot(0, &timers, [this] { AnswerQuestion(); });
    }
    // Waits while a chooser may still come; timers pending after that go with the answers.
    ~Answers() {
        while (chooserTries > 0 && chooserTries < kChooserTries) QApplication::processEvents();
        QApplication::processEvents();
    }

    QString question;     // empty when none was asked
    QString offeredName;  // the chooser's name; empty when none opened

private:
    void AnswerQuestion() {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box) return;
        question = box->text();
        for (QAbstractButton* shown : box->buttons()) {
            if (shown->text() != button) continue;
            QTimer::singleShot(0, &timers, [this] { AnswerChooser(); });
            shown->click();
            return;
        }
        box->reject();
    }

    void AnswerChooser() {
        auto* chooser = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        // The question's own loop may run this before the chooser opens.
        if (!chooser) {
            if (++chooserTries < kChooserTries) {
                QTimer::singleShot(5, &timers, [this] { AnswerChooser(); });
            }
            return;
        }
        chooserTries = kChooserTries;
        auto* name = chooser->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        offeredName = name ? name->text() : QString();
        if (path.isEmpty()) {
            chooser->reject();
            return;
        }
        if (name) name->setText(path);
        static_cast<QDialog*>(chooser)->accept();
    }

    static constexpr int kChooserTries = 40;

    const QString button;
    const QString path;
    int chooserTries = 0;
    // The timers' context, gone first: a timer still pending when the answers go never runs.
    QObject timers;
};

class MethodWindowQuitTest : public CalculatorWindow {
protected:
    // The oven program window on a 30 m helium column at 50 C, its first ramp's final
    // temperature typed over.
    CMethodWindow* OpenAndEdit() {
        Retype(1054, "30");
        Retype(1055, "0.25");
        Retype(1050, "0.25");
        Retype(1016, "50");
        Retype(1018, "100");
        QTest::keyClick(dialog.get(), Qt::Key_M, Qt::ControlModifier);
        CMethodWindow* window = dialog->MethodWindow();
        if (!window) return nullptr;
        window->Ramps()->item(0, 1)->setText("290");
        return window;
    }

    static std::string Contents(const QString& path) {
        std::ifstream file(path.toStdString());
        return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    }
};

// Each way the calculator closes: the window's close (its close box, Alt+F4), the window menu's
// Close command, and the application's closing of all its windows.
const std::vector<std::pair<const char*, std::function<void(COstrelDlg&)>>> kClosings = {
    {"close box", [](COstrelDlg& dialog) { dialog.close(); }},
    {"window menu", [](COstrelDlg& dialog) { dialog.OnSysCommand(COstrelDlg::kCloseCommand); }},
    {"all windows", [](COstrelDlg&) { QApplication::closeAllWindows(); }},
};

TEST_F(MethodWindowQuitTest, EveryCloseAsksAboutEditsAndCancelKeepsTheRun) {
    for (const auto& [way, close] : kClosings) {
        SCOPED_TRACE(way);
        Open(BuiltInDocument());
        CMethodWindow* window = OpenAndEdit();
        ASSERT_NE(window, nullptr);
        window->showMinimized();
        window->hide();  // closed alone, it keeps its edits
        QSignalSpy finished(dialog.get(), &QDialog::finished);
        {
            const Answers cancel("Отмена");
            close(*dialog);
            EXPECT_EQ(cancel.question, kQuitQuestion);
        }
        EXPECT_TRUE(finished.isEmpty());
        EXPECT_TRUE(dialog->isVisible());
        EXPECT_TRUE(window->isVisible());  // shown again, with what it asks about
        EXPECT_FALSE(window->isMinimized());
        EXPECT_EQ(window->Ramps()->item(0, 1)->text(), "290.0");
        {
            const Answers discard("&Не сохранять");
            close(*dialog);
            EXPECT_EQ(discard.question, kQuitQuestion);
        }
        EXPECT_EQ(finished.size(), 1);
    }
}

// The application's quit closes its windows first, so it asks as well; Cancel stops the quit.
// (A quit let through would end every later modal loop of this process: not tried here.)
TEST_F(MethodWindowQuitTest, CancelStopsTheApplicationsQuit) {
    CMethodWindow* window = OpenAndEdit();
    ASSERT_NE(window, nullptr);
    QSignalSpy finished(dialog.get(), &QDialog::finished);
    {
        const Answers cancel("Отмена");
        QEvent quit(QEvent::Quit);
        QCoreApplication::sendEvent(QCoreApplication::instance(), &quit);
        EXPECT_EQ(cancel.question, kQuitQuestion);
    }
    EXPECT_TRUE(finished.isEmpty());
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_EQ(window->Ramps()->item(0, 1)->text(), "290.0");
}

// Without edits, or with an edit typed back as it was, the calculator closes unasked.
TEST_F(MethodWindowQuitTest, NoQuestionWithoutEdits) {
    QTest::keyClick(dialog.get(), Qt::Key_M, Qt::ControlModifier);
    CMethodWindow* window = dialog->MethodWindow();
    ASSERT_NE(window, nullptr);
    const QString before = window->Ramps()->item(0, 1)->text();
    window->Ramps()->item(0, 1)->setText("290");
    window->Ramps()->item(0, 1)->setText(before);
    QSignalSpy finished(dialog.get(), &QDialog::finished);
    {
        const Answers cancel("Отмена");
        dialog->close();
        EXPECT_EQ(cancel.question, "");
    }
    EXPECT_EQ(finished.size(), 1);
}

// Save goes through the chooser: cancelled, the run goes on with its edits; given a path, the
// method is written and the run ends.
TEST_F(MethodWindowQuitTest, SaveQuitsOnlyOnceTheMethodIsSaved) {
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    CMethodWindow* window = OpenAndEdit();
    ASSERT_NE(window, nullptr);
    QSignalSpy finished(dialog.get(), &QDialog::finished);
    {
        const Answers saveButNoPath("&Сохранить");
        dialog->close();
        EXPECT_EQ(saveButNoPath.question, kQuitQuestion);
        EXPECT_FALSE(saveButNoPath.offeredName.isEmpty());
    }
    EXPECT_TRUE(finished.isEmpty());
    EXPECT_TRUE(dialog->isVisible());

    const QString path = folder.filePath("kept.ostrel-method");
    {
        const Answers save("&Сохранить", path);
        dialog->close();
        EXPECT_EQ(save.question, kQuitQuestion);
    }
    EXPECT_EQ(finished.size(), 1);
    EXPECT_NE(Contents(path).find("\"finalTempC\": 290"), std::string::npos) << Contents(path);
}

}  // namespace
}  // namespace ostrel
