#pragma once

#include <string>

#include "files/FileOutcome.h"

namespace ostrel::cli {

// Why a file was not written or read, as the end of a message ("the disk is full").
std::string FileFaultText(const FileOutcome& outcome);

// "--output-program: cannot write 'p.csv': the disk is full; the file there is unchanged".
std::string WriteFailureText(const std::string& option, const std::string& name,
                             const FileOutcome& outcome);

}  // namespace ostrel::cli
