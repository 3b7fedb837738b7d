/*
 * Thin wrappers over file descriptor calls, one set for Windows and one for POSIX, chosen at
 * compile time. A caller creates a descriptor, passes it to the write, mode and flush calls and
 * then closes it; nothing here keeps state between calls. A failure returns false or a negative
 * descriptor and copies errno into error, which success leaves untouched. The folder flush alone
 * reports nothing.
 */
#include "SystemFile.h"

#include <fcntl.h>
#include <sys/stat.h>

#include <cerrno>

#ifdef _WIN32
#include <io.h>
#else
#include <unistd.h>
#endif

namespace ostrel::system_file {

#ifdef _WIN32

int CreateNew(const std::filesystem::path& path, int& error) {
    const int descriptor =
        _wopen(path.c_str(), _O_WRONLY | _O_CREAT | _O_EXCL | _O_BINARY, _S_IREAD | _S_IWRITE);
    if (descriptor < 0) error = errno;
    return descriptor;
}

bool WriteAll(int descriptor, std::string_view bytes, int& error) {
    while (!bytes.empty()) {
        // _write returns its count as an int, so a chunk is held to 1 GiB to keep that count
        // positive; 3 GiB take at least three rounds.
        const unsigned chunk = bytes.size() > (1u << 30) ? (1u << 30) : unsigned(bytes.size());
        const int written = _write(descriptor, bytes.data(), chunk);
        if (written <= 0) {
            error = written < 0 ? errno : ENOSPC;
            return false;
        }
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

bool FlushToDisk(int descriptor, int& error) {
    if (_commit(descriptor) == 0) return true;
    error = errno;
    return false;
}

bool Close(int descriptor, int& error) {
    if (_close(descriptor) == 0) return true;
    error = errno;
    return false;
}

bool SetMode(int, std::filesystem::perms, int&) {
    return true;
}

bool MayWrite(const std::filesystem::path& path, int& error) {
    if (_waccess(path.c_str(), 2) == 0) return true;
    error = errno;
    return false;
}

void FlushFolder(const std::filesystem::path&) {}

#else

int CreateNew(const std::filesystem::path& path, int& error) {
    int descriptor = -1;
    do {
        descriptor = open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    } while (descriptor < 0 && errno == EINTR);
    if (descriptor < 0) error = errno;
    return descriptor;
}

bool WriteAll(int descriptor, std::string_view bytes, int& error) {
    while (!bytes.empty()) {
        const ssize_t written = write(descriptor, bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) {
            // A write that takes no bytes sets no errno. It counts as a full disk, which also ends
            // a loop that would otherwise spin.
            error = written < 0 ? errno : ENOSPC;
            return false;
        }
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

bool FlushToDisk(int descriptor, int& error) {
    if (fsync(descriptor) == 0) return true;
    error = errno;
    return false;
}

bool Close(int descriptor, int& error) {
    // An interrupted close counts as done: on Linux the descriptor is already released, and a
    // second close could hit one that another thread has just opened.
    if (close(descriptor) == 0 || errno == EINTR) return true;
    error = errno;
    return false;
}

bool SetMode(int descriptor, std::filesystem::perms mode, int& error) {
    // Unlike the mode given to open, this one is not narrowed by the process's umask.
    if (fchmod(descriptor, static_cast<mode_t>(mode & std::filesystem::perms::mask)) == 0) {
        return true;
    }
    error = errno;
    return false;
}

bool MayWrite(const std::filesystem::path& path, int& error) {
    if (access(path.c_str(), W_OK) == 0) return true;
    error = errno;
    return false;
}

void FlushFolder(const std::filesystem::path& folder) {
    const int descriptor = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor < 0) return;
    fsync(descriptor);
    close(descriptor);
}

#endif

}  // namespace ostrel::system_file
