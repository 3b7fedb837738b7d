// Saves the system refuses, through the real oven program window as a user makes them: the file
// chooser answered, the warning read. The old file stays whole and the warning says why; a pipe
// is refused without the window freezing; a last method that no longer opens is said once.
#include <QAbstractButton>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTimer>
#include <fstream>
#include <iterator>

#include "CalculatorWindow.h"
#include "ids/MethodWindowIds.h"
#include "method_window/CMethodWindow.h"
#include "tests/support/FileFaults.h"
#include "tests/support/RecordingMethodMemory.h"

namespace ostrel {
namespace {

using testing::RecordingMethodMemory;

using namespace method_ids;

// The texts one a line, as gtest prints them readably.
std::string Lines(const QStringList& texts) {
    return texts.join('\n').toStdString();
}

std::string Contents(const QString& path) {
    std::ifstream in(path.toStdString(), std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class MethodWindowSaveFailureTest : public CalculatorWindow {
protected:
    CMethodWindow* OpenWindow() {
        QTest::keyClick(dialog.get(), Qt::Key_M, Qt::ControlModifier);
        return dialog->MethodWindow();
    }

    // Runs action and answers what comes up: the file chooser with path (and yes to replacing
    // the file), then the texts of the message boxes, closed.
    static QStringList Answering(const QString& path, const std::function<void()>& action) {
        QStringList messages;
        QTimer answerer;
        QObject::connect(&answerer, &QTimer::timeout, [&] {
            QWidget* modal = QApplication::activeModalWidget();
            if (auto* chooser = qobject_cast<QFileDialog*>(modal)) {
                // Typed, as selectFile of a file that exists waits for the folder's listing.
                if (auto* name = chooser->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))) {
                    name->setText(path);
                } else {
                    chooser->selectFile(path);
                }
                // Queued: its question whether to replace the file comes in a modal loop of
                // its own, which this timer then answers.
                QMetaObject::invokeMethod(
                    chooser, [chooser] { static_cast<QDialog*>(chooser)->accept(); },
                    Qt::QueuedConnection);
            } else if (auto* box = qobject_cast<QMessageBox*>(modal)) {
                if (QAbstractButton* replace = box->button(QMessageBox::Yes)) {
                    replace->click();  // the chooser's "replace the file?"
                    return;
                }
                messages << box->text();
                box->close();
            }
        });
        answerer.start(10);
        action();
        return messages;
    }
    static QStringList SaveThrough(CMethodWindow* window, int button, const QString& path) {
        return Answering(
            path, [&] { window->findChild<QAbstractButton*>(QString::number(button))->click(); });
    }
};

// Writes beyond 16 bytes fail as on a full disk (the process's file size limit, lifted after).
TEST_F(MethodWindowSaveFailureTest, OnAFullDiskTheOldFileStaysWholeAndTheWarningSaysWhy) {
    CMethodWindow* window = OpenWindow();
    ASSERT_NE(window, nullptr);
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    for (const auto& [button, name] :
         {std::pair{kSaveMethodButton, "m.ostrel-method"}, std::pair{kSaveCsvButton, "t.csv"},
          std::pair{kSavePngButton, "p.png"}, std::pair{kSaveSvgButton, "p.svg"}}) {
        const QString path = folder.filePath(QString::fromUtf8(name));
        std::ofstream(path.toStdString(), std::ios::binary) << "old";
        const rlimit before = testing::LimitFileSize(16);
        const QStringList messages = SaveThrough(window, button, path);
        testing::RestoreFileSizeLimit(before);
        EXPECT_EQ(Lines(messages),
                  Lines(QStringList{QStringLiteral("Не удалось сохранить файл %1: диск "
                                                   "заполнен. Прежний файл не изменён")
                                        .arg(path)}))
            << name;
        EXPECT_EQ(Contents(path), "old") << name;
    }
    EXPECT_EQ(QDir(folder.path())
                  .entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot)
                  .size(),
              4);
}

// Saving to a named pipe used to wait in open for good; now the window says it is no regular
// file. An alarm ends the test run, rather than hanging it, if the save blocks.
TEST_F(MethodWindowSaveFailureTest, ASaveToAPipeIsRefusedWithoutFreezing) {
    CMethodWindow* window = OpenWindow();
    ASSERT_NE(window, nullptr);
    QTemporaryDir folder;
    const QString pipe = folder.filePath(QStringLiteral("pipe.csv"));
    ASSERT_EQ(mkfifo(pipe.toLocal8Bit().constData(), 0600), 0);
    alarm(20);
    const QStringList messages = SaveThrough(window, kSaveCsvButton, pipe);
    alarm(0);
    EXPECT_EQ(Lines(messages),
              Lines(QStringList{QStringLiteral("Не удалось сохранить файл %1: это папка, канал или "
                                               "устройство, а не обычный файл")
                                    .arg(pipe)}));
}

// The last method, now a folder, is not opened: the window says so once, with the reason, and
// the path stays remembered.
TEST_F(MethodWindowSaveFailureTest, ALastMethodThatNoLongerOpensIsSaidOnceAndKept) {
    QTemporaryDir folder;
    RecordingMethodMemory memory;
    memory.path = folder.path().toStdString();
    dialog = std::make_unique<COstrelDlg>(BuiltInDocument(), BuiltInDocument().Version(), chooser,
                                          &memory);
    dialog->show();
    CMethodWindow* window = nullptr;
    const QStringList messages = Answering(QString(), [&] { window = dialog->OpenMethodWindow(); });
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(
        Lines(messages),
        Lines(QStringList{QStringLiteral("Не удалось открыть последний метод, поэтому окно "
                                         "начинает со значений калькулятора. Не удалось прочитать "
                                         "файл %1: это папка, канал или устройство, а не обычный "
                                         "файл")
                              .arg(folder.path())}));
    EXPECT_EQ(memory.path, folder.path().toStdString());
}

}  // namespace
}  // namespace ostrel
