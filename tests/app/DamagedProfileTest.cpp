#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/time.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QLoggingCategory>
#include <random>

#include "DamagedFiles.h"
#include "LanguageFolder.h"

namespace ostrel {
namespace {

// The profile file, damaged in place. Its good form asks for English and, from the installer,
// German; both modules are there. A damaged value reads as absent, so the start falls to the
// next source and finally to the built-in Russian (also the test user's display language).
class DamagedProfile : public LanguageFolder {
protected:
    void SetUp() override {
        LanguageFolder::SetUp();
        QLoggingCategory::setFilterRules(QStringLiteral("ostrel.language.warning=false"));
        WriteModule("ENU", kEnglish);
        WriteModule("DEU", kGerman);
        SetProfileValue("InstallerLanguage", QString::number(kGerman));
        SetProfileValue("LanguageId", kEnglish);
        good = ReadWhole(ProfilePath());
        ASSERT_TRUE(good.contains("LanguageId=1033")) << good.toStdString();
    }
    void TearDown() override { QLoggingCategory::setFilterRules(QString()); }

    QString ProfileFolder() const { return FilePath("config/ostrel"); }
    QString ProfilePath() const { return FilePath("config/ostrel/ostrel.conf"); }

    // Each version gets a time stamp of its own: a file of the same size and time would be
    // taken for the one read before.
    void WriteProfile(const QByteArray& data) {
        QFile::remove(ProfilePath());
        QFile file(ProfilePath());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        ASSERT_EQ(file.write(data), data.size());
        file.close();
        const timeval stamp{.tv_sec = ++version, .tv_usec = 0};
        const timeval times[2] = {stamp, stamp};
        ASSERT_EQ(utimes(QFile::encodeName(ProfilePath()).constData(), times), 0);
    }

    std::uint16_t StartLanguage() {
        auto languages = StartLanguages();
        languages->SelectStartLanguage();
        return languages->CurrentLanguage();
    }

    QByteArray good;
    long version = 1000000;
};

// What a profile text gives at start, when no value in it can be half-read.
std::uint16_t ExpectedStart(const QByteArray& text) {
    if (text.contains("LanguageId=1033")) return kEnglish;
    if (text.contains("InstallerLanguage=1031")) return kGerman;
    return kRussian;
}

TEST_F(DamagedProfile, EveryTruncationLength) {
    for (qsizetype length = good.size(); length >= 0; --length) {
        const QByteArray part = good.left(length);
        WriteProfile(part);
        const std::uint16_t language = StartLanguage();
        // A cut inside a number leaves a smaller number, which names no module here.
        EXPECT_EQ(language, ExpectedStart(part)) << "length " << length;
    }
    std::cout << "[ figures  ] " << good.size() + 1 << " profile truncation lengths\n";
}

TEST_F(DamagedProfile, BitFlipsEndInOneOfTheSources) {
    int english = 0;
    int cases = 0;
    for (qsizetype at = 0; at < good.size(); ++at) {
        for (int bit = 0; bit < 8; ++bit, ++cases) {
            QByteArray damaged = good;
            damaged[at] = static_cast<char>(damaged[at] ^ (1 << bit));
            WriteProfile(damaged);
            const std::uint16_t language = StartLanguage();
            EXPECT_TRUE(language == kEnglish || language == kGerman || language == kRussian)
                << "byte " << at << " bit " << bit << ": " << language;
            if (language == kEnglish) ++english;
            // A flip inside the English entry's name or number loses that entry.
            const qsizetype entry = good.indexOf("LanguageId=1033");
            if (at >= entry && at < entry + 15 && damaged[at] != '\0') {
                EXPECT_NE(language, kEnglish) << "byte " << at << " bit " << bit;
            }
        }
    }
    std::cout << "[ figures  ] " << cases << " profile bit flips, " << english
              << " still English\n";
}

TEST_F(DamagedProfile, RandomBytesReadAsAbsent) {
    std::mt19937 random(20261216);
    std::uniform_int_distribution<int> byte(0, 255);
    std::uniform_int_distribution<int> length(1, 4096);
    for (int i = 0; i < 300; ++i) {
        QByteArray data(length(random), '\0');
        for (char& c : data) c = static_cast<char>(byte(random));
        WriteProfile(data);
        EXPECT_EQ(profile.ReadInt("LanguageId", -1), -1) << "sample " << i;
        EXPECT_EQ(StartLanguage(), kRussian) << "sample " << i;
    }
}

// Far larger than any profile: read as absent, quickly, and never overwritten.
TEST_F(DamagedProfile, HugeSparseFileReadsAsAbsent) {
    constexpr qint64 kHugeSize = qint64{8} * 1024 * 1024 * 1024;
    ASSERT_TRUE(MakeSparse(ProfilePath(), kHugeSize));
    EXPECT_EQ(profile.ReadInt("LanguageId", -1), -1);
    EXPECT_EQ(profile.ReadString("InstallerLanguage", "none"), "none");
    EXPECT_EQ(StartLanguage(), kRussian);
    EXPECT_FALSE(profile.WriteInt("LanguageId", kGerman));
    EXPECT_EQ(QFileInfo(ProfilePath()).size(), kHugeSize);
}

// What stands at the profile's name. A link to a good profile is followed; anything else reads
// as absent, and a choice cannot be written through it.
TEST_F(DamagedProfile, FoldersAndLinks) {
    WriteFile("good.conf", good);
    WriteFile("damaged.conf", good.left(good.indexOf("LanguageId")) + "LanguageId");
    ASSERT_TRUE(QDir(folder.path()).mkdir("folder"));
    const QString goodTarget = FilePath("good.conf");
    const struct {
        const char* name;
        PlaceKind kind;
        QString target;
        std::uint16_t start;
    } cases[] = {
        {"folder", PlaceKind::Folder, "", kRussian},
        {"link to a good profile", PlaceKind::Link, goodTarget, kEnglish},
        {"link to a damaged profile", PlaceKind::Link, FilePath("damaged.conf"), kGerman},
        {"dangling link", PlaceKind::Link, FilePath("missing.conf"), kRussian},
        {"link to itself", PlaceKind::Link, "ostrel.conf", kRussian},
        {"link to a folder", PlaceKind::Link, FilePath("folder"), kRussian},
        {"link to a link to a good profile", PlaceKind::LinkChain, goodTarget, kEnglish},
        {"loop of two links", PlaceKind::LinkLoop, "", kRussian},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QFile::remove(ProfilePath());
        ASSERT_TRUE(PlaceAt(ProfileFolder(), "ostrel.conf", c.kind, c.target));
        EXPECT_EQ(StartLanguage(), c.start);
        RemovePlace(ProfileFolder(), "ostrel.conf");
    }
    EXPECT_EQ(ReadWhole(goodTarget), good);
}

// A pipe at the profile's name would block a read for ever.
TEST_F(DamagedProfile, PipeReadsAsAbsent) {
    QFile::remove(ProfilePath());
    ASSERT_EQ(mkfifo(QFile::encodeName(ProfilePath()).constData(), 0600), 0);
    EXPECT_EQ(StartLanguage(), kRussian);
}

// As root, permissions do not stop reading: the check runs in a child that has given up root.
// The profile lies in a folder this process has never read through QSettings, which would
// otherwise answer from the copy it keeps.
TEST_F(DamagedProfile, UnreadableFileReadsAsAbsent) {
    UseConfigFolder(FilePath("unreadable"));
    ASSERT_TRUE(QDir(folder.path()).mkpath("unreadable/ostrel"));
    WriteFile("unreadable/ostrel/ostrel.conf", good);
    ASSERT_EQ(chmod(QFile::encodeName(FilePath("unreadable/ostrel/ostrel.conf")).constData(), 0),
              0);
    for (const QString& path :
         {folder.path(), FilePath("unreadable"), FilePath("unreadable/ostrel")}) {
        ASSERT_TRUE(OpenFolderToAll(path));
    }
    EXPECT_EXIT(
        {
            if (!RunAsOrdinaryUser()) _exit(2);
            if (QFile(FilePath("unreadable/ostrel/ostrel.conf")).open(QIODevice::ReadOnly)) {
                _exit(3);
            }
            if (profile.ReadInt("LanguageId", -1) != -1) _exit(4);
            _exit(StartLanguage() == kRussian ? 0 : 1);
        },
        ::testing::ExitedWithCode(0), "");
}

}  // namespace
}  // namespace ostrel
