#pragma once

// Ways for a test to make file writes fail as a full or refused disk makes them fail: a child
// process (so that a blocked call or a kill cannot take the test run with it), a file size limit,
// a tiny file system of its own, a user without privileges. POSIX only.
#ifndef _WIN32

#include <fcntl.h>
#include <sched.h>
#include <signal.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <functional>
#include <string>

namespace ostrel::testing {

// body's exit status, run in a child process; -the signal when one ended it. A child still
// running after seconds is ended by SIGALRM, so that a call that blocks fails the test instead
// of hanging it.
inline int InChild(const std::function<int()>& body, unsigned seconds = 20) {
    std::fflush(nullptr);
    const pid_t child = fork();
    if (child < 0) return -1000;
    if (child == 0) {
        alarm(seconds);
        _exit(body());
    }
    int status = 0;
    while (waitpid(child, &status, 0) < 0) {
    }
    return WIFEXITED(status) ? WEXITSTATUS(status) : -WTERMSIG(status);
}

// From now on a write beyond bytes fails with EFBIG, as on a disk that is full there, instead of
// ending the process with SIGXFSZ. Gives the limit it replaced, for RestoreFileSizeLimit.
inline rlimit LimitFileSize(rlim_t bytes) {
    signal(SIGXFSZ, SIG_IGN);
    rlimit before{};
    getrlimit(RLIMIT_FSIZE, &before);
    rlimit limited = before;
    limited.rlim_cur = bytes;
    setrlimit(RLIMIT_FSIZE, &limited);
    return before;
}

inline void RestoreFileSizeLimit(const rlimit& before) {
    setrlimit(RLIMIT_FSIZE, &before);
    signal(SIGXFSZ, SIG_DFL);
}

namespace file_faults_detail {
inline bool WriteText(const char* path, const std::string& text) {
    const int file = open(path, O_WRONLY);
    if (file < 0) return false;
    const bool written = write(file, text.data(), text.size()) == ssize_t(text.size());
    close(file);
    return written;
}
}  // namespace file_faults_detail

// In a child process: a private tmpfs of bytes mounted at folder (an existing folder), seen by
// this process alone. False where the system allows no mount namespace.
inline bool MountTinyFileSystem(const std::string& folder, std::size_t bytes) {
    const uid_t uid = geteuid();
    const gid_t gid = getegid();
    if (unshare(CLONE_NEWNS) != 0) {
        if (unshare(CLONE_NEWUSER | CLONE_NEWNS) != 0) return false;
        using file_faults_detail::WriteText;
        WriteText("/proc/self/setgroups", "deny");
        if (!WriteText("/proc/self/uid_map", "0 " + std::to_string(uid) + " 1") ||
            !WriteText("/proc/self/gid_map", "0 " + std::to_string(gid) + " 1")) {
            return false;
        }
    }
    if (mount("none", "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0) return false;
    const std::string size = "size=" + std::to_string(bytes);
    return mount("tmpfs", folder.c_str(), "tmpfs", 0, size.c_str()) == 0;
}

// The mount at folder made read-only.
inline bool RemountReadOnly(const std::string& folder) {
    return mount("none", folder.c_str(), nullptr, MS_REMOUNT | MS_RDONLY, nullptr) == 0;
}

// In a child process: from now on without the privilege to write others' files (root becomes
// nobody). False when it cannot give it up.
inline bool DropPrivileges() {
    if (geteuid() != 0) return true;
    constexpr uid_t kNobody = 65534;
    return setgid(kNobody) == 0 && setuid(kNobody) == 0 && geteuid() == kNobody;
}

}  // namespace ostrel::testing

#endif
