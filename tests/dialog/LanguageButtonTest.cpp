// The language button with the application's real language manager, profile and English
// module, then the next start.
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>

#include "CalculatorWindow.h"
#include "app/COstrelApp.h"
#include "app/Profile.h"
#include "app/ResourceLanguage.h"

namespace ostrel {
namespace {

// A folder standing for the executable's, with the English module beside it.
class LanguageButtonTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(folder.isValid());
        ASSERT_TRUE(QFile::copy(QStringLiteral(OSTREL_ENGLISH_DOCUMENT),
                                folder.filePath(QStringLiteral("ostrelENU.dll"))));
    }

    // What the application does at start: the profile key, the start language, the window.
    void Start() {
        dialog.reset();
        languages.reset();
        profile = std::make_unique<Profile>(QStringLiteral("ostrel"));
        profile->SetRegistryKey(COstrelApp::kProfileKey);
        languages = std::make_unique<ResourceLanguage>(
            *profile, folder.filePath(QStringLiteral("ostrel")), BuiltInDocument());
        languages->SelectStartLanguage();
        dialog = std::make_unique<COstrelDlg>(languages->CurrentResources(),
                                              languages->ExecutableVersion(), *languages);
        dialog->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(dialog.get()));
    }

    QPushButton* LanguageButton() const { return dialog->findChild<QPushButton*>("1001"); }

    // Clicks the button and returns the text of the message it shows.
    QString ClickLanguageButton() {
        QString message;
        QTimer::singleShot(0, [&message] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                message = box->text();
                box->accept();
            }
        });
        QTest::mouseClick(LanguageButton(), Qt::LeftButton);
        return message;
    }

    QTemporaryDir folder;
    std::unique_ptr<Profile> profile;
    std::unique_ptr<ResourceLanguage> languages;
    std::unique_ptr<COstrelDlg> dialog;
};

TEST_F(LanguageButtonTest, RussianButtonChoosesEnglishForTheNextStart) {
    Start();
    EXPECT_EQ(LanguageButton()->text(), "RUS");
    EXPECT_EQ(ClickLanguageButton(), "Для смены языка перезагрузите программу");
    EXPECT_EQ(profile->ReadInt(QStringLiteral("LanguageId"), 0), 1033);
    EXPECT_EQ(LanguageButton()->text(), "RUS") << "the window keeps its language";
    EXPECT_EQ(dialog->findChild<QComboBox*>("1025")->currentText(), "Гелий");

    Start();
    EXPECT_EQ(LanguageButton()->text(), "ENG");
    EXPECT_EQ(dialog->findChild<QComboBox*>("1025")->currentText(), "Helium");
    EXPECT_TRUE(dialog->windowTitle().endsWith("  1.1.0.1"));
    EXPECT_EQ(dialog->findChild<QLineEdit*>("1030")->text(), "0.759");
    EXPECT_NE(dialog->WindowMenu(), nullptr) << "the English module names an About item";
    const QString restart = languages->CurrentResources().String(118);
    EXPECT_FALSE(restart.isEmpty());
    EXPECT_EQ(ClickLanguageButton(), restart);
    EXPECT_EQ(profile->ReadInt(QStringLiteral("LanguageId"), 0), 1049);

    Start();
    EXPECT_EQ(LanguageButton()->text(), "RUS");
}

}  // namespace
}  // namespace ostrel
