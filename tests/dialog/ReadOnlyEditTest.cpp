// The read-only results as a dialog shows them: on the face colour, refusing typing audibly.
#include <QClipboard>
#include <QGuiApplication>
#include <QLineEdit>
#include <QSignalSpy>

#include "CalculatorWindow.h"
#include "widgets/DialogEdit.h"

namespace ostrel {
namespace {

using ReadOnlyEditTest = CalculatorWindow;

// The colour inside the edit's frame, right of any text.
QColor Background(QWidget* edit) {
    // grab() paints the widget into a pixmap, so this reads the colour really drawn and not a
    // palette entry.
    return edit->grab().toImage().pixelColor(edit->width() - 4, edit->height() / 2);
}

TEST_F(ReadOnlyEditTest, ReadOnlyResultsSitOnTheDialogFaceColour) {
    const QColor face = dialog->palette().color(QPalette::Window);
    const QColor input = dialog->palette().color(QPalette::Base);
    // If both colours were equal, the comparisons below could not tell a read-only edit from an
    // ordinary one.
    ASSERT_NE(face, input) << "the theme must tell the two apart";
    for (int id : {1030, 1052}) EXPECT_EQ(Background(Control(id)), face) << id;
    for (int id : {1032, 1029}) EXPECT_EQ(Background(Control(id)), input) << id;
}

struct RefusedKey {
    const char* name;
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
};

TEST_F(ReadOnlyEditTest, TypingIntoAResultIsRefusedWithABeepAndChangesNothing) {
    // Gives the paste key something to insert; with an empty clipboard, unchanged text would prove
    // nothing.
    QGuiApplication::clipboard()->setText("7");
    const RefusedKey keys[] = {
        {"digit", Qt::Key_5, Qt::NoModifier},
        {"letter", Qt::Key_A, Qt::NoModifier},
        {"backspace", Qt::Key_Backspace, Qt::NoModifier},
        {"delete", Qt::Key_Delete, Qt::NoModifier},
        {"paste", Qt::Key_V, Qt::ControlModifier},
        {"cut", Qt::Key_X, Qt::ControlModifier},
    };
    for (int id : {1030, 1052}) {
        auto* edit = Control<DialogEdit>(id);
        const QString before = edit->text();
        QSignalSpy refusals(edit, &DialogEdit::typingRefused);
        edit->setFocus();
        for (const RefusedKey& key : keys) {
            // End drops any selection and puts the cursor after the last character, so backspace
            // has something it could delete. It must not count as a refusal itself.
            QTest::keyClick(edit, Qt::Key_End);
            QTest::keyClick(edit, key.key, key.modifiers);
            EXPECT_EQ(edit->text(), before) << id << " " << key.name;
        }
        // Demands exactly one signal per key: six keys, six refusals. The spy is new for each
        // edit, so counts do not add up across them.
        EXPECT_EQ(refusals.count(), std::size(keys)) << id;
    }
}

// Selecting, copying and moving the cursor leave the text alone, so none may emit typingRefused.
// The last part types into an ordinary edit as the counterpart, showing that a key click does
// change text where editing is allowed.
TEST_F(ReadOnlyEditTest, AResultCanStillBeSelectedAndCopied) {
    auto* edit = Control<DialogEdit>(1030);
    QSignalSpy refusals(edit, &DialogEdit::typingRefused);
    edit->setFocus();
    QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(edit, Qt::Key_C, Qt::ControlModifier);
    QTest::keyClick(edit, Qt::Key_Left);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), edit->text());
    EXPECT_EQ(refusals.count(), 0);
    auto* typed = Control<DialogEdit>(1032);
    const QString before = typed->text();
    typed->setFocus();
    QTest::keyClick(typed, Qt::Key_5);
    EXPECT_NE(typed->text(), before) << "an ordinary edit still takes typing";
}

}  // namespace
}  // namespace ostrel
