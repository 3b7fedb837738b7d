#pragma once

#include <cstddef>
#include <string>

#include "files/FileOutcome.h"

namespace ostrel {

class MethodWindowControls;

// Why the file at path was not saved, in the window's language, and that an old file there is
// unchanged.
std::string DescribeSaveFailure(const MethodWindowControls& controls, const std::string& path,
                                const FileOutcome& outcome);

// Why the file at path was not read; maxBytes is the reader's limit, named when it was passed.
std::string DescribeReadFailure(const MethodWindowControls& controls, const std::string& path,
                                const FileOutcome& outcome, std::size_t maxBytes);

}  // namespace ostrel
