#pragma once

#include <optional>
#include <string>

#include "flow/PressureUnit.h"

// Numbers with their units, as users write them ("30m", "0.25mm", "14.5psi", "40C").
// A bare number takes the quantity's usual unit. Results are in the units the method tools
// take: m, mm, um, degrees C, dyn/cm^2, mL/min, cm/s, min, C/min.
namespace ostrel::cli {

std::optional<double> ParseLength(const std::string& text);
std::optional<double> ParseDiameter(const std::string& text);
std::optional<double> ParseFilm(const std::string& text);
std::optional<double> ParseTemperature(const std::string& text);
// A bare number is taken in bareUnit.
std::optional<double> ParsePressure(const std::string& text, PressureUnit bareUnit);
// Also in standard atmospheres ("1atm"), which a gauge pressure is not read in: "1atm" above
// ambient is too easily written for the ambient itself.
std::optional<double> ParseAbsolutePressure(const std::string& text, PressureUnit bareUnit);
std::optional<double> ParseFlow(const std::string& text);
std::optional<double> ParseVelocity(const std::string& text);
std::optional<double> ParseMinutes(const std::string& text);
std::optional<double> ParseRate(const std::string& text);
std::optional<double> ParsePlainNumber(const std::string& text);

// The display unit a pressure is written in ("14.5psi" is psi), if it is one of the four.
std::optional<PressureUnit> PressureUnitOf(const std::string& text);
std::optional<PressureUnit> ParsePressureUnitName(const std::string& text);

}  // namespace ostrel::cli
