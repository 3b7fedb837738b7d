#pragma once

// Unit constants shared by the flow model and its callers.
namespace ostrel {

// Degrees Celsius to kelvin.
inline constexpr double kKelvinOffset = 273.15;

// One standard atmosphere, dyn/cm^2.
inline constexpr double kStandardAtmosphereDyn = 1013250.0;

// The temperature that outlet flows are referred to, K.
inline constexpr double kReferenceTemperatureK = 298.15;

inline constexpr double kCentimetresPerMetre = 100;
inline constexpr double kMicrometresPerMillimetre = 1000;
inline constexpr double kMicrometresPerCentimetre = 10000;
inline constexpr double kSecondsPerMinute = 60;
inline constexpr double kMicropoisePerPoise = 1000000;

}  // namespace ostrel
