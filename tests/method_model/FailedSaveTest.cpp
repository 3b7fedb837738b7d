// Saves the system refuses, through the window: the old file stays whole and the warning says
// why, for every file the window writes.
#include <filesystem>
#include <fstream>
#include <sstream>

#include "OpenMethodWindow.h"
#include "tests/support/FileFaults.h"
#include "tests/support/TestFolder.h"

namespace ostrel::testing {
namespace {

using namespace method_ids;
namespace fs = std::filesystem;

std::string Contents(const fs::path& path) {
    std::ifstream file(path, std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

class FailedSaveTest : public OpenMethodWindow {
protected:
    // The files each save button writes, each already there with old bytes.
    struct Save {
        int button;
        fs::path path;
    };
    std::vector<Save> OldFiles() const {
        std::vector<Save> saves = {{kSaveMethodButton, folder / "m.ostrel-method"},
                                   {kSaveCsvButton, folder / "t.csv"},
                                   {kSaveSvgButton, folder / "p.svg"},
                                   {kSavePngButton, folder / "p.png"}};
        for (const Save& save : saves) std::ofstream(save.path, std::ios::binary) << "old";
        return saves;
    }

    TestFolder folder{"failed-save-"};
};

#ifndef _WIN32
// Writes beyond 16 bytes fail as on a full disk (the file size limit, lifted again at once).
TEST_F(FailedSaveTest, OnAFullDiskEverySaveKeepsTheOldFileAndSaysSo) {
    Open();
    const std::vector<Save> saves = OldFiles();
    std::vector<std::string> expected;
    const rlimit before = LimitFileSize(16);
    for (const Save& save : saves) {
        controls.SetChosenPath(save.path.string());
        Click(save.button);
        expected.push_back("Could not save the file " + save.path.string() +
                           ": the disk is full. The old file is unchanged");
    }
    RestoreFileSizeLimit(before);
    EXPECT_EQ(controls.Warnings(), expected);
    for (const Save& save : saves) EXPECT_EQ(Contents(save.path), "old") << save.path;
    EXPECT_EQ(std::distance(fs::directory_iterator(folder), fs::directory_iterator()), 4);
}

// A save to a named pipe would wait in open for a reader that never comes; the window says it
// is not a regular file instead. The window runs in a child ended after 5 s if it blocks.
TEST_F(FailedSaveTest, ASaveToAPipeIsRefusedWithoutBlocking) {
    const fs::path pipe = folder / "pipe.ostrel-method";
    ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
    const int status = InChild(
        [&] {
            Open();
            for (const int button :
                 {kSaveMethodButton, kSaveCsvButton, kSaveSvgButton, kSavePngButton}) {
                controls.SetChosenPath(pipe.string());
                Click(button);
            }
            const std::string said = "Could not save the file " + pipe.string() +
                                     ": it is a folder, a pipe or a device, not a regular file";
            return controls.Warnings() == std::vector<std::string>(4, said) ? 0 : 1;
        },
        5);
    EXPECT_EQ(status, 0) << (status == -SIGALRM ? "blocked on the pipe" : "not refused as such");
    EXPECT_TRUE(fs::is_fifo(pipe));
}
#endif

// A save that succeeds replaces the old file whole, with nothing left beside it.
TEST_F(FailedSaveTest, ASaveThatSucceedsReplacesTheOldFile) {
    Open();
    const std::vector<Save> saves = OldFiles();
    for (const Save& save : saves) {
        controls.SetChosenPath(save.path.string());
        Click(save.button);
        EXPECT_NE(Contents(save.path), "old") << save.path;
    }
    EXPECT_TRUE(controls.Warnings().empty());
    EXPECT_EQ(Contents(folder / "t.csv"), model->TableCsv());
    EXPECT_EQ(std::distance(fs::directory_iterator(folder), fs::directory_iterator()), 4);
}

}  // namespace
}  // namespace ostrel::testing
