/*
 * Builds the surroundings a language test needs: a private configuration folder, module files
 * beside a fake executable path and a recorder for message boxes. SetUp redirects the settings
 * before anything reads or writes them, so fixtures that override it call it first. Tests then
 * write modules and profile values, and only afterwards ask StartLanguages for a manager that
 * reads them.
 */
#include "LanguageFolder.h"

#include <QFile>
#include <QSettings>

#include "app/COstrelApp.h"
#include "resources/BuiltInDocument.h"

namespace ostrel {

void LanguageFolder::SetUp() {
    // A failed assertion here makes GoogleTest skip the test body.
    ASSERT_TRUE(folder.isValid());
    UseConfigFolder(FilePath(QStringLiteral("config")));
    profile.SetRegistryKey(COstrelApp::kProfileKey);
}

void LanguageFolder::UseConfigFolder(const QString& path) const {
    // QSettings takes its folder from the environment once per process: set both.
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(path));
    // setPath affects only QSettings objects created afterwards; existing ones keep their old
    // file.
    for (QSettings::Format format : {QSettings::NativeFormat, QSettings::IniFormat}) {
        QSettings::setPath(format, QSettings::UserScope, path);
    }
}

// Replaces the contents of an existing file. A failed assertion leaves only this helper, so the
// calling test runs on, marked as failed.
void LanguageFolder::WriteFile(const QString& name, const QByteArray& data) const {
    QFile file(FilePath(name));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    ASSERT_EQ(file.write(data), data.size());
}

void LanguageFolder::WriteModule(const QString& abbreviation, const QByteArray& data) const {
    // The abbreviation "ENU" gives ostrelENU.dll; despite the extension the tests fill it with
    // JSON text.
    WriteFile(QStringLiteral("ostrel") + abbreviation + QStringLiteral(".dll"), data);
}

void LanguageFolder::WriteModule(const QString& abbreviation, int language) const {
    WriteModule(abbreviation, ModuleDocument(language));
}

void LanguageFolder::WriteEnglishModule() const {
    WriteModule("ENU", EnglishDocument());
}

void LanguageFolder::SetProfileValue(const QString& entry, const QVariant& value) const {
    // The temporary QSettings is destroyed at the end of the statement, which writes the value out
    // before the next reader opens the file.
    QSettings(profile.Organization(), profile.ApplicationName()).setValue(entry, value);
}

QVariant LanguageFolder::ProfileValue(const QString& entry) const {
    // An absent entry gives an invalid QVariant.
    return QSettings(profile.Organization(), profile.ApplicationName()).value(entry);
}

void LanguageFolder::MakeProfileUnwritable() const {
    // A path through a plain file: no one, root included, can create a folder there.
    WriteFile(QStringLiteral("blocker"), "file");
    // Values stored earlier are out of sight from here on, since reading moves to the new path
    // too.
    UseConfigFolder(FilePath(QStringLiteral("blocker/config")));
}

std::unique_ptr<ResourceLanguage> LanguageFolder::StartLanguages() {
    auto languages =
        std::make_unique<ResourceLanguage>(profile, ExecutablePath(), BuiltInDocument());
    // Recording replaces a modal box that would wait for a user. The callback holds this fixture,
    // which must therefore outlive the manager.
    languages->SetMessageBox([this](QWidget* parent, const QString& title, const QString& text) {
        messages.push_back({parent, title, text});
    });
    return languages;
}

// One arg call fills every %1, so 1031 gives the language 1031, the string "restart 1031" and the
// caption "language 1031". Dialog 102 has to be there, or the module would be refused at the
// start.
QByteArray ModuleDocument(int language) {
    return QStringLiteral(R"({"version": {"product": "1.1.0.1", "language": %1},
                              "strings": {"118": "restart %1"},
                              "dialogs": {"102": {"caption": "language %1", "width": 200,
                                                   "height": 100}}})")
        .arg(language)
        .toUtf8();
}

QByteArray EnglishDocument() {
    QFile file(QStringLiteral(OSTREL_ENGLISH_DOCUMENT));
    // An unreadable document gives empty data rather than a failure, so a test that depends on it
    // should check the size.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

}  // namespace ostrel
