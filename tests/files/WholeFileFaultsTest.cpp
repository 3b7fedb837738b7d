// The writer where the system fails it: a pipe that would block, a full disk, a read-only file
// system, a user who may not write, a process killed in the middle of saving. Each leaves the old
// file whole. POSIX: the faults are made with a child process each.
#ifndef _WIN32

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <thread>

#include "files/WholeFile.h"
#include "tests/support/FileFaults.h"
#include "tests/support/TestFolder.h"

namespace ostrel::testing {
namespace {

namespace fs = std::filesystem;

class WholeFileFaultsTest : public ::testing::Test {
protected:
    // A user without privileges makes files of its own here.
    void SetUp() override { fs::permissions(folder, fs::perms::all); }

    static std::string Contents(const fs::path& path) {
        std::ifstream in(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    static bool Put(const fs::path& path, const std::string& text) {
        std::ofstream out(path, std::ios::binary);
        out << text;
        return bool(out.flush());
    }
    int Entries(const fs::path& in) const {
        return static_cast<int>(
            std::distance(fs::directory_iterator(in), fs::directory_iterator()));
    }

    TestFolder folder{"whole-file-faults-"};
};

// Neither the writer nor the reader opens a pipe: either would wait for a reader or a writer
// that never comes. The child is ended after 5 s if it blocks.
TEST_F(WholeFileFaultsTest, APipeIsRefusedWithoutBlocking) {
    const fs::path pipe = folder / "pipe.csv";
    ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
    const int status = InChild(
        [&] {
            const FileOutcome written = WriteWholeFile(pipe.string(), "bytes");
            const FileReading read = ReadWholeFile(pipe.string(), 100);
            return written.fault == FileFault::NotRegularFile &&
                           read.outcome.fault == FileFault::NotRegularFile
                       ? 0
                       : 1;
        },
        5);
    EXPECT_EQ(status, 0) << (status == -SIGALRM ? "blocked on the pipe" : "not refused");
    EXPECT_TRUE(fs::is_fifo(pipe));
    EXPECT_EQ(Entries(folder), 1);
    EXPECT_EQ(WriteWholeFile("/dev/null", "bytes").fault, FileFault::NotRegularFile);
}

// Writes past 4 KiB fail as on a full disk (the file size limit, in a child): the old file keeps
// every byte, the temporary file is gone, and the outcome says the disk is full.
TEST_F(WholeFileFaultsTest, AFullDiskLeavesTheOldFileWhole) {
    const fs::path path = folder / "plot.png";
    const std::string old(3000, 'o');
    ASSERT_TRUE(Put(path, old));
    const int status = InChild([&] {
        LimitFileSize(4096);
        const FileOutcome outcome = WriteWholeFile(path.string(), std::string(100000, 'n'));
        if (outcome.fault != FileFault::NoSpace) return 1;
        if (outcome.step != FileStep::Write || !outcome.targetExisted) return 2;
        return 0;
    });
    EXPECT_EQ(status, 0);
    EXPECT_EQ(Contents(path), old);
    EXPECT_EQ(Entries(folder), 1);
}

// The same on a real file system that fills: a tmpfs of 64 KiB of its own (skipped where the
// system allows no mount namespace), and the same tmpfs made read-only.
TEST_F(WholeFileFaultsTest, AFullOrReadOnlyFileSystemLeavesTheOldFileWhole) {
    const fs::path mounted = folder / "disk";
    fs::create_directory(mounted);
    const fs::path path = mounted / "method.ostrel-method";
    const std::string old(20000, 'o');
    // 0: as expected; 77: no mount; else the step that failed.
    const int status = InChild([&] {
        if (!MountTinyFileSystem(mounted.string(), 64 * 1024)) return 77;
        if (!Put(path, old)) return 1;
        const FileOutcome full = WriteWholeFile(path.string(), std::string(200000, 'n'));
        if (full.fault != FileFault::NoSpace || Contents(path) != old) return 2;
        if (Entries(mounted) != 1) return 3;
        if (!RemountReadOnly(mounted.string())) return 77;
        const FileOutcome readOnly = WriteWholeFile(path.string(), "new");
        if (readOnly.fault != FileFault::ReadOnlyFileSystem || Contents(path) != old) return 4;
        return 0;
    });
    if (status == 77) GTEST_SKIP() << "no mount namespace here";
    EXPECT_EQ(status, 0);
}

// A user who may not write the file, or the folder its new copy goes into, is refused and the
// old file kept (root is made nobody first: it may write anything).
TEST_F(WholeFileFaultsTest, AFileOrFolderTheUserMayNotWriteIsRefusedAndKept) {
    const int status = InChild([&] {
        if (!DropPrivileges()) return 77;
        const fs::path readOnly = folder / "read-only.csv";
        if (!Put(readOnly, "old")) return 1;
        fs::permissions(readOnly, fs::perms::owner_read);
        const FileOutcome file = WriteWholeFile(readOnly.string(), "new");
        if (file.fault != FileFault::PermissionDenied || !file.targetExisted) return 2;
        if (Contents(readOnly) != "old") return 3;

        const fs::path closed = folder / "closed";
        fs::create_directory(closed);
        const fs::path inside = closed / "table.csv";
        if (!Put(inside, "old")) return 4;
        fs::permissions(closed, fs::perms::owner_read | fs::perms::owner_exec);
        const FileOutcome folderOutcome = WriteWholeFile(inside.string(), "new");
        fs::permissions(closed, fs::perms::owner_all);
        if (folderOutcome.fault != FileFault::PermissionDenied) return 5;
        if (Contents(inside) != "old" || Entries(closed) != 1) return 6;
        return 0;
    });
    if (status == 77) GTEST_SKIP() << "cannot give up the privileges";
    EXPECT_EQ(status, 0);
}

// A child saves two large contents in turn and is killed at random moments; after every kill the
// file is one of the two, byte for byte, never a cut or a mix.
TEST_F(WholeFileFaultsTest, AWriterKilledMidSaveLeavesOneWholeFile) {
    const fs::path path = folder / "method.ostrel-method";
    std::string first(1 << 21, 'a');
    std::string second(3 << 20, 'b');
    first.front() = '1';
    second.front() = '2';
    ASSERT_TRUE(WriteWholeFile(path.string(), first).Succeeded());
    std::mt19937 random(28);
    std::uniform_int_distribution<int> delayUs(0, 40000);
    // Kills go on until enough of them cut a save short (a loaded machine lands more of them
    // before the child's first save), within a bound.
    int leftOver = 0;  // temporary files of saves that a kill cut short
    constexpr int kWantedMidSave = 30;
    constexpr int kMaxKills = 600;
    for (int kill = 0; kill < kMaxKills && leftOver < kWantedMidSave; ++kill) {
        std::fflush(nullptr);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            for (unsigned save = 0;; ++save) {
                WriteWholeFile(path.string(), save % 2 == 0 ? second : first);
            }
        }
        std::this_thread::sleep_for(std::chrono::microseconds(delayUs(random)));
        ::kill(child, SIGKILL);
        int status = 0;
        waitpid(child, &status, 0);
        const std::string now = Contents(path);
        ASSERT_TRUE(now == first || now == second)
            << "after kill " << kill << ": " << now.size() << " bytes";
        for (const auto& entry : fs::directory_iterator(folder)) {
            if (entry.path() != path) {
                ++leftOver;
                fs::remove(entry.path());
            }
        }
    }
    // Without kills in the middle of a save the test shows nothing.
    EXPECT_GE(leftOver, kWantedMidSave);
    RecordProperty("kills_mid_save", leftOver);
}

}  // namespace
}  // namespace ostrel::testing

#endif
