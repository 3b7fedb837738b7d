#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QLoggingCategory>
#include <random>

#include "DamagedFiles.h"
#include "LanguageFolder.h"
#include "app/LanguageModules.h"

namespace ostrel {
namespace {

// The real English module, damaged in place where it belongs. The profile asks for English
// first and German second, so a refused module shows as a start in German: the next source.
class DamagedModule : public LanguageFolder {
protected:
    void SetUp() override {
        LanguageFolder::SetUp();
        // Thousands of refusals would flood the output with one warning each.
        QLoggingCategory::setFilterRules(QStringLiteral("ostrel.language.warning=false"));
        english = EnglishDocument();
        ASSERT_GT(english.size(), 10000);
        WriteModule("DEU", kGerman);
        SetProfileValue("LanguageId", kEnglish);
        SetProfileValue("InstallerLanguage", QString::number(kGerman));
    }
    void TearDown() override { QLoggingCategory::setFilterRules(QString()); }

    QString EnglishPath() const { return FilePath("ostrelENU.dll"); }

    // The language the program starts in, and whether the English module's resources are the
    // ones in force then.
    std::uint16_t StartLanguage() {
        auto languages = StartLanguages();
        languages->SelectStartLanguage();
        if (languages->CurrentLanguage() == kEnglish) {
            EXPECT_TRUE(languages->CurrentResources().Dialog(102).has_value());
        }
        return languages->CurrentLanguage();
    }

    QByteArray english;
};

// Cut short at every length: refused (unless only trailing white space went). The start-up,
// German next, is checked at a spread of lengths: it reads the module twice more.
TEST_F(DamagedModule, EveryTruncationLengthIsRefused) {
    constexpr qsizetype kStartEvery = 101;
    WriteModule("ENU", english);
    const QByteArray path = QFile::encodeName(EnglishPath());
    int refused = 0;
    int starts = 0;
    for (qsizetype length = english.size() - 1; length >= 0; --length) {
        ASSERT_EQ(truncate(path.constData(), length), 0);
        const bool whole = english.left(length).trimmed() == english.trimmed();
        EXPECT_EQ(LoadModule(EnglishPath()).has_value(), whole) << "length " << length;
        if (!whole) ++refused;
        if (length % kStartEvery == 0 || whole) {
            EXPECT_EQ(StartLanguage(), whole ? kEnglish : kGerman) << "length " << length;
            ++starts;
        }
    }
    std::cout << "[ figures  ] " << english.size() << " truncation lengths, " << refused
              << " refused, " << starts << " start-ups\n";
}

// One bit flipped at many places (a fixed seed): a flip the document survives (inside a text or
// an icon's data) may still load; any other is refused with German next. Never anything else.
TEST_F(DamagedModule, BitFlipsLoadOrFallToTheNextSource) {
    std::mt19937 random(20261216);
    std::uniform_int_distribution<qsizetype> position(0, english.size() - 1);
    std::uniform_int_distribution<int> bit(0, 7);
    constexpr int kFlips = 400;
    int refused = 0;
    for (int i = 0; i < kFlips; ++i) {
        const qsizetype at = position(random);
        const int which = bit(random);
        QByteArray damaged = english;
        damaged[at] = static_cast<char>(damaged[at] ^ (1 << which));
        WriteModule("ENU", damaged);
        const std::optional<ResourceDocument> module = LoadModule(EnglishPath());
        // Damaged icon data must decode to nothing rather than crash.
        if (module) module->IconImages(128);
        const std::uint16_t language = StartLanguage();
        if (!module) {
            EXPECT_EQ(language, kGerman) << "byte " << at << " bit " << which;
            ++refused;
        } else {
            EXPECT_TRUE(language == kEnglish || language == kGerman)
                << "byte " << at << " bit " << which << ": " << language;
        }
    }
    std::cout << "[ figures  ] " << kFlips << " bit flips, " << refused << " refused\n";
    EXPECT_GT(refused, 0);
}

// Far over the size cap, with a good module at its start: refused without reading it all.
TEST_F(DamagedModule, HugeSparseFileIsRefused) {
    constexpr qint64 kHugeSize = qint64{8} * 1024 * 1024 * 1024;
    WriteModule("ENU", english);
    ASSERT_TRUE(MakeSparse(EnglishPath(), kHugeSize));
    QString refusal;
    EXPECT_FALSE(LoadModule(EnglishPath(), &refusal));
    EXPECT_FALSE(refusal.isEmpty());
    EXPECT_EQ(StartLanguage(), kGerman);
    EXPECT_EQ(QFileInfo(EnglishPath()).size(), kHugeSize);
}

// What stands at the module's name: a folder, or a link to something good, damaged, missing,
// itself, a folder or a device. Only the link to a good module is followed to a start in English.
TEST_F(DamagedModule, FoldersAndLinks) {
    WriteFile("good.json", english);
    WriteFile("damaged.json", english.left(english.size() / 2));
    ASSERT_TRUE(QDir(folder.path()).mkdir("folder"));
    const struct {
        const char* name;
        PlaceKind kind;
        const char* target;
        std::uint16_t start;
    } cases[] = {
        {"folder", PlaceKind::Folder, "", kGerman},
        {"link to a good module", PlaceKind::Link, "good.json", kEnglish},
        {"link to a damaged module", PlaceKind::Link, "damaged.json", kGerman},
        {"dangling link", PlaceKind::Link, "missing.json", kGerman},
        {"link to itself", PlaceKind::Link, "ostrelENU.dll", kGerman},
        {"link to a folder", PlaceKind::Link, "folder", kGerman},
        {"link to a device", PlaceKind::Link, "/dev/zero", kGerman},
        {"link to a link to a good module", PlaceKind::LinkChain, "good.json", kEnglish},
        {"loop of two links", PlaceKind::LinkLoop, "", kGerman},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(PlaceAt(folder.path(), "ostrelENU.dll", c.kind, c.target));
        EXPECT_EQ(LoadModule(EnglishPath()).has_value(), c.start == kEnglish);
        EXPECT_EQ(StartLanguage(), c.start);
        RemovePlace(folder.path(), "ostrelENU.dll");
    }
    // Nothing was followed into and changed.
    EXPECT_EQ(ReadWhole(FilePath("good.json")), english);
}

// Unreadable for the user who runs the program: as root, permissions do not stop reading, so
// the check runs in a child process that has given up root.
TEST_F(DamagedModule, UnreadableFileIsRefused) {
    WriteModule("ENU", english);
    ASSERT_EQ(chmod(QFile::encodeName(EnglishPath()).constData(), 0), 0);
    ASSERT_TRUE(OpenFolderToAll(folder.path()));
    EXPECT_EXIT(
        {
            if (!RunAsOrdinaryUser()) _exit(2);
            if (QFile(EnglishPath()).open(QIODevice::ReadOnly)) _exit(3);
            _exit(!LoadModule(EnglishPath()) && ReadModuleLanguage(EnglishPath()) == 0 ? 0 : 1);
        },
        ::testing::ExitedWithCode(0), "");
}

// A file that opens but whose reads fail.
TEST_F(DamagedModule, FileWhoseReadsFailIsRefused) {
    ASSERT_TRUE(PlaceAt(folder.path(), "ostrelENU.dll", PlaceKind::Link, "/proc/self/mem"));
    EXPECT_FALSE(LoadModule(EnglishPath()));
    EXPECT_EQ(StartLanguage(), kGerman);
}

// With every source damaged the program still starts, in the built-in language.
TEST_F(DamagedModule, AllSourcesDamagedGiveTheBuiltInLanguage) {
    WriteModule("ENU", english.left(english.size() - 100));
    WriteModule("DEU", ModuleDocument(kGerman).left(40));
    EXPECT_EQ(StartLanguage(), kRussian);
}

}  // namespace
}  // namespace ostrel
