/*
 * Turns a failed file operation into the tail of an error message: a fixed phrase for a recognised
 * fault, otherwise the system's own text. WriteFailureText puts the option, the action and the
 * quoted file name in front of that phrase.
 */
#include "FileFaultText.h"

namespace ostrel::cli {

std::string FileFaultText(const FileOutcome& outcome) {
    switch (outcome.fault) {
        case FileFault::Missing:
            return "the folder does not exist";
        case FileFault::NotRegularFile:
            return "not a regular file (a folder, a pipe or a device)";
        case FileFault::TooLarge:
            return "the file is too large";
        case FileFault::NoSpace:
            return "the disk is full";
        case FileFault::PermissionDenied:
            return "permission denied";
        case FileFault::ReadOnlyFileSystem:
            return "read-only file system";
        case FileFault::None:
        case FileFault::Other:
            break;
    }
    // None and Other both end up here, so an outcome without system text still puts words after
    // the colon.
    return outcome.systemText.empty() ? "unknown error" : outcome.systemText;
}

std::string WriteFailureText(const std::string& option, const std::string& name,
                             const FileOutcome& outcome) {
    // A failure at any step but Write is worded "create".
    const char* action = outcome.step == FileStep::Write ? "write" : "create";
    return option + ": cannot " + action + " '" + name + "': " + FileFaultText(outcome) +
           (outcome.targetExisted ? "; the file there is unchanged" : "");
}

}  // namespace ostrel::cli
