/*
 * Starts the application object in a temporary folder, with a recorder standing in for the main
 * dialog's runner. A test first writes the module files and profile entries it needs, then builds
 * the application and calls InitInstance. The recorder notes the state it finds when called, and
 * the test compares the notes afterwards. InitInstance is expected to return false on success and
 * failure alike, so the notes and the exit code tell the outcome.
 */
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QLocale>
#include <QMessageBox>
#include <clocale>
#include <cstring>

#include "LanguageFolder.h"
#include "app/COstrelApp.h"
#include "resources/BuiltInDocument.h"

namespace ostrel {
namespace {

// What the main dialog's runner found when it was called.
struct DialogRun {
    QString registryKey;
    std::uint16_t currentLanguage = 0;
    QString caption;
    QString numericLocale;
    QString yesButton;  // of a message box made then
};

// The box is never shown: its button already has its text, in the language Qt uses at that moment,
// so each call makes a new box.
QString YesButtonText() {
    QMessageBox box;
    box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
    return box.button(QMessageBox::Yes)->text();
}

class COstrelAppTest : public LanguageFolder {
protected:
    std::unique_ptr<COstrelApp> MakeApp() {
        return std::make_unique<COstrelApp>(
            [this](COstrelApp& app) {
                // Copied at once: a later setlocale call may overwrite the string returned here,
                // and Qt's texts change back when the application goes. With a null pointer
                // setlocale only asks. Dialog(102) is read unchecked, so this recorder suits only
                // starts that have the main template.
                runs.push_back({app.GetProfile().RegistryKey(), app.Languages().CurrentLanguage(),
                                app.Languages().CurrentResources().Dialog(102)->caption,
                                QString::fromLatin1(std::setlocale(LC_NUMERIC, nullptr)),
                                YesButtonText()});
            },
            ExecutablePath(), BuiltInDocument());
    }

    std::vector<DialogRun> runs;
};

TEST_F(COstrelAppTest, ListsLanguagesAtConstructionAndReadsNoProfileUntilStarted) {
    WriteEnglishModule();
    SetProfileValue("LanguageId", 1033);
    auto app = MakeApp();
    // The built-in language comes first. The profile already asks for 1033, yet the current
    // language is still 0: none is chosen before InitInstance.
    EXPECT_EQ(app->Languages().Languages(), (std::vector<std::uint16_t>{1049, 1033}));
    EXPECT_EQ(app->Languages().CurrentLanguage(), 0);
    EXPECT_EQ(app->GetProfile().RegistryKey(), QString());
    EXPECT_EQ(app->GetProfile().ApplicationName(), "ostrel");
    EXPECT_TRUE(runs.empty());
}

TEST_F(COstrelAppTest, StartsWithProfileKeyThenLanguageThenTheDialog) {
    WriteEnglishModule();
    SetProfileValue("LanguageId", 1033);
    // The test program's main has set this category to C. Taking the environment's instead lets
    // the check below show, where that has another numeric locale, that C is put back.
    std::setlocale(LC_NUMERIC, "");
    auto app = MakeApp();
    EXPECT_FALSE(app->InitInstance());
    ASSERT_EQ(runs.size(), 1u);
    EXPECT_EQ(runs[0].registryKey,
              QStringLiteral("Локальные приложения, созданные с помощью мастера приложений"));
    EXPECT_EQ(runs[0].currentLanguage, 1033);
    EXPECT_EQ(runs[0].caption, "Pressure and Flow Calculator");
    EXPECT_EQ(runs[0].numericLocale, "C");
    EXPECT_TRUE(app->Languages().HasLoadedModule());
}

TEST_F(COstrelAppTest, WithNothingBesideItRunsTheBuiltInDialog) {
    auto app = MakeApp();
    EXPECT_FALSE(app->InitInstance());
    ASSERT_EQ(runs.size(), 1u);
    EXPECT_EQ(runs[0].currentLanguage, 1049);
    EXPECT_EQ(runs[0].caption, QStringLiteral("Калькулятор давления и потока"));
}

// Such a module would show no window at every start: it is refused like a missing one.
TEST_F(COstrelAppTest, ModuleWithoutTheMainTemplateGivesWayToTheBuiltInDialog) {
    WriteModule("ENU", R"({"version": {"product": "1.1.0.1", "language": 1033},
                           "dialogs": {"100": {"caption": "About"}}})");
    SetProfileValue("LanguageId", 1033);
    auto app = MakeApp();
    EXPECT_FALSE(app->InitInstance());
    ASSERT_EQ(runs.size(), 1u);
    EXPECT_EQ(runs[0].currentLanguage, 1049);
    EXPECT_EQ(runs[0].caption, QStringLiteral("Калькулятор давления и потока"));
    EXPECT_EQ(app->ExitCode(), 0);
}

TEST_F(COstrelAppTest, BuiltInResourcesWithoutTheMainTemplateEndWithAFailure) {
    COstrelApp app([this](COstrelApp&) { runs.push_back({}); }, ExecutablePath(),
                   *ResourceDocument::Parse(R"({"version": {"language": 1049}})"));
    EXPECT_FALSE(app.InitInstance());
    EXPECT_TRUE(runs.empty());
    EXPECT_EQ(app.ExitCode(), 1);
}

// Qt's own texts, as of its message boxes' buttons and its file dialogs, follow the interface.
TEST_F(COstrelAppTest, QtsOwnTextsAreInTheInterfacesLanguage) {
    WriteEnglishModule();
    for (const auto& [language, yes] : {std::pair{1049, "&Да"}, std::pair{1033, "&Yes"}}) {
        SetProfileValue("LanguageId", language);
        auto app = MakeApp();
        app->InitInstance();
        // The notes of both rounds pile up in runs, hence back(), which needs at least one entry.
        ASSERT_FALSE(runs.empty());
        EXPECT_EQ(runs.back().currentLanguage, language);
        EXPECT_EQ(runs.back().yesButton, QString::fromUtf8(yes)) << language;
    }
    // Gone with the application's language.
    EXPECT_EQ(YesButtonText(), "&Yes");
}

}  // namespace
}  // namespace ostrel
