#pragma once

#include <optional>

#include "InputError.h"

// How far each input of a method may go, in the units the method holds it in (metres,
// millimetres, micrometres, degrees C, minutes, degrees C per minute, dyn/cm^2 for pressures).
// One table for the oven-program window's fields, the method files it writes and reads, and
// ostrel-cli: a method one of them accepts, the others take too. The bounds below (above zero,
// above absolute zero) are the physical checks' own.
namespace ostrel {

// The largest value input may take; none for an input without one (a speed gain, a flow).
std::optional<double> MaximumOf(MethodInput input);

// The refusal of a value above its input's maximum; none for a value within it or NaN.
std::optional<InputError> CheckMaximum(double value, MethodInput input,
                                       SetupSide side = SetupSide::Original, int ramp = 0);

}  // namespace ostrel
