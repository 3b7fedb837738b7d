/*
 * Reads a number with an optional unit and converts it to the program's units. SplitNumber parts
 * the number from the rest, and ParseWithUnits looks the rest up in the quantity's table.
 * Pressures take their own path, since the unit of a bare pressure is the caller's choice. Text
 * that cannot be read gives an empty optional. Ranges are not checked here: "-5m" is read as -5.
 */
#include "QuantityText.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <span>
#include <string_view>

#include "flow/Units.h"

namespace ostrel::cli {

namespace {

// value in the unit = number * factor + offset.
struct UnitSuffix {
    std::string_view suffix;
    double factor;
    // Zero for units that differ by a factor alone; kelvin is the one entry that sets it.
    double offset = 0;
};

constexpr double kKelvinOffset = 273.15;

// The empty suffix, present in every one of these tables, is what lets a bare number through.
// "30cm" gives 30 * 0.01 = 0.3 m.
constexpr UnitSuffix kLengthUnits[] = {{"", 1}, {"m", 1}, {"cm", 0.01}};
// Micro as the micro sign (U+00B5) and as the Greek mu (U+03BC): keyboards and fonts give either.
constexpr UnitSuffix kDiameterUnits[] = {
    {"", 1}, {"mm", 1}, {"um", 0.001}, {"\u00b5m", 0.001}, {"\u03bcm", 0.001}};
constexpr UnitSuffix kFilmUnits[] = {
    {"", 1}, {"um", 1}, {"\u00b5m", 1}, {"\u03bcm", 1}, {"nm", 0.001}};
// Kelvin has the same step as Celsius and only a shifted zero: "313.15K" gives 313.15 - 273.15 =
// 40 C.
constexpr UnitSuffix kTemperatureUnits[] = {{"", 1}, {"C", 1}, {"°C", 1}, {"K", 1, -kKelvinOffset}};
constexpr UnitSuffix kFlowUnits[] = {{"", 1}, {"mL/min", 1}};
constexpr UnitSuffix kVelocityUnits[] = {{"", 1}, {"cm/s", 1}};
// "90s" gives 90 / 60 = 1.5 min.
constexpr UnitSuffix kTimeUnits[] = {{"", 1}, {"min", 1}, {"s", 1.0 / 60}};
constexpr UnitSuffix kRateUnits[] = {{"", 1}, {"C/min", 1}, {"°C/min", 1}};
// With the empty suffix alone, a number followed by any unit is refused.
constexpr UnitSuffix kPlainUnits[] = {{"", 1}};

struct PressureName {
    std::string_view name;
    PressureUnit unit;
};

// The factors are not repeated here: a name leads to a PressureUnit, and PressureUnitFactor gives
// its size.
constexpr PressureName kPressureNames[] = {{"kPa", PressureUnit::Kpa},
                                           {"psi", PressureUnit::Psi},
                                           {"bar", PressureUnit::Bar},
                                           {"kgf/cm2", PressureUnit::KgfPerCm2},
                                           {"kgf/cm²", PressureUnit::KgfPerCm2}};

bool SameLetters(std::string_view a, std::string_view b) {
    // This form of std::equal compares lengths too, so "m" does not match "mm". The casts are
    // needed because tolower is undefined for a negative char, which the bytes of "°" or "²" can
    // be.
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        return std::tolower(static_cast<unsigned char>(x)) ==
               std::tolower(static_cast<unsigned char>(y));
    });
}

// The number at the start of text and the rest, without the space between them.
std::optional<std::pair<double, std::string_view>> SplitNumber(std::string_view text) {
    const char* first = text.data();
    const char* last = first + text.size();
    // from_chars accepts a leading minus but not a plus, so the plus is stepped over first.
    if (first != last && *first == '+') {
        ++first;
    }
    double value = 0;
    const auto [end, error] = std::from_chars(first, last, value, std::chars_format::general);
    // from_chars also reads "inf" and "nan" as numbers, hence the second test. A number too large
    // for a double comes back as an error.
    if (error != std::errc() || !std::isfinite(value)) {
        return std::nullopt;
    }
    // The rest is a view into the caller's text and must not outlive it. "14.5 psi" gives 14.5 and
    // "psi"; "2,5m" gives 2 and ",5m", which then matches no unit.
    std::string_view rest(end, static_cast<std::size_t>(last - end));
    while (!rest.empty() && rest.front() == ' ') {
        rest.remove_prefix(1);
    }
    return std::pair{value, rest};
}

std::optional<double> ParseWithUnits(const std::string& text, std::span<const UnitSuffix> units) {
    const auto split = SplitNumber(text);
    if (!split) {
        return std::nullopt;
    }
    for (const UnitSuffix& unit : units) {
        // The whole rest has to match, so text after a known unit makes the value unreadable
        // rather than being dropped.
        if (SameLetters(split->second, unit.suffix)) {
            return split->first * unit.factor + unit.offset;
        }
    }
    return std::nullopt;
}

}  // namespace

std::optional<double> ParseLength(const std::string& text) {
    return ParseWithUnits(text, kLengthUnits);
}
std::optional<double> ParseDiameter(const std::string& text) {
    return ParseWithUnits(text, kDiameterUnits);
}
std::optional<double> ParseFilm(const std::string& text) {
    return ParseWithUnits(text, kFilmUnits);
}
std::optional<double> ParseTemperature(const std::string& text) {
    return ParseWithUnits(text, kTemperatureUnits);
}
std::optional<double> ParseFlow(const std::string& text) {
    return ParseWithUnits(text, kFlowUnits);
}
std::optional<double> ParseVelocity(const std::string& text) {
    return ParseWithUnits(text, kVelocityUnits);
}
std::optional<double> ParseMinutes(const std::string& text) {
    return ParseWithUnits(text, kTimeUnits);
}
std::optional<double> ParseRate(const std::string& text) {
    return ParseWithUnits(text, kRateUnits);
}
std::optional<double> ParsePlainNumber(const std::string& text) {
    return ParseWithUnits(text, kPlainUnits);
}

std::optional<PressureUnit> ParsePressureUnitName(const std::string& text) {
    for (const PressureName& name : kPressureNames) {
        if (SameLetters(text, name.name)) {
            return name.unit;
        }
    }
    return std::nullopt;
}

std::optional<PressureUnit> PressureUnitOf(const std::string& text) {
    const auto split = SplitNumber(text);
    // A bare number gives no unit, because no pressure name is empty; the caller can tell it from
    // one written with a unit.
    return split ? ParsePressureUnitName(std::string(split->second)) : std::nullopt;
}

std::optional<double> ParsePressure(const std::string& text, PressureUnit bareUnit) {
    const auto split = SplitNumber(text);
    if (!split) {
        return std::nullopt;
    }
    // Has to come before the lookup by name, which would refuse the empty text.
    if (split->second.empty()) {
        return split->first * PressureUnitFactor(bareUnit);
    }
    const auto unit = ParsePressureUnitName(std::string(split->second));
    return unit ? std::optional(split->first * PressureUnitFactor(*unit)) : std::nullopt;
}

std::optional<double> ParseAbsolutePressure(const std::string& text, PressureUnit bareUnit) {
    const auto split = SplitNumber(text);
    // The atmosphere is not among the pressure names, so it is caught here before ParsePressure
    // would refuse it. Everything else, unreadable text included, is left to ParsePressure.
    if (split && SameLetters(split->second, "atm")) {
        return split->first * kStandardAtmosphereDyn;
    }
    return ParsePressure(text, bareUnit);
}

}  // namespace ostrel::cli
