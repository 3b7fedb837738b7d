#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "FileOutcome.h"

namespace ostrel {

// Writes bytes to the file at a UTF-8 path so that afterwards the file holds either all of them
// or, on any failure (a full disk, a killed process, a refused path), exactly what it held
// before. The bytes go to a new temporary file beside the target, are flushed to the disk and the
// temporary file is renamed over the target; on failure it is removed again.
//
// Only a regular file or a new name is written: anything else that exists there (a folder, a pipe,
// a device) is refused without being opened, so nothing blocks. A symbolic link to a regular file
// is written through: its target gets the bytes and the link stays. A file this process may not
// write is refused, not replaced. A replaced file keeps its permission bits.
FileOutcome WriteWholeFile(const std::string& path, std::string_view bytes);

// The bytes of the regular file at a UTF-8 path, or why not: missing, not a regular file (never
// opened), more than maxBytes, unreadable, or changed in size while read.
FileReading ReadWholeFile(const std::string& path, std::size_t maxBytes);

}  // namespace ostrel
