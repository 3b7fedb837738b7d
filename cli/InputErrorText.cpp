/*
 * Builds one sentence from an InputError in two halves: Subject names the input and the option it
 * came from, and FaultText says what is wrong with it. The halves are joined by a single space, so
 * each fault phrase has to read on from "the ... (--option)". WordsFor supplies the names for the
 * first half, MaximumText the limit for the second. The calc variant swaps the first half for one
 * input and otherwise takes the same path.
 */
#include "InputErrorText.h"

#include "display/NumberText.h"
#include "flow/PressureUnit.h"
#include "method/MethodLimits.h"
#include "method/ProgramTable.h"

namespace ostrel::cli {

namespace {

struct InputWords {
    std::string name;
    std::string option;  // without its "--" or "--to-"; empty for the set point's three
};

// Every part of the oven program maps to "program", since one option text holds them all. Subject
// compares these strings with "program" and "gain", so a change of spelling here must be made
// there too, or such an error could be laid to the new column.
InputWords WordsFor(MethodInput input) {
    switch (input) {
        case MethodInput::ColumnLength:
            return {"column length", "length"};
        case MethodInput::InnerDiameter:
            return {"inner diameter", "diameter"};
        case MethodInput::FilmThickness:
            return {"film thickness", "film"};
        case MethodInput::OutletPressure:
            return {"outlet pressure", "outlet"};
        case MethodInput::InletTemperature:
            return {"inlet temperature", "inlet-temp"};
        case MethodInput::InitialTemperature:
            return {"initial oven temperature", "program"};
        case MethodInput::InitialHold:
            return {"initial hold", "program"};
        case MethodInput::RampRate:
            return {"rate", "program"};
        case MethodInput::RampFinalTemperature:
            return {"final temperature", "program"};
        case MethodInput::RampHold:
            return {"hold", "program"};
        case MethodInput::Program:
            return {"oven program", "program"};
        case MethodInput::SetPoint:
        case MethodInput::NewSetPoint:
            return {"set point", ""};
        case MethodInput::TableStep:
            return {"table step", "step"};
        case MethodInput::Time:
            return {"time", "program"};
        case MethodInput::SpeedGain:
            return {"speed gain", "gain"};
    }
    return {"input", ""};
}

// In the units the options are read in by default: metres, mm, um, C, min, C/min, kPa.
std::string MaximumText(MethodInput input) {
    // An input that has no maximum would read as 0 here; FaultText asks only for the AboveLimit
    // fault.
    const double maximum = MaximumOf(input).value_or(0);
    switch (input) {
        case MethodInput::ColumnLength:
            return FormatFixed(maximum, 0) + " m";
        case MethodInput::InnerDiameter:
            return FormatFixed(maximum, 0) + " mm";
        case MethodInput::FilmThickness:
            return FormatFixed(maximum, 0) + " um";
        case MethodInput::InletTemperature:
        case MethodInput::InitialTemperature:
        case MethodInput::RampFinalTemperature:
            return FormatFixed(maximum, 0) + " C";
        case MethodInput::RampRate:
            return FormatFixed(maximum, 0) + " C/min";
        case MethodInput::OutletPressure:
        case MethodInput::SetPoint:
        case MethodInput::NewSetPoint:
            // Pressure limits are held in dyn/cm^2, and a unit's factor is the dyn/cm^2 in one of
            // it, so dividing gives kPa: 1000000 / 10000 prints as "100 kPa".
            return FormatFixed(maximum / PressureUnitFactor(PressureUnit::Kpa), 0) + " kPa";
        default:
            return FormatFixed(maximum, 0) + " min";
    }
}

// NewSetPoint belongs to the new column whatever side the error carries, and SpeedGain never does;
// for the rest the side decides.
bool IsNewColumns(const InputError& error) {
    return error.input != MethodInput::SpeedGain &&
           (error.side == SetupSide::New || error.input == MethodInput::NewSetPoint);
}

// "the rate of ramp 2 (--program)", "the new column's inner diameter (--to-diameter)".
std::string Subject(const InputError& error) {
    const InputWords words = WordsFor(error.input);
    // The program and the gain belong to neither column.
    const bool ofColumn = words.option != "program" && words.option != "gain";
    // Both tests are needed: a ramp rate error on the New side still reads "the rate of ramp 2
    // (--program)", without "new column's" and without "--to-".
    const bool isNew = IsNewColumns(error) && ofColumn;
    const std::string prefix = isNew ? "--to-" : "--";
    // A set point may come from any of three options and the error does not say which, so all are
    // listed, each with the prefix: "--to-inlet, --to-flow or --to-velocity".
    const std::string option = words.option.empty()
                                   ? prefix + "inlet, " + prefix + "flow or " + prefix + "velocity"
                                   : prefix + words.option;
    std::string name = words.name;
    // Ramps are numbered from 1 and the number is printed as it stands; 0 means that the error
    // concerns no ramp in particular.
    if (error.ramp > 0) {
        name += " of ramp " + std::to_string(error.ramp);
    }
    // The explicit std::string makes the + a string concatenation: the conditional after it yields
    // a plain char pointer, and two pointers cannot be added.
    return std::string("the ") + (isNew ? "new column's " : "") + name + " (" + option + ")";
}

std::string FaultText(const InputError& error) {
    switch (error.fault) {
        case InputFault::NotFinite:
            return "is not a finite number";
        case InputFault::NotPositive:
            return "must be above zero";
        case InputFault::Negative:
            return "must not be negative";
        case InputFault::FilmFillsBore:
            return "leaves no bore: it must be less than half the inner diameter";
        case InputFault::AtOrBelowAbsoluteZero:
            return "must be above absolute zero (-273.15 C)";
        case InputFault::InletNotAboveOutlet:
            return "gives an inlet pressure at or below the outlet pressure";
        case InputFault::EmptyProgram:
            return "lasts no time: give it a hold or a ramp";
        // One fault, two wordings: reported against the rate, it is the rate that has to change;
        // reported against another input, it is the temperature the ramp should reach.
        case InputFault::NeverReachesFinal:
            return error.input == MethodInput::RampRate
                       ? "must be above zero"
                       : "must be above the temperature the ramp starts from";
        case InputFault::TooManyRows:
            // The number comes from the constant itself, so the message follows a change of the
            // limit.
            return "gives more than " + std::to_string(kMaxTableRows) + " rows: take a larger step";
        case InputFault::OutsideProgram:
            return "lies outside the program";
        case InputFault::NoSolution:
            return "has no finite physical answer for this column";
        case InputFault::DecimalComma:
            return "has a decimal comma: use a point";
        case InputFault::AboveLimit:
            return "must not be above " + MaximumText(error.input);
    }
    // Reached only by a fault that no case above returns for; the sentence stays whole.
    return "is wrong";
}

}  // namespace

std::string DescribeInputError(const InputError& error) {
    return Subject(error) + " " + FaultText(error);
}

std::string DescribeCalcInputError(const InputError& error) {
    // For calc this temperature comes from --temp, while Subject would call it the initial oven
    // temperature and point to --program. Only the subject is replaced: "the column temperature
    // (--temp) must be above absolute zero (-273.15 C)".
    if (error.input == MethodInput::InitialTemperature) {
        return "the column temperature (--temp) " + FaultText(error);
    }
    return DescribeInputError(error);
}

}  // namespace ostrel::cli
