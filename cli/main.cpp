/*
 * Hands the arguments and standard streams to RunCommandLine, returning its result.
 */
#include <iostream>

#include "CommandLine.h"

int main(int argc, char** argv) {
    return ostrel::cli::RunCommandLine(argc, argv, std::cout, std::cerr);
}
