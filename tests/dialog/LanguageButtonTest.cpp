// The language button with the application's real language manager, profile and English
// module, then the next start.
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLocale>
#include <QMessageBox>
#include <QPushButton>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <functional>

#include "CalculatorWindow.h"
#include "app/COstrelApp.h"
#include "app/Profile.h"
#include "app/ResourceLanguage.h"

namespace ostrel {
namespace {

// A folder standing for the executable's, with the English module beside it.
class LanguageButtonTest : public ::testing::Test {
protected:
    // All tests of the program share one settings folder, so a language recorded by an earlier
    // test would otherwise decide the first start here. A failed assertion in SetUp keeps the test
    // body from running.
    void SetUp() override {
        ClearProfile();
        ASSERT_TRUE(folder.isValid());
        ASSERT_TRUE(QFile::copy(QStringLiteral(OSTREL_ENGLISH_DOCUMENT),
                                folder.filePath(QStringLiteral("ostrelENU.dll"))));
    }

    // What the application does at start: the profile key, the start language, the window.
    void Start() {
        // Tears down in reverse order of construction: the window was given a reference to the
        // language manager, and the manager one to the profile, so each must go before what it
        // refers to. Calling Start again therefore acts as a restart, in which only what was
        // written to the settings carries over.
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
        // A failed assertion here only returns from Start; the calling test carries on with its
        // next line.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(dialog.get()));
    }

    // No choice recorded, as before the first start.
    static void ClearProfile() {
        Profile cleared(QStringLiteral("ostrel"));
        cleared.SetRegistryKey(COstrelApp::kProfileKey);
        // The settings object is a temporary, destroyed at the end of the statement, and its
        // destructor writes the cleared state out. A Profile made afterwards finds nothing
        // recorded.
        QSettings(cleared.Organization(), cleared.ApplicationName()).clear();
    }

    // Widgets are looked up by object name, which here is the control's number in decimal. The
    // result is null if no such button exists.
    QPushButton* LanguageButton() const { return dialog->findChild<QPushButton*>("1001"); }

    // Clicks the button and returns the text of the message it shows.
    QString ClickLanguageButton() {
        QString message;
        // The message box is modal, so the click does not return until the box is closed. The
        // timer is therefore queued before the click and fires inside the box's own event loop,
        // where it reads the text and accepts the box. If no message box is active at that moment,
        // the returned text stays empty.
        QTimer::singleShot(0, [&message] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                message = box->text();
                box->accept();
            }
        });
        QTest::mouseClick(LanguageButton(), Qt::LeftButton);
        return message;
    }

    // Members are destroyed from last to first, which gives the same order as in Start: window,
    // language manager, profile, and finally the folder holding the module.
    QTemporaryDir folder;
    std::unique_ptr<Profile> profile;
    std::unique_ptr<ResourceLanguage> languages;
    std::unique_ptr<COstrelDlg> dialog;
};

// Follows the recorded number through two restarts: a click in the Russian window records 1033,
// the next start shows English, a click there records 1049, and the third start is Russian again.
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
    EXPECT_TRUE(dialog->windowTitle().endsWith("  " OSTREL_PRODUCT_VERSION));
    EXPECT_EQ(dialog->findChild<QLineEdit*>("1030")->text(), "0.759");
    EXPECT_NE(dialog->WindowMenu(), nullptr) << "the English module names an About item";
    const QString restart = languages->CurrentResources().String(118);
    // ClickLanguageButton returns empty text when no message appears, so an empty string 118 would
    // make the comparison below pass without any message.
    EXPECT_FALSE(restart.isEmpty());
    EXPECT_EQ(ClickLanguageButton(), restart);
    EXPECT_EQ(profile->ReadInt(QStringLiteral("LanguageId"), 0), 1049);

    Start();
    EXPECT_EQ(LanguageButton()->text(), "RUS");
}

// Warnings and errors logged while it lives.
class LoggedProblems {
public:
    // Qt keeps one message handler for the whole process. The previous one is put back by the
    // destructor, so these objects have to be nested, not overlapped.
    LoggedProblems() { previous = qInstallMessageHandler(Record); }
    ~LoggedProblems() { qInstallMessageHandler(previous); }
    LoggedProblems(const LoggedProblems&) = delete;
    LoggedProblems& operator=(const LoggedProblems&) = delete;

    // The handler is a plain function without an object, so the list is static. It outlives each
    // LoggedProblems, and whoever reads it must clear it before the next case.
    static QStringList& Texts() {
        static QStringList texts;
        return texts;
    }

private:
    // Debug and info messages are dropped, and nothing is passed on to the previous handler while
    // this one is installed.
    static void Record(QtMsgType type, const QMessageLogContext&, const QString& text) {
        if (type == QtWarningMsg || type == QtCriticalMsg) Texts().append(text);
    }

    QtMessageHandler previous = nullptr;
};

// The English module with its main window changed by damage.
void WriteDamagedEnglishModule(const QString& path,
                               const std::function<void(QJsonObject& dialogs)>& damage) {
    QFile english(QStringLiteral(OSTREL_ENGLISH_DOCUMENT));
    ASSERT_TRUE(english.open(QIODevice::ReadOnly));
    QJsonObject document = QJsonDocument::fromJson(english.readAll()).object();
    // toObject returns a copy, so the changed dialogs have to be stored back into the document
    // before it is written. Each call starts from the undamaged English document, so the damage of
    // one case does not add to that of the next.
    QJsonObject dialogs = document[QStringLiteral("dialogs")].toObject();
    damage(dialogs);
    document[QStringLiteral("dialogs")] = dialogs;
    QFile module(path);
    ASSERT_TRUE(module.open(QIODevice::WriteOnly | QIODevice::Truncate));
    module.write(QJsonDocument(document).toJson());
}

void ResizeMainWindow(QJsonObject& dialogs, int width, int height) {
    // Works on a copy of dialog 102 and puts it back; without the last assignment the new size
    // would be lost.
    QJsonObject main = dialogs[QStringLiteral("102")].toObject();
    main[QStringLiteral("width")] = width;
    main[QStringLiteral("height")] = height;
    dialogs[QStringLiteral("102")] = main;
}

// A chosen module that cannot show the main window would lock the user out at every start: it
// is refused, standard error says why, and the built-in window opens.
TEST_F(LanguageButtonTest, ModuleThatCannotShowTheMainWindowIsRefused) {
    // Each reason is a piece of text the log must contain. 30000 still fits a signed 16-bit
    // number, whose largest value is 32767, and is reported as it stands; 100000 does not fit, and
    // the report is expected to give 0 x 0.
    const struct {
        const char* name;
        std::function<void(QJsonObject&)> damage;
        const char* reason;
    } cases[] = {
        {"NoMainWindow", [](QJsonObject& d) { d.remove(QStringLiteral("102")); },
         "no main window (dialog 102)"},
        {"AbsurdSize", [](QJsonObject& d) { ResizeMainWindow(d, 30000, 30000); },
         "30000 x 30000 dialog units"},
        {"SizeBeyondATemplate", [](QJsonObject& d) { ResizeMainWindow(d, 100000, 100000); },
         "0 x 0 dialog units"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QString modulePath = folder.filePath(QStringLiteral("ostrelENU.dll"));
        WriteDamagedEnglishModule(modulePath, c.damage);
        Profile chosen(QStringLiteral("ostrel"));
        chosen.SetRegistryKey(COstrelApp::kProfileKey);
        // English has to be the recorded choice before Start, or the damaged module need not be
        // tried at all and the Russian window would prove nothing.
        ASSERT_TRUE(chosen.WriteInt(QStringLiteral("LanguageId"), 1033));

        // Installed before Start, because the refusal is logged while the application is starting.
        LoggedProblems problems;
        Start();
        ASSERT_NE(LanguageButton(), nullptr);
        EXPECT_EQ(LanguageButton()->text(), "RUS");
        EXPECT_TRUE(dialog->windowTitle().startsWith("Калькулятор давления и потока"));
        EXPECT_GT(dialog->width(), 100);
        const QString logged = LoggedProblems::Texts().join(u'\n');
        EXPECT_TRUE(logged.contains(modulePath)) << logged.toStdString();
        EXPECT_TRUE(logged.contains(QString::fromUtf8(c.reason))) << logged.toStdString();
        LoggedProblems::Texts().clear();
    }
}

// The profile blocked one way or another, for the length of one case.
class BlockedProfile {
public:
    explicit BlockedProfile(const std::function<void(const QString& base)>& block) {
        // The obstacle is in place before the settings are pointed at the folder, so no settings
        // object can create its file there first.
        block(base.path());
        SetSettingsPath(base.path());
    }
    // The path is restored before the member base is destroyed and its folder removed. The generic
    // configuration location follows XDG_CONFIG_HOME, so on Linux this leads back to the temporary
    // folder set in main.
    ~BlockedProfile() {
        SetSettingsPath(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation));
    }
    BlockedProfile(const BlockedProfile&) = delete;
    BlockedProfile& operator=(const BlockedProfile&) = delete;

private:
    static void SetSettingsPath(const QString& path) {
        // Both formats are redirected, so the block holds whichever of the two the profile uses.
        for (QSettings::Format format : {QSettings::NativeFormat, QSettings::IniFormat}) {
            QSettings::setPath(format, QSettings::UserScope, path);
        }
    }

    QTemporaryDir base;
};

// A choice that never reached the profile is not announced as one for the next start.
TEST_F(LanguageButtonTest, ChoiceThatCannotBeSavedSaysSo) {
    // Two obstacles at different depths: in the first a file takes the place of the settings
    // folder, in the second the folder exists but a directory takes the place of the settings
    // file.
    const struct {
        const char* name;
        std::function<void(const QString&)> block;
    } cases[] = {
        {"FolderIsAFile",
         [](const QString& base) {
             QFile file(base + QStringLiteral("/ostrel"));
             ASSERT_TRUE(file.open(QIODevice::WriteOnly));
         }},
        {"SettingsFileIsAFolder",
         [](const QString& base) {
             ASSERT_TRUE(QDir().mkpath(base + QStringLiteral("/ostrel/ostrel.conf")));
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Has to come before Start, which opens the profile. Each case gets a new temporary
        // folder, so nothing is recorded in it beforehand.
        const BlockedProfile blocked(c.block);
        Start();
        EXPECT_EQ(ClickLanguageButton(),
                  "Не удалось сохранить выбор языка: настройки программы "
                  "недоступны для записи");
        // Reading back the default 0 shows that the failed choice is not kept in the running
        // profile either.
        EXPECT_EQ(profile->ReadInt(QStringLiteral("LanguageId"), 0), 0);
    }
}

// The user's display language for the length of one test.
class DisplayLanguage {
public:
    // The default locale is copied before it is replaced, and the destructor restores it even when
    // an assertion ends the test early.
    explicit DisplayLanguage(const QLocale& locale) : previous(QLocale()) {
        QLocale::setDefault(locale);
    }
    ~DisplayLanguage() { QLocale::setDefault(previous); }
    DisplayLanguage(const DisplayLanguage&) = delete;
    DisplayLanguage& operator=(const DisplayLanguage&) = delete;

private:
    QLocale previous;
};

// Nothing recorded yet: the first start follows the user's display language, and the button
// agrees with what the window shows.
TEST_F(LanguageButtonTest, FirstStartFollowsTheDisplayLanguage) {
    const struct {
        QLocale::Language display;
        const char* button;
        const char* gas;
        int chosenNext;
    } cases[] = {
        {QLocale::English, "ENG", "Helium", 1049},
        {QLocale::Russian, "RUS", "Гелий", 1033},
        {QLocale::German, "RUS", "Гелий", 1033},  // no German module
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.button);
        // The click at the end of each case records a language, for example 1049 after the English
        // one. Left in place, it would override the display language in the next case.
        ClearProfile();
        const DisplayLanguage language{QLocale(c.display)};
        Start();
        EXPECT_EQ(LanguageButton()->text(), c.button);
        EXPECT_EQ(dialog->findChild<QComboBox*>("1025")->currentText(), c.gas);
        EXPECT_FALSE(ClickLanguageButton().isEmpty());
        // The click records the language the window is not showing: 1049 from an English window,
        // 1033 from a Russian one.
        EXPECT_EQ(profile->ReadInt(QStringLiteral("LanguageId"), 0), c.chosenNext);
    }
}

}  // namespace
}  // namespace ostrel
