#pragma once

#include <gtest/gtest.h>

#include <cstdint>

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>
#include <QVariant>

#include "app/Profile.h"
#include "app/ResourceLanguage.h"

namespace ostrel {

// Languages of the modules the tests write.
inline constexpr std::uint16_t kEnglish = 1033;
inline constexpr std::uint16_t kGerman = 1031;
inline constexpr std::uint16_t kRussian = 1049;

// A temporary folder standing for the executable's: a fake executable path, module files beside
// it, and a profile of its own.
class LanguageFolder : public ::testing::Test {
protected:
    struct Message {
        QWidget* parent;
        QString title;
        QString text;
    };

    void SetUp() override;

    QString ExecutablePath() const { return folder.filePath(QStringLiteral("ostrel")); }
    QString FilePath(const QString& name) const { return folder.filePath(name); }
    void WriteFile(const QString& name, const QByteArray& data) const;
    void WriteModule(const QString& abbreviation, const QByteArray& data) const;
    void WriteModule(const QString& abbreviation, int language) const;
    void WriteEnglishModule() const;

    void SetProfileValue(const QString& entry, const QVariant& value) const;
    QVariant ProfileValue(const QString& entry) const;
    // Points the profile (the user's configuration folder) at the path.
    void UseConfigFolder(const QString& path) const;
    // Points the profile at a place where nothing can be written.
    void MakeProfileUnwritable() const;

    // The language manager as the application builds it, with its messages recorded.
    std::unique_ptr<ResourceLanguage> StartLanguages();

    QTemporaryDir folder;
    Profile profile{QStringLiteral("ostrel")};
    std::vector<Message> messages;
};

// A small valid module of the language: its string 118 and caption name the language.
QByteArray ModuleDocument(int language);
QByteArray EnglishDocument();

}  // namespace ostrel
