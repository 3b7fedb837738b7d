#pragma once

#include <string>

#include "files/FileOutcome.h"

namespace ostrel {

// An image a front end rendered, written whole; none rendered (no bytes) writes nothing.
FileOutcome WriteImageFile(const std::string& path, const std::string& bytes);

}  // namespace ostrel
