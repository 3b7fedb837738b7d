#include "MethodLimits.h"

namespace ostrel {

namespace {

// A thousand metres of capillary and a 10 mm bore are beyond any column; a million of anything
// else is beyond any instrument, and still far from where the figures lose their meaning.
constexpr double kMillion = 1e6;
constexpr double kLongestM = 1000;
constexpr double kWidestMm = 10;
constexpr double kThickestUm = 1000;
constexpr double kDynPerKpa = 1e4;
constexpr double kHighestDyn = kMillion * kDynPerKpa;

struct Limit {
    MethodInput input;
    double maximum;
};

constexpr Limit kLimits[] = {
    {MethodInput::ColumnLength, kLongestM},
    {MethodInput::InnerDiameter, kWidestMm},
    {MethodInput::FilmThickness, kThickestUm},
    {MethodInput::OutletPressure, kHighestDyn},
    {MethodInput::InletTemperature, kMillion},
    {MethodInput::InitialTemperature, kMillion},
    {MethodInput::InitialHold, kMillion},
    {MethodInput::RampRate, kMillion},
    {MethodInput::RampFinalTemperature, kMillion},
    {MethodInput::RampHold, kMillion},
    {MethodInput::SetPoint, kHighestDyn},
    {MethodInput::NewSetPoint, kHighestDyn},
    {MethodInput::TableStep, kMillion},
};

}  // namespace

std::optional<double> MaximumOf(MethodInput input) {
    for (const Limit& limit : kLimits) {
        if (limit.input == input) return limit.maximum;
    }
    return std::nullopt;
}

std::optional<InputError> CheckMaximum(double value, MethodInput input, SetupSide side, int ramp) {
    const std::optional<double> maximum = MaximumOf(input);
    if (maximum && value > *maximum) return InputError{input, InputFault::AboveLimit, side, ramp};
    return std::nullopt;
}

}  // namespace ostrel
