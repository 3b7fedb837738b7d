/*
 * Turns option texts into the typed values of the method tools, and turns every text it cannot
 * read into an exception that carries the message for the user. The parsers answer with an empty
 * optional on failure; the functions here add the option's name and an example of a valid
 * spelling. BadInput marks a value that cannot be read, BadUsage a wrong combination of options or
 * a name outside a fixed list, and the caller chooses the exit status by that type. Pressures need
 * one more input, the unit of a bare number, so ReadBareUnit has to run before the functions that
 * take bareUnit.
 */
#include "ColumnOptions.h"

#include "GasName.h"
#include "ProgramText.h"
#include "QuantityText.h"
#include "display/UnitNames.h"
#include "flow/CarrierGasTable.h"

namespace ostrel::cli {

namespace {

using Parser = std::optional<double> (*)(const std::string&);

// Works for any parser that takes only the text. The pressure parsers also need the unit of a bare
// number, so their readers repeat this pattern themselves.
double Read(Parser parse, const std::string& text, const std::string& option,
            const char* examples) {
    const std::optional<double> value = parse(text);
    if (!value) {
        throw BadInput(option + ": cannot read '" + text + "' (write it as " + examples + ")");
    }
    return *value;
}

std::string BareUnitNote(PressureUnit bareUnit) {
    return "; a bare number is in " + std::string(PressureUnitSymbol(bareUnit)) +
           ", as --unit says";
}

// The two words are matched exactly, in lower case, before the text goes to the number parser.
// Vacuum is an absolute pressure of 0 dyn/cm^2, so 0 is a valid result here and not a sign of
// failure.
double ReadOutlet(const std::string& text, const std::string& option, PressureUnit bareUnit) {
    if (text == "atm") {
        return kStandardAtmosphereDyn;
    }
    if (text == "vacuum") {
        return 0;
    }
    const std::optional<double> value = ParseAbsolutePressure(text, bareUnit);
    if (!value) {
        throw BadInput(option + ": cannot read '" + text +
                       "' (write atm, vacuum or an absolute pressure such as 150kPa or 1atm" +
                       BareUnitNote(bareUnit) + ")");
    }
    return *value;
}

}  // namespace

ColumnSetup ReadColumn(const ColumnOptions& options, const std::string& prefix,
                       PressureUnit bareUnit) {
    const std::optional<int> gas = ParseGasName(options.gas);
    if (!gas) {
        throw BadInput(prefix + "gas: unknown gas '" + options.gas +
                       "' (write He, H2, N2, Ar or CH4, or helium, hydrogen, nitrogen, argon, "
                       "methane)");
    }
    ColumnSetup setup;
    // The name parser yields an index into CarrierGasTable; the setup keeps the entry found there,
    // not the name that was typed.
    setup.gas = CarrierGasTable::Entry(*gas);
    setup.lengthM = Read(ParseLength, options.length, prefix + "length", "30m or 3000cm");
    setup.innerDiameterMm =
        Read(ParseDiameter, options.diameter, prefix + "diameter", "0.25mm or 250um");
    setup.filmUm = Read(ParseFilm, options.film, prefix + "film", "0.25um or 250nm");
    setup.outletAbsDyn = ReadOutlet(options.outlet, prefix + "outlet", bareUnit);
    setup.inletTempC = ReadTemperature(options.inletTemp, prefix + "inlet-temp");
    return setup;
}

CarrierControl ReadSetPoint(const SetPointOptions& options, const std::string& prefix,
                            PressureUnit bareUnit) {
    // Each negated empty() counts as 0 or 1, so --inlet with --flow gives 2 and no option at all
    // gives 0; both are refused. An option given with an empty text counts as not given.
    const int given = !options.inlet.empty() + !options.flow.empty() + !options.velocity.empty();
    if (given != 1) {
        throw BadUsage("give exactly one of " + prefix + "inlet, " + prefix + "flow and " + prefix +
                       "velocity");
    }
    if (!options.flow.empty()) {
        return {ControlMode::ConstantFlow,
                Read(ParseFlow, options.flow, prefix + "flow", "1.2 or 1.2mL/min")};
    }
    if (!options.velocity.empty()) {
        return {ControlMode::ConstantVelocity,
                Read(ParseVelocity, options.velocity, prefix + "velocity", "35 or 35cm/s")};
    }
    // With exactly one text present and the other two ruled out above, this must be the inlet.
    return {ControlMode::ConstantPressure, ReadPressure(options.inlet, prefix + "inlet", bareUnit)};
}

TemperatureProgram ReadProgram(const std::string& text) {
    const std::optional<TemperatureProgram> program = ParseProgramText(text);
    if (!program) {
        throw BadInput("--program: cannot read '" + text +
                       "' (write the initial temperature and hold, then rate:final:hold for "
                       "each ramp, such as 50C:2min,10C/min:200C:1min)");
    }
    return *program;
}

TableStep ReadStep(const std::string& text) {
    // No step is a valid choice and yields a default-built TableStep.
    if (text.empty()) {
        return {};
    }
    // Minutes are tried first, so a text that both parsers accept is a step in time.
    if (const std::optional<double> minutes = ParseMinutes(text)) {
        return {StepKind::Minutes, *minutes};
    }
    const std::optional<double> degrees = ParseTemperature(text);
    // A step is a temperature difference, while the parser reads a point on a scale. 10C gives 10
    // either way, but 10K read as a temperature is -263.15 C, so a text ending in K is refused
    // even though it parses.
    if (!degrees || text.back() == 'K' || text.back() == 'k') {
        throw BadInput("--step: cannot read '" + text + "' (write minutes or degrees: 1min, 10C)");
    }
    return {StepKind::Degrees, *degrees};
}

double ReadTemperature(const std::string& text, const std::string& option) {
    return Read(ParseTemperature, text, option, "100C or 373.15K");
}

double ReadPressure(const std::string& text, const std::string& option, PressureUnit bareUnit) {
    const std::optional<double> value = ParsePressure(text, bareUnit);
    if (!value) {
        throw BadInput(option + ": cannot read '" + text +
                       "' as a pressure (write it as 100kPa, 14.5psi, 1bar or 1kgf/cm2" +
                       BareUnitNote(bareUnit) + ")");
    }
    return *value;
}

double ReadAbsolutePressure(const std::string& text, const std::string& option,
                            PressureUnit bareUnit) {
    const std::optional<double> value = ParseAbsolutePressure(text, bareUnit);
    if (!value) {
        throw BadInput(option + ": cannot read '" + text +
                       "' as a pressure (write it as 101.3kPa, 14.7psi, 1bar, 1kgf/cm2 or 1atm" +
                       BareUnitNote(bareUnit) + ")");
    }
    return *value;
}

double ReadRate(const std::string& text, const std::string& option) {
    return Read(ParseRate, text, option, "10C/min");
}

double ReadPlainNumber(const std::string& text, const std::string& option) {
    return Read(ParsePlainNumber, text, option, "a number such as 1.5");
}

PressureUnit ReadDisplayUnit(const std::string& unitOption, const std::string& inletText) {
    if (unitOption.empty()) {
        // Without --unit the output follows the inlet as typed: 14.5psi gives a report in psi. If
        // no unit is found in that text, the output is in kPa.
        return PressureUnitOf(inletText).value_or(PressureUnit::Kpa);
    }
    return ReadBareUnit(unitOption);
}

PressureUnit ReadBareUnit(const std::string& unitOption) {
    if (unitOption.empty()) {
        return PressureUnit::Kpa;
    }
    const std::optional<PressureUnit> unit = ParsePressureUnitName(unitOption);
    if (!unit) {
        // The unit is one of a fixed list, so an unknown name is BadUsage, unlike an unreadable
        // pressure, which is BadInput.
        throw BadUsage("--unit: unknown unit '" + unitOption + "' (kPa, psi, bar or kgf/cm2)");
    }
    return *unit;
}

}  // namespace ostrel::cli
