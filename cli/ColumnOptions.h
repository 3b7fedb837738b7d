#pragma once

#include <optional>
#include <stdexcept>
#include <string>

#include "flow/PressureUnit.h"
#include "method/ColumnSetup.h"
#include "method/ProgramTable.h"

// The texts of the options as typed, and their reading into the method tools' values.
namespace ostrel::cli {

// A value the user typed that cannot be read; the message names the option.
class BadInput : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// An input file named on the command line that cannot be opened or read.
class CannotReadInput : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Options missing, contradicting each other or outside their fixed choices.
class BadUsage : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct ColumnOptions {
    std::string gas = "He";
    std::string length;
    std::string diameter;
    std::string film;
    std::string outlet = "atm";
    std::string inletTemp = "250C";  // a usual split/splitless inlet
};

// At most one of the three is given; which one sets the control mode.
struct SetPointOptions {
    std::string inlet;
    std::string flow;
    std::string velocity;
};

// prefix is "--" or "--to-": the option names the messages quote. A pressure written without a
// unit is in bareUnit.
ColumnSetup ReadColumn(const ColumnOptions& options, const std::string& prefix,
                       PressureUnit bareUnit);
CarrierControl ReadSetPoint(const SetPointOptions& options, const std::string& prefix,
                            PressureUnit bareUnit);
TemperatureProgram ReadProgram(const std::string& text);
TableStep ReadStep(const std::string& text);
double ReadTemperature(const std::string& text, const std::string& option);
double ReadRate(const std::string& text, const std::string& option);
// dyn/cm^2; a bare number is in bareUnit.
double ReadPressure(const std::string& text, const std::string& option, PressureUnit bareUnit);
// An absolute pressure, which may also be in atm.
double ReadAbsolutePressure(const std::string& text, const std::string& option,
                            PressureUnit bareUnit);
double ReadPlainNumber(const std::string& text, const std::string& option);

// The pressure unit of the output: --unit if given, else the one the inlet was written in.
PressureUnit ReadDisplayUnit(const std::string& unitOption, const std::string& inletText);

// The unit of a pressure written as a bare number: --unit if given, else kPa.
PressureUnit ReadBareUnit(const std::string& unitOption);

}  // namespace ostrel::cli
