#pragma once

#include <filesystem>
#include <string_view>

// The few system calls the whole-file writer needs, the same on POSIX and on Windows (its C
// runtime's descriptors, not windows.h). Each reports failure by an errno value.
namespace ostrel::system_file {

// A descriptor of a file that did not exist before, made for writing alone; -1 and error set when
// it cannot be made, EEXIST when the name is taken.
int CreateNew(const std::filesystem::path& path, int& error);
// Every byte written, through short writes and interruptions.
bool WriteAll(int descriptor, std::string_view bytes, int& error);
// The file's bytes on the disk, not only in the system's cache.
bool FlushToDisk(int descriptor, int& error);
bool Close(int descriptor, int& error);
// The permission bits of a file the new one replaces (nothing to do on Windows).
bool SetMode(int descriptor, std::filesystem::perms mode, int& error);
// Whether this process may write the existing file (its mode, or Windows's read-only mark).
bool MayWrite(const std::filesystem::path& path, int& error);
// The rename into the folder made lasting; best effort, as not every file system can.
void FlushFolder(const std::filesystem::path& folder);

}  // namespace ostrel::system_file
