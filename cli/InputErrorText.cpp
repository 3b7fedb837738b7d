#include "InputErrorText.h"

namespace ostrel::cli {

namespace {

std::string InputName(MethodInput input) {
    switch (input) {
        case MethodInput::ColumnLength:
            return "column length";
        case MethodInput::InnerDiameter:
            return "inner diameter";
        case MethodInput::FilmThickness:
            return "film thickness";
        case MethodInput::OutletPressure:
            return "outlet pressure";
        case MethodInput::InletTemperature:
            return "inlet temperature";
        case MethodInput::InitialTemperature:
            return "initial oven temperature";
        case MethodInput::InitialHold:
            return "initial hold";
        case MethodInput::RampRate:
            return "rate";
        case MethodInput::RampFinalTemperature:
            return "final temperature";
        case MethodInput::RampHold:
            return "hold";
        case MethodInput::Program:
            return "oven program";
        case MethodInput::SetPoint:
            return "set point (inlet pressure, flow or velocity)";
        case MethodInput::TableStep:
            return "table step";
        case MethodInput::Time:
            return "time";
        case MethodInput::SpeedGain:
            return "speed gain";
        case MethodInput::NewSetPoint:
            return "new set point (inlet pressure, flow or velocity)";
    }
    return "input";
}

std::string FaultText(InputFault fault) {
    switch (fault) {
        case InputFault::NotFinite:
            return "is not a finite number";
        case InputFault::NotPositive:
            return "must be above zero";
        case InputFault::Negative:
            return "must not be negative";
        case InputFault::FilmFillsBore:
            return "is as thick as the column's radius: no bore is left";
        case InputFault::AtOrBelowAbsoluteZero:
            return "is at or below absolute zero";
        case InputFault::InletNotAboveOutlet:
            return "gives an inlet pressure at or below the outlet pressure";
        case InputFault::EmptyProgram:
            return "lasts no time at all";
        case InputFault::NeverReachesFinal:
            return "never reaches its final temperature (rates must be above zero and final "
                   "temperatures must not fall)";
        case InputFault::TooManyRows:
            return "gives more rows than a table holds";
        case InputFault::OutsideProgram:
            return "lies outside the program";
        case InputFault::NoSolution:
            return "has no finite physical answer";
    }
    return "is wrong";
}

}  // namespace

std::string DescribeInputError(const InputError& error) {
    std::string subject = InputName(error.input);
    if (error.ramp > 0) {
        subject = "ramp " + std::to_string(error.ramp) + " " + subject;
    }
    if (error.side == SetupSide::New) {
        subject = "new column's " + subject;
    }
    return "the " + subject + " " + FaultText(error.fault);
}

}  // namespace ostrel::cli
