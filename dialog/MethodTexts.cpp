/*
 * Builds a refusal from resource strings, whose ids must run in the order of the enum values added
 * to them.
 */
#include "MethodTexts.h"

namespace ostrel {

QString DescribeRefusal(const ResourceDocument& resources, const InputError& error) {
    QString input = resources.String(method_ids::kFirstInputName + static_cast<int>(error.input));
    if (error.ramp > 0) {
        input = input.arg(error.ramp);
    }
    if (error.side == SetupSide::New) {
        input = resources.String(method_ids::kNewColumnInput).arg(input);
    }
    // Both texts go in at once, so a percent mark in the first is not replaced.
    return resources.String(method_ids::kRefusal)
        .arg(input, resources.String(method_ids::kFirstFault + static_cast<int>(error.fault)));
}

}  // namespace ostrel
