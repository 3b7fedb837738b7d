#pragma once

#include <iosfwd>

namespace ostrel::cli {

// Exit status of a run whose input was refused after parsing.
inline constexpr int kBadInputStatus = 2;

// The whole command-line tool: reads argv, writes results to out and messages to err, and
// returns the process's exit status (0 on success).
int RunCommandLine(int argc, const char* const* argv, std::ostream& out, std::ostream& err);

}  // namespace ostrel::cli
