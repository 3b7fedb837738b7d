#pragma once

#include <string>

namespace ostrel {

// Why a file was not read or written, in the terms a user can act on.
enum class FileFault {
    None,
    Missing,         // no such file, or no such folder on its path
    NotRegularFile,  // a folder, a pipe, a device or a socket: never opened
    TooLarge,        // read only: more bytes than the reader takes
    NoSpace,         // the disk, the quota or the process's file size limit is full
    PermissionDenied,
    ReadOnlyFileSystem,
    Other,  // the system's own text says what
};

// Where a write stopped: before a byte was written (the new file could not be made), or after.
enum class FileStep { Open, Write };

struct FileOutcome {
    FileFault fault = FileFault::None;
    FileStep step = FileStep::Open;
    std::string systemText;      // the system's description of the error, when there was one
    bool targetExisted = false;  // a write: whether a file was there to keep or to replace

    bool Succeeded() const { return fault == FileFault::None; }
};

// A file's bytes, or why there are none.
struct FileReading {
    std::string bytes;
    FileOutcome outcome;
};

}  // namespace ostrel
