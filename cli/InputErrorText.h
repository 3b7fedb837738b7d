#pragma once

#include <string>

#include "method/InputError.h"

namespace ostrel::cli {

// One English sentence naming the input and what is wrong with it.
std::string DescribeInputError(const InputError& error);

// The same for calc, whose oven program is the one moment at --temp.
std::string DescribeCalcInputError(const InputError& error);

}  // namespace ostrel::cli
