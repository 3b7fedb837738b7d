#pragma once

#include <optional>

#include "ColumnPoint.h"
#include "ColumnSetup.h"
#include "InputError.h"
#include "TemperatureProgram.h"

// Refusals of inputs that make no physical sense, each naming the input, so that no figure of
// the method tools is ever computed into an infinity or NaN.
namespace ostrel {

std::optional<InputError> CheckSetup(const ColumnSetup& setup, SetupSide side);

std::optional<InputError> CheckProgram(const TemperatureProgram& program);

// The set point against the setup: a pressure above the outlet, a flow or velocity above 0.
std::optional<InputError> CheckControl(const ColumnSetup& setup, const CarrierControl& control,
                                       SetupSide side, MethodInput input = MethodInput::SetPoint);

// A point whose figures are not all finite and positive has no physical answer.
std::optional<InputError> CheckPoint(const ColumnPoint& point, SetupSide side);

}  // namespace ostrel
