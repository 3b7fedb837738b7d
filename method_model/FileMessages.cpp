/*
 * Words a failed save or read for the user: a format text loaded through the window's controls,
 * filled with the path and a reason. Both public functions get that reason from ReasonOf, which
 * picks a loaded text by the outcome's fault and otherwise falls back on the text the outcome
 * carries.
 */
#include "FileMessages.h"

#include "MethodTexts.h"
#include "MethodWindowControls.h"
#include "display/NumberText.h"
#include "ids/MethodWindowIds.h"

namespace ostrel {

namespace {

using namespace method_ids;

// The reason as the second half of a sentence; the system's own words where it is none of ours.
std::string ReasonOf(const MethodWindowControls& controls, const FileOutcome& outcome, bool reading,
                     std::size_t maxBytes) {
    switch (outcome.fault) {
        case FileFault::Missing:
            // A missing path means the file itself on a read, but the folder meant to hold it on a
            // save.
            return controls.LoadString(reading ? kFileMissingReason : kFolderMissingReason);
        case FileFault::NotRegularFile:
            return controls.LoadString(kNotRegularFileReason);
        case FileFault::TooLarge:
            // The limit is shown in units of 1048576 bytes (1 << 20), divided as a double so that
            // fractions survive: 1572864 gives 1.5.
            return FillPlaceholders(controls.LoadString(kTooLargeReason),
                                    {FormatGeneral(static_cast<double>(maxBytes) / (1 << 20))});
        case FileFault::NoSpace:
            return controls.LoadString(kNoSpaceReason);
        case FileFault::PermissionDenied:
            return controls.LoadString(kAccessDeniedReason);
        case FileFault::ReadOnlyFileSystem:
            return controls.LoadString(kReadOnlyReason);
        case FileFault::None:
        case FileFault::Other:
            break;
    }
    return outcome.systemText;
}

}  // namespace

std::string DescribeSaveFailure(const MethodWindowControls& controls, const std::string& path,
                                const FileOutcome& outcome) {
    const int format = outcome.targetExisted ? kReplaceFailed : kSaveFailed;
    return FillPlaceholders(controls.LoadString(format),
                            {path, ReasonOf(controls, outcome, false, 0)});
}

std::string DescribeReadFailure(const MethodWindowControls& controls, const std::string& path,
                                const FileOutcome& outcome, std::size_t maxBytes) {
    return FillPlaceholders(controls.LoadString(kMethodUnreadable),
                            {path, ReasonOf(controls, outcome, true, maxBytes)});
}

}  // namespace ostrel
