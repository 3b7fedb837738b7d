#pragma once

#include <utility>
#include <variant>

namespace ostrel {

// The input that a refusal names. Ramp inputs also carry the ramp's number.
enum class MethodInput {
    ColumnLength,
    InnerDiameter,
    FilmThickness,
    OutletPressure,
    InletTemperature,
    InitialTemperature,
    InitialHold,
    RampRate,
    RampFinalTemperature,
    RampHold,
    Program,
    SetPoint,
    TableStep,
    Time,
    SpeedGain,
    NewSetPoint,
};

enum class InputFault {
    NotFinite,
    NotPositive,
    Negative,
    FilmFillsBore,  // the film is as thick as the radius: no bore is left
    AtOrBelowAbsoluteZero,
    InletNotAboveOutlet,
    EmptyProgram,       // the run lasts no time at all
    NeverReachesFinal,  // a ramp that does not rise, or rises toward a lower temperature
    TooManyRows,
    OutsideProgram,
    NoSolution,    // the physics gives no finite answer for these inputs
    DecimalComma,  // typed with a comma for the decimal point, which is not read
    AboveLimit,    // above its maximum (method/MethodLimits.h)
};

// Which of the two columns of a translation an input belongs to.
enum class SetupSide { Original, New };

struct InputError {
    MethodInput input;
    InputFault fault;
    SetupSide side = SetupSide::Original;
    int ramp = 0;  // 1-based; 0 when the input is not a ramp's

    bool operator==(const InputError&) const = default;
};

// A result, or the refusal of the input that made it meaningless.
template <typename T>
class Outcome {
public:
    Outcome(T result) : content(std::move(result)) {}
    Outcome(InputError error) : content(error) {}

    bool IsOk() const { return std::holds_alternative<T>(content); }
    const T& Value() const { return std::get<T>(content); }
    const InputError& Error() const { return std::get<InputError>(content); }

private:
    std::variant<T, InputError> content;
};

}  // namespace ostrel
