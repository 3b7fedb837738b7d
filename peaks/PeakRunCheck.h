#pragma once

#include <optional>
#include <variant>

#include "PeakRun.h"
#include "method/InputError.h"

namespace ostrel {

// What is wrong with a run beyond the inputs the method tools already check.
enum class PeakRunFault {
    AmbientNotPositive,    // or not finite
    WrongSetPointCount,    // a pressure program needs one pressure per level
    NoReferenceViscosity,  // the reference law has no coefficients for the gas
    ToleranceOutOfRange,
};

using PeakRunError = std::variant<InputError, PeakRunFault>;

// Refuses a run that the simulation could only answer with infinities or NaN.
std::optional<PeakRunError> CheckPeakRun(const PeakRun& run);

}  // namespace ostrel
