// The one writer and reader of user files on the real file system, on both platforms: what is
// written or refused, and that a refusal leaves the old file and its folder as they were.
#include "files/WholeFile.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>

#include "tests/support/TestFolder.h"

namespace ostrel {
namespace {

namespace fs = std::filesystem;

std::string Utf8(const fs::path& path) {
    const std::u8string text = path.u8string();
    return std::string(text.begin(), text.end());
}

class WholeFileTest : public ::testing::Test {
protected:
    // Files a test made unreadable or unwritable are given back to their owner, to be removed.
    void TearDown() override {
        std::error_code ignored;
        for (const auto& entry : fs::recursive_directory_iterator(folder, ignored)) {
            fs::permissions(entry.path(), fs::perms::owner_all, fs::perm_options::add, ignored);
        }
    }

    static std::string Contents(const fs::path& path) {
        std::ifstream in(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    fs::path Put(const std::string& name, const std::string& text) const {
        const fs::path path = folder / fs::path(std::u8string(name.begin(), name.end()));
        std::ofstream(path, std::ios::binary) << text;
        return path;
    }
    // The names in the folder: no temporary file may stay behind.
    std::set<std::string> Names() const {
        std::set<std::string> names;
        for (const auto& entry : fs::directory_iterator(folder)) {
            names.insert(Utf8(entry.path().filename()));
        }
        return names;
    }

    testing::TestFolder folder{"whole-file-"};
};

TEST_F(WholeFileTest, WritesANewFileAndReplacesAnOldOneLeavingNothingElse) {
    const std::string name = "метод.ostrel-method";
    const fs::path path = folder / fs::path(std::u8string(name.begin(), name.end()));
    const std::string first(100000, 'a');
    const FileOutcome created = WriteWholeFile(Utf8(path), first);
    EXPECT_TRUE(created.Succeeded()) << created.systemText;
    EXPECT_FALSE(created.targetExisted);
    EXPECT_EQ(Contents(path), first);

    const FileOutcome replaced = WriteWholeFile(Utf8(path), "short");
    EXPECT_TRUE(replaced.Succeeded()) << replaced.systemText;
    EXPECT_TRUE(replaced.targetExisted);
    EXPECT_EQ(Contents(path), "short");
    EXPECT_EQ(WriteWholeFile(Utf8(path), "").fault, FileFault::None);
    EXPECT_EQ(fs::file_size(path), 0u);
    EXPECT_EQ(Names(), std::set<std::string>{name});
}

// Each refusal is said as such, and leaves what was there: a folder stays a folder, an old file
// beside it keeps its bytes, and no temporary file is left.
TEST_F(WholeFileTest, RefusesWhatIsNotARegularFileOrANewName) {
    const fs::path old = Put("old.csv", "old bytes");
    fs::create_directory(folder / "folder.csv");
    const struct {
        const char* name;
        fs::path path;
        FileFault fault;
    } cases[] = {
        {"a folder", folder / "folder.csv", FileFault::NotRegularFile},
        {"in a folder that is missing", folder / "missing" / "p.csv", FileFault::Missing},
        {"under a file", old / "p.csv", FileFault::Missing},
    };
    for (const auto& c : cases) {
        const FileOutcome outcome = WriteWholeFile(Utf8(c.path), "new bytes");
        EXPECT_EQ(outcome.fault, c.fault) << c.name << ": " << outcome.systemText;
        EXPECT_EQ(outcome.step, FileStep::Open) << c.name;
    }
    EXPECT_TRUE(fs::is_directory(folder / "folder.csv"));
    EXPECT_TRUE(fs::is_empty(folder / "folder.csv"));
    EXPECT_EQ(Contents(old), "old bytes");
    EXPECT_EQ(Names(), (std::set<std::string>{"folder.csv", "old.csv"}));
}

// A file marked read-only is not replaced behind the mark (Windows's read-only attribute; on
// POSIX its mode, for a user without the privilege to override it: see the faults' tests).
TEST_F(WholeFileTest, AReadOnlyFileIsRefusedAndKept) {
#ifndef _WIN32
    GTEST_SKIP() << "on POSIX in WholeFileFaultsTest, as a user without privileges";
#endif
    const fs::path old = Put("kept.csv", "old bytes");
    fs::permissions(old, fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write,
                    fs::perm_options::remove);
    const FileOutcome outcome = WriteWholeFile(Utf8(old), "new bytes");
    EXPECT_EQ(outcome.fault, FileFault::PermissionDenied) << outcome.systemText;
    EXPECT_TRUE(outcome.targetExisted);
    EXPECT_EQ(Contents(old), "old bytes");
    EXPECT_EQ(Names(), std::set<std::string>{"kept.csv"});
}

TEST_F(WholeFileTest, ReadsRegularFilesUpToItsLimitAndSaysWhyNot) {
    const fs::path file = Put("m.ostrel-method", "0123456789");
    fs::create_directory(folder / "folder");
    const struct {
        const char* name;
        fs::path path;
        std::size_t limit;
        FileFault fault;
    } cases[] = {
        {"whole", file, 10, FileFault::None},
        {"above the limit", file, 9, FileFault::TooLarge},
        {"missing", folder / "gone", 10, FileFault::Missing},
        {"a folder", folder / "folder", 10, FileFault::NotRegularFile},
    };
    for (const auto& c : cases) {
        const FileReading reading = ReadWholeFile(Utf8(c.path), c.limit);
        EXPECT_EQ(reading.outcome.fault, c.fault) << c.name;
        EXPECT_EQ(reading.bytes, c.fault == FileFault::None ? "0123456789" : "") << c.name;
    }
}

#ifndef _WIN32
// A link to a regular file is written through: the file it leads to gets the bytes, the link
// stays; a link that leads nowhere is refused rather than replaced.
TEST_F(WholeFileTest, WritesThroughALinkAndKeepsTheModeOfTheFileItReplaces) {
    const fs::path real = Put("real.csv", "old");
    fs::permissions(real, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    fs::create_symlink("real.csv", folder / "link.csv");
    const FileOutcome outcome = WriteWholeFile(Utf8(folder / "link.csv"), "new");
    ASSERT_TRUE(outcome.Succeeded()) << outcome.systemText;
    EXPECT_TRUE(fs::is_symlink(folder / "link.csv"));
    EXPECT_EQ(Contents(real), "new");
    EXPECT_EQ(fs::status(real).permissions(),
              fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);

    fs::create_symlink("nowhere.csv", folder / "dangling.csv");
    EXPECT_EQ(WriteWholeFile(Utf8(folder / "dangling.csv"), "new").fault,
              FileFault::NotRegularFile);
    EXPECT_FALSE(fs::exists(folder / "nowhere.csv"));
    EXPECT_EQ(Names(), (std::set<std::string>{"dangling.csv", "link.csv", "real.csv"}));
}
#endif

}  // namespace
}  // namespace ostrel
