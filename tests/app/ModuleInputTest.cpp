#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <functional>
#include <random>

#include "LanguageFolder.h"
#include "app/LanguageModules.h"

namespace ostrel {
namespace {

// Damaged or foreign files where the English module belongs: each is refused as "no library"
// (or read as far as it is a document), and the program starts in the built-in language.
class ModuleInput : public LanguageFolder {
protected:
    QString EnglishPath() const { return FilePath("ostrelENU.dll"); }

    // The start-up language when the profile asks for English.
    std::uint16_t StartLanguage() {
        SetProfileValue("LanguageId", 1033);
        auto languages = StartLanguages();
        languages->SelectStartLanguage();
        return languages->CurrentLanguage();
    }
};

TEST_F(ModuleInput, EmptyFileIsNoLibrary) {
    WriteModule("ENU", QByteArray());
    EXPECT_FALSE(LoadModule(EnglishPath()));
    EXPECT_EQ(StartLanguages()->Languages(), std::vector<std::uint16_t>{1049});
    EXPECT_EQ(StartLanguage(), 1049);
}

TEST_F(ModuleInput, TruncatedModuleIsRefusedAtEveryPoint) {
    const QByteArray whole = EnglishDocument();
    ASSERT_FALSE(whole.isEmpty());
    // Every cut in the opening part, then cuts spread over the rest (the icon data is long).
    std::vector<qsizetype> cuts;
    for (qsizetype cut = 0; cut < 1500; ++cut) cuts.push_back(cut);
    for (qsizetype cut = 1500; cut < whole.size(); cut += 37) cuts.push_back(cut);
    for (qsizetype cut = whole.size() - 300; cut < whole.size(); ++cut) cuts.push_back(cut);
    for (qsizetype cut : cuts) {
        const QByteArray part = whole.left(cut);
        EXPECT_EQ(ResourceDocument::Parse(part).has_value(), part.trimmed() == whole.trimmed())
            << "cut at " << cut;
    }
    // And as files, a cut every kilobyte.
    for (qsizetype cut = 0; cut < whole.size(); cut += 1024) {
        WriteModule("ENU", whole.left(cut));
        EXPECT_FALSE(LoadModule(EnglishPath())) << "cut at " << cut;
    }
    WriteModule("ENU", whole.left(whole.size() / 2));
    EXPECT_EQ(StartLanguage(), 1049);
}

TEST_F(ModuleInput, RandomBytesAreRefused) {
    std::mt19937 random(20261215);
    std::uniform_int_distribution<int> byte(0, 255);
    std::uniform_int_distribution<int> length(1, 4096);
    for (int i = 0; i < 300; ++i) {
        QByteArray data(length(random), '\0');
        for (char& c : data) c = static_cast<char>(byte(random));
        WriteModule("ENU", data);
        EXPECT_FALSE(LoadModule(EnglishPath())) << "sample " << i;
    }
    EXPECT_EQ(StartLanguage(), 1049);
}

TEST_F(ModuleInput, FileOverTheSizeCapIsRefused) {
    QByteArray document = ModuleDocument(1033);
    document += QByteArray(ResourceDocument::kMaxSize - document.size(), ' ');
    WriteModule("ENU", document);
    EXPECT_TRUE(LoadModule(EnglishPath()));
    WriteModule("ENU", document + ' ');
    EXPECT_FALSE(LoadModule(EnglishPath()));
    EXPECT_EQ(StartLanguages()->Languages(), std::vector<std::uint16_t>{1049});
    EXPECT_EQ(StartLanguage(), 1049);
}

TEST_F(ModuleInput, JsonThatIsNotAnObjectIsRefused) {
    for (const char* text : {"[1033]", "\"ENU\"", "1033", "null", "true"}) {
        WriteModule("ENU", text);
        EXPECT_FALSE(LoadModule(EnglishPath())) << text;
        EXPECT_EQ(StartLanguage(), 1049) << text;
    }
}

// The refusal says why, for the message on standard error.
TEST_F(ModuleInput, RefusalSaysWhy) {
    const struct {
        const char* name;
        std::function<void()> make;
        const char* reason;
    } cases[] = {
        {"Missing", [] {}, "there is no such file"},
        {"Folder", [this] { ASSERT_TRUE(QDir(folder.path()).mkdir("ostrelENU.dll")); },
         "it is not a regular file"},
        {"Damaged", [this] { WriteModule("ENU", "{\"strings\": "); },
         "it is not a resource document"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QFile::remove(EnglishPath());
        QDir(folder.path()).rmdir("ostrelENU.dll");
        c.make();
        QString refusal;
        EXPECT_FALSE(LoadModule(EnglishPath(), &refusal));
        EXPECT_TRUE(refusal.startsWith(QString::fromUtf8(c.reason))) << refusal.toStdString();
    }
}

// An object of another shape is a document with nothing in it: it names no language, so the
// list leaves it out, and it has no main window, so a profile naming its file name's language
// cannot make it current either.
TEST_F(ModuleInput, ObjectOfTheWrongShapeReadsAsAnEmptyDocument) {
    WriteModule("ENU", R"({"version": [1033], "strings": ["Helium"], "dialogs": 102})");
    EXPECT_EQ(StartLanguages()->Languages(), std::vector<std::uint16_t>{1049});
    QString refusal;
    const std::optional<ResourceDocument> module = LoadModule(EnglishPath(), &refusal);
    ASSERT_TRUE(module.has_value()) << refusal.toStdString();
    EXPECT_EQ(module->String(111), QString());
    EXPECT_FALSE(module->Dialog(102));
    EXPECT_TRUE(module->Icon(128).isNull());
    SetProfileValue("LanguageId", 1033);
    auto languages = StartLanguages();
    languages->SelectStartLanguage();
    EXPECT_EQ(languages->CurrentLanguage(), 1049);
    EXPECT_FALSE(languages->HasLoadedModule());
}

TEST_F(ModuleInput, FieldsOfTheWrongTypeReadAsMissing) {
    WriteModule("ENU", R"({"version": {"product": "1.1.0.1", "language": 1033},
                           "strings": {"111": 1, "118": ["Restart"], "120": "ENG"},
                           "icons": {"128": ["bm90IGFuIGltYWdl"]},
                           "dialogs": {"102": {"caption": 5, "width": 200, "height": 100,
                                               "controls": [{"id": "1002"}]}}})");
    SetProfileValue("LanguageId", 1033);
    auto languages = StartLanguages();
    languages->SelectStartLanguage();
    ASSERT_EQ(languages->CurrentLanguage(), 1033);
    const ResourceDocument& module = languages->CurrentResources();
    EXPECT_EQ(module.String(111), QString());
    EXPECT_EQ(module.String(118), QString());
    EXPECT_EQ(module.String(120), "ENG");
    EXPECT_TRUE(module.Icon(128).isNull());
    ASSERT_TRUE(module.Dialog(102));
    EXPECT_EQ(module.Dialog(102)->caption, QString());
    ASSERT_EQ(module.Dialog(102)->controls.size(), 1u);
    EXPECT_EQ(module.Dialog(102)->controls[0].id, -1);

    // The restart message reads the module's missing string as empty text.
    languages->OnLanguageButton(nullptr);
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].text, QString());
}

TEST_F(ModuleInput, UnreadableFileIsNoLibrary) {
    if (geteuid() == 0) GTEST_SKIP() << "running as root: permissions do not stop reading";
    WriteModule("ENU", ModuleDocument(1033));
    ASSERT_EQ(chmod(QFile::encodeName(EnglishPath()).constData(), 0), 0);
    EXPECT_FALSE(LoadModule(EnglishPath()));
    EXPECT_EQ(StartLanguages()->Languages(), std::vector<std::uint16_t>{1049});
    EXPECT_EQ(StartLanguage(), 1049);
}

// A pipe would block a read for ever; a folder cannot be read at all.
TEST_F(ModuleInput, PipeOrFolderIsNoLibrary) {
    ASSERT_EQ(mkfifo(QFile::encodeName(EnglishPath()).constData(), 0600), 0);
    EXPECT_FALSE(LoadModule(EnglishPath()));
    EXPECT_EQ(StartLanguage(), 1049);
    ASSERT_TRUE(QFile::remove(EnglishPath()));
    ASSERT_TRUE(QDir(folder.path()).mkdir("ostrelENU.dll"));
    EXPECT_FALSE(LoadModule(EnglishPath()));
    EXPECT_EQ(StartLanguage(), 1049);
}

}  // namespace
}  // namespace ostrel
