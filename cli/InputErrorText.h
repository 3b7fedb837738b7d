#pragma once

#include <string>

#include "method/InputError.h"

namespace ostrel::cli {

// One English sentence naming the input and what is wrong with it.
std::string DescribeInputError(const InputError& error);

}  // namespace ostrel::cli
