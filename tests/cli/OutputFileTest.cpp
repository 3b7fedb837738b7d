// The real ostrel-cli writing --output-program where the system refuses it: a full disk (the file
// size limit, set in the child that runs the tool) and a named pipe. The old file stays whole,
// the message says why, the exit status is the one the help names. POSIX.
#ifndef _WIN32

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "cli/CommandLine.h"
#include "tests/support/FileFaults.h"
#include "tests/support/TestFolder.h"

namespace ostrel::testing {
namespace {

namespace fs = std::filesystem;

struct ToolRun {
    int status;
    std::string err;
};

// The tool run with args, its standard error through a pipe (a file would be cut by the limit
// too); writes beyond fileSizeLimit bytes fail. Ended after 10 s if it blocks.
ToolRun RunTool(const std::vector<std::string>& args, rlim_t fileSizeLimit) {
    int pipeEnds[2];
    if (pipe(pipeEnds) != 0) return {-1, "no pipe"};
    std::fflush(nullptr);
    const pid_t child = fork();
    if (child == 0) {
        dup2(pipeEnds[1], STDERR_FILENO);
        const int nothing = open("/dev/null", O_WRONLY);
        dup2(nothing, STDOUT_FILENO);
        close(pipeEnds[0]);
        alarm(10);
        LimitFileSize(fileSizeLimit);
        std::vector<char*> argv{const_cast<char*>(OSTREL_CLI_PATH)};
        for (const std::string& arg : args) argv.push_back(const_cast<char*>(arg.c_str()));
        argv.push_back(nullptr);
        execv(OSTREL_CLI_PATH, argv.data());
        _exit(127);
    }
    close(pipeEnds[1]);
    std::string err;
    char buffer[512];
    for (ssize_t got; (got = read(pipeEnds[0], buffer, sizeof buffer)) > 0;)
        err.append(buffer, got);
    close(pipeEnds[0]);
    int status = 0;
    waitpid(child, &status, 0);
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -WTERMSIG(status), err};
}

std::string Contents(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class OutputFileTest : public ::testing::Test {
protected:
    static std::vector<std::string> Translate(const fs::path& output) {
        return {"translate",     "--length", "30m",     "--diameter", "0.25mm",
                "--film",        "0.25um",   "--inlet", "100kPa",     "--program",
                "50:2,10:200:1", "--to-gas", "H2",      "--lock",     "--output-program",
                output.string()};
    }

    TestFolder folder{"cli-output-"};
};

TEST_F(OutputFileTest, OnAFullDiskTheOldProgramFileStaysWhole) {
    const fs::path file = folder / "program.csv";
    std::ofstream(file, std::ios::binary) << "old program";
    const ToolRun run = RunTool(Translate(file), 16);
    EXPECT_EQ(run.status, cli::kOutputErrorStatus) << run.err;
    EXPECT_NE(run.err.find("--output-program: cannot write '" + file.string() +
                           "': the disk is full; the file there is unchanged"),
              std::string::npos)
        << run.err;
    EXPECT_EQ(Contents(file), "old program");
    EXPECT_EQ(std::distance(fs::directory_iterator(folder), fs::directory_iterator()), 1);

    const ToolRun whole = RunTool(Translate(file), RLIM_INFINITY);
    EXPECT_EQ(whole.status, 0) << whole.err;
    EXPECT_EQ(Contents(file).substr(0, 8), "segment,");
}

TEST_F(OutputFileTest, APipeIsRefusedWithoutBlocking) {
    const fs::path pipe = folder / "program.csv";
    ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
    const ToolRun run = RunTool(Translate(pipe), RLIM_INFINITY);
    EXPECT_EQ(run.status, cli::kCannotCreateStatus) << run.err;
    EXPECT_NE(run.err.find("not a regular file"), std::string::npos) << run.err;
    EXPECT_TRUE(fs::is_fifo(pipe));
}

// The compound file is read through the same reader: a pipe is refused, not waited on.
TEST_F(OutputFileTest, ACompoundFileThatIsAPipeIsRefusedWithoutBlocking) {
    const fs::path pipe = folder / "compounds.csv";
    ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
    const ToolRun run =
        RunTool({"simulate", "--length", "30m", "--diameter", "0.25mm", "--film", "0.25um",
                 "--inlet", "100kPa", "--program", "50:2,10:200:1", "--compounds", pipe.string()},
                RLIM_INFINITY);
    EXPECT_EQ(run.status, cli::kNoInputStatus) << run.err;
    EXPECT_NE(run.err.find("nor a readable file: not a regular file"), std::string::npos)
        << run.err;
    EXPECT_TRUE(fs::is_fifo(pipe));
}

}  // namespace
}  // namespace ostrel::testing

#endif
