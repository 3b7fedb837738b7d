#pragma once

#include <iosfwd>

namespace ostrel::cli {

// Exit statuses, sysexits.h's numbers, the same on every platform: a script can tell a wrong
// command from wrong values and from an output that could not be written.
inline constexpr int kUsageStatus = 64;         // unknown subcommand or option, options missing
inline constexpr int kDataStatus = 65;          // a value unreadable or physically meaningless
inline constexpr int kNoInputStatus = 66;       // an input file that cannot be read
inline constexpr int kCannotCreateStatus = 73;  // an output file that cannot be made
inline constexpr int kOutputErrorStatus = 74;   // an output that could not be written

// The whole command-line tool: reads argv, writes results to out and messages to err, and
// returns the process's exit status (0 on success).
int RunCommandLine(int argc, const char* const* argv, std::ostream& out, std::ostream& err);

}  // namespace ostrel::cli
