// No two controls that one Alt reaches share a letter: within each page of the oven program
// window with what stays in view over the pages (the tabs), in both languages. Every control
// counts, shown or not, enabled or not: a later state brings it back. (The calculator's template
// gives its controls no letters.)
#include <QAbstractButton>
#include <QFile>
#include <QKeySequence>
#include <QLabel>
#include <QMap>
#include <QTabBar>
#include <QTabWidget>

#include "CalculatorWindow.h"
#include "method_window/CMethodWindow.h"

namespace ostrel {
namespace {

// The texts under root that carry an access key, by their letter in upper case.
void CollectKeys(const QWidget* root, QMultiMap<QString, QString>& keys) {
    QStringList texts;
    for (const QAbstractButton* button : root->findChildren<QAbstractButton*>()) {
        texts << button->text();
    }
    for (const QLabel* label : root->findChildren<QLabel*>()) texts << label->text();
    for (const QString& text : texts) {
        const QKeySequence key = QKeySequence::mnemonic(text);
        if (key.isEmpty()) continue;
        keys.insert(QKeySequence(key[0].key()).toString().toUpper(), text);
    }
}

// Each letter that more than one text takes, with the texts.
QStringList Clashes(const QMultiMap<QString, QString>& keys) {
    QStringList clashes;
    for (const QString& letter : keys.uniqueKeys()) {
        if (keys.count(letter) > 1) clashes << letter + ": " + keys.values(letter).join(" | ");
    }
    return clashes;
}

class AccessKeysTest : public CalculatorWindow, public ::testing::WithParamInterface<bool> {
protected:
    void SetUp() override { Open(GetParam() ? BuiltInDocument() : EnglishModule()); }
};

TEST_P(AccessKeysTest, NoLetterRepeatsWithinAPageOfTheOvenProgramWindow) {
    CMethodWindow* window = dialog->OpenMethodWindow();
    ASSERT_NE(window, nullptr);
    auto* tabs = window->findChild<QTabWidget*>();
    ASSERT_NE(tabs, nullptr);
    ASSERT_EQ(tabs->count(), 2);
    for (int page = 0; page < tabs->count(); ++page) {
        SCOPED_TRACE(tabs->tabText(page).toStdString());
        QMultiMap<QString, QString> keys;
        CollectKeys(tabs->widget(page), keys);
        for (int tab = 0; tab < tabs->count(); ++tab) {
            const QKeySequence key = QKeySequence::mnemonic(tabs->tabText(tab));
            if (!key.isEmpty()) {
                keys.insert(QKeySequence(key[0].key()).toString().toUpper(), tabs->tabText(tab));
            }
        }
        EXPECT_GE(keys.size(), 10);
        const QStringList clashes = Clashes(keys);
        EXPECT_TRUE(clashes.isEmpty()) << clashes.join("; ").toStdString();
    }
}

// Built-in Russian, then the English module.
INSTANTIATE_TEST_SUITE_P(BothLanguages, AccessKeysTest, ::testing::Values(true, false),
                         [](const ::testing::TestParamInfo<bool>& info) {
                             return info.param ? "Russian" : "English";
                         });

}  // namespace
}  // namespace ostrel
