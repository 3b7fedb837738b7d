/*
 * Replaces or reads a whole file and reports failures as a FileOutcome. A write finds the real
 * target through links, fills a new temporary file beside it, flushes and closes that file and
 * only then renames it over the target, so the name leads to the old bytes or to the new ones. A
 * read checks type and size before it opens the file. Saves share only the counter and the seed
 * behind the temporary names.
 */
#include "WholeFile.h"

#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <random>
#include <system_error>
#include <variant>

#include "SystemFile.h"

namespace ostrel {

namespace {

namespace fs = std::filesystem;

// From UTF-8, so that a Windows path beyond the ANSI code page reaches the file system.
fs::path PathOf(const std::string& path) {
    return fs::path(std::u8string(reinterpret_cast<const char8_t*>(path.data()), path.size()));
}

FileFault FaultOf(int error) {
    switch (error) {
        case ENOENT:
        // A file stands where the path needs a folder, so nothing can exist under that name.
        case ENOTDIR:
            return FileFault::Missing;
        case ENOSPC:
        case EFBIG:
#ifdef EDQUOT
        case EDQUOT:
#endif
            return FileFault::NoSpace;
        case EACCES:
        case EPERM:
            return FileFault::PermissionDenied;
#ifdef EROFS
        case EROFS:
            return FileFault::ReadOnlyFileSystem;
#endif
        case EISDIR:
            return FileFault::NotRegularFile;
        default:
            return FileFault::Other;
    }
}

FileOutcome Failure(int error, FileStep step) {
    return {FaultOf(error), step, std::generic_category().message(error)};
}

FileOutcome Failure(const std::error_code& error, FileStep step) {
    const std::error_condition condition = error.default_error_condition();
    // A Windows error code maps through its default condition to an errno value, so FaultOf serves
    // both platforms. A code without such a counterpart keeps its own category, gives 0 here and
    // becomes Other, with the system's text kept.
    const int number = condition.category() == std::generic_category() ? condition.value() : 0;
    return {number != 0 ? FaultOf(number) : FileFault::Other, step, error.message()};
}

// A name no other save uses: ".name.1f3a9c2e.tmp", the name cut so that the whole stays short.
fs::path TemporaryBeside(const fs::path& target, unsigned attempt) {
    static std::atomic<unsigned> counter{0};
    static const unsigned seed = std::random_device{}();
    const auto now =
        static_cast<unsigned>(std::chrono::steady_clock::now().time_since_epoch().count());
    char tag[16];
    // The seed tells processes apart and the counter tells calls apart: the multiplier is odd, so
    // different counts stay different in 32 bits. A clash costs only another attempt, as CreateNew
    // refuses a name that is taken.
    std::snprintf(tag, sizeof tag, "%08x",
                  seed ^ now ^ (counter.fetch_add(1) * 2654435761u) ^ attempt);
    std::u8string name = target.filename().u8string();
    constexpr std::size_t kKeptBytes = 64;
    if (name.size() > kKeptBytes) {
        // name[cut] is the first byte dropped. If a two-byte character sits at bytes 63 and 64,
        // cut steps back from 64 to 63 and the character goes as a whole.
        std::size_t cut = kKeptBytes;
        while (cut > 0 && (name[cut] & 0xC0) == 0x80) --cut;  // not inside a character
        name.resize(cut);
    }
    // The same folder keeps both names on one file system, which the rename needs to be a single
    // step.
    return target.parent_path() /
           fs::path(u8"." + name + u8"." + std::u8string(tag, tag + 8) + u8".tmp");
}

// The file the bytes replace: the path itself, or where its links lead; nothing when the path
// names something that must not be written.
struct Target {
    fs::path path;
    bool exists = false;
    fs::perms mode = fs::perms::none;
};

std::variant<Target, FileOutcome> FindTarget(const fs::path& path) {
    std::error_code error;
    const fs::file_status status = fs::status(path, error);  // through links
    // Tested before error, because a missing path may set error too, and here it is the normal
    // case of a new file.
    if (status.type() == fs::file_type::not_found) {
        // A link that leads nowhere is not a new name to write over.
        if (fs::is_symlink(fs::symlink_status(path, error))) {
            return FileOutcome{FileFault::NotRegularFile, FileStep::Open, {}};
        }
        return Target{path, false, fs::perms::none};
    }
    if (error) return Failure(error, FileStep::Open);
    if (status.type() != fs::file_type::regular) {
        return FileOutcome{FileFault::NotRegularFile, FileStep::Open, {}};
    }
    fs::path real = path;
    if (fs::is_symlink(fs::symlink_status(path, error))) {
        // A rename over the link would replace the link itself, so the work moves to the file it
        // leads to, and the temporary file goes into that file's folder.
        real = fs::canonical(path, error);
        if (error) return Failure(error, FileStep::Open);
    }
    int refusal = 0;
    // On POSIX a rename asks for write permission on the folder, not on the file it replaces, so
    // without this test a read-only file would be replaced.
    if (!system_file::MayWrite(real, refusal)) {
        FileOutcome refused = Failure(refusal, FileStep::Open);
        refused.targetExisted = true;
        return refused;
    }
    return Target{real, true, status.permissions()};
}

// Closes the descriptor on each path, but leaves the temporary file to the caller, which removes
// it on failure. The flush comes before the rename, or a crash could leave the target's name on a
// file whose bytes never reached the disk.
FileOutcome WriteThrough(const fs::path& target, const fs::path& temporary, int descriptor,
                         std::string_view bytes, const Target& replaced) {
    int error = 0;
    bool written = system_file::WriteAll(descriptor, bytes, error) &&
                   (!replaced.exists || system_file::SetMode(descriptor, replaced.mode, error)) &&
                   system_file::FlushToDisk(descriptor, error);
    int closeError = 0;
    // Close stands first in the condition so that it runs even after a failed write, whose error
    // is then kept as the cause. A failure of close alone still stops the rename, as some file
    // systems report a late write error only there.
    if (!system_file::Close(descriptor, closeError) && written) {
        written = false;
        error = closeError;
    }
    if (!written) return Failure(error, FileStep::Write);
    std::error_code renameError;
    // The descriptor must be closed by now: Windows does not rename a file that is held open this
    // way.
    fs::rename(temporary, target, renameError);
    if (renameError) return Failure(renameError, FileStep::Write);
    return {};
}

FileOutcome Write(const Target& target, std::string_view bytes) {
    fs::path temporary;
    int descriptor = -1;
    // Starting at EEXIST lets the loop begin. Only a taken name leads to another try, up to 100;
    // any other error ends the loop at once.
    int error = EEXIST;
    for (unsigned attempt = 0; descriptor < 0 && error == EEXIST && attempt < 100; ++attempt) {
        temporary = TemporaryBeside(target.path, attempt);
        descriptor = system_file::CreateNew(temporary, error);
    }
    if (descriptor < 0) return Failure(error, FileStep::Open);

    const FileOutcome outcome = WriteThrough(target.path, temporary, descriptor, bytes, target);
    std::error_code ignored;
    if (!outcome.Succeeded()) {
        // The result of the removal is dropped so that the caller sees the failure that led here.
        fs::remove(temporary, ignored);
    } else {
        // A bare name such as "a.txt" has an empty parent path, which stands for the current
        // folder.
        system_file::FlushFolder(target.path.parent_path().empty() ? fs::path(".")
                                                                   : target.path.parent_path());
    }
    return outcome;
}

}  // namespace

FileOutcome WriteWholeFile(const std::string& name, std::string_view bytes) {
    try {
        const fs::path path = PathOf(name);
        const auto found = FindTarget(path);
        if (const auto* refusal = std::get_if<FileOutcome>(&found)) return *refusal;
        const Target& target = std::get<Target>(found);
        FileOutcome outcome = Write(target, bytes);
        outcome.targetExisted = target.exists;
        return outcome;
    } catch (const std::system_error& error) {
        // A path that is not valid UTF-8 where the platform converts it.
        return {FileFault::Other, FileStep::Open, error.what()};
    } catch (const std::bad_alloc&) {
        return {FileFault::Other, FileStep::Open, "out of memory"};
    }
}

FileReading ReadWholeFile(const std::string& name, std::size_t maxBytes) {
    try {
        const fs::path file = PathOf(name);
        std::error_code error;
        const fs::file_status status = fs::status(file, error);
        if (status.type() == fs::file_type::not_found) {
            return {{}, {FileFault::Missing, FileStep::Open, error.message()}};
        }
        if (error) return {{}, Failure(error, FileStep::Open)};
        if (status.type() != fs::file_type::regular) {
            return {{}, {FileFault::NotRegularFile, FileStep::Open, {}}};
        }
        const std::uintmax_t size = fs::file_size(file, error);
        if (error) return {{}, Failure(error, FileStep::Open)};
        if (size > maxBytes) return {{}, {FileFault::TooLarge, FileStep::Open, {}}};
        // The stream gives no reason when it fails to open, so errno is cleared first: a value
        // found afterwards comes from the opening, and 0 means that no cause is known.
        errno = 0;
        std::ifstream in(file, std::ios::binary);
        if (!in) {
            const int opened = errno;
            return {{},
                    opened != 0 ? Failure(opened, FileStep::Open)
                                : FileOutcome{FileFault::Other, FileStep::Open, {}}};
        }
        std::string text(static_cast<std::size_t>(size), '\0');
        // If 10 bytes were expected and the file shrank to 8, gcount gives 8; if it grew to 12,
        // peek finds an eleventh byte. Both are refused below.
        in.read(text.data(), static_cast<std::streamsize>(size));
        // A file that changed size meanwhile is not read as something it never held.
        if (in.gcount() != static_cast<std::streamsize>(size) || in.peek() != EOF) {
            return {{}, {FileFault::Other, FileStep::Open, "the file changed while it was read"}};
        }
        return {std::move(text), {}};
    } catch (const std::system_error& error) {
        return {{}, {FileFault::Other, FileStep::Open, error.what()}};
    }
}

}  // namespace ostrel
