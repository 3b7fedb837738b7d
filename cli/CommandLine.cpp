#include "CommandLine.h"

#include <CLI/CLI.hpp>
#include <map>
#include <ostream>

#include "ColumnOptions.h"
#include "InputErrorText.h"
#include "Reports.h"
#include "SimulateCommand.h"
#include "method/InputCheck.h"

namespace ostrel::cli {

namespace {

constexpr const char* kExamples = R"(Examples:
  ostrel-cli calc --gas He --length 30m --diameter 0.25mm --film 0.25um --temp 100C --inlet 100kPa
  ostrel-cli calc --gas H2 --length 30m --diameter 0.25mm --film 0.25um --temp 40C --flow 1.2 --outlet vacuum
  ostrel-cli program --length 30m --diameter 0.25mm --film 0.25um --flow 1.0mL/min \
      --program 50C:2min,10C/min:200C:1min,20C/min:300C:5min --step 1min --format csv
  ostrel-cli translate --length 50m --diameter 0.25mm --film 0.25um --inlet 32.3psi \
      --program 100C:10min --to-gas H2 --lock
Pressures: kPa, psi, bar, kgf/cm2 (inlet gauge; outlet absolute, or atm, or vacuum).)";

struct Options {
    ColumnOptions column;
    SetPointOptions setPoint;
    std::string temperature;
    std::string program;
    std::string step;
    std::string unit;
    std::string format = "table";
    ColumnOptions newColumn;
    SetPointOptions newSetPoint;
    std::string gain;
    bool lock = false;
    CompoundOptions compounds;
};

void AddColumnOptions(CLI::App& command, ColumnOptions& column, const std::string& prefix) {
    const bool required = prefix == "--";
    command.add_option(prefix + "gas", column.gas, "carrier gas: He, H2, N2, Ar (or CH4)");
    command.add_option(prefix + "length", column.length, "column length, e.g. 30m")
        ->required(required);
    command.add_option(prefix + "diameter", column.diameter, "inner diameter, e.g. 0.25mm")
        ->required(required);
    command.add_option(prefix + "film", column.film, "film thickness, e.g. 0.25um")
        ->required(required);
    command.add_option(prefix + "outlet", column.outlet, "atm, vacuum or an absolute pressure");
    command.add_option(prefix + "inlet-temp", column.inletTemp, "inlet temperature, e.g. 250C");
}

void AddSetPointOptions(CLI::App& command, SetPointOptions& setPoint, const std::string& prefix,
                        const std::string& what) {
    command.add_option(prefix + "inlet", setPoint.inlet, "inlet pressure (gauge)" + what);
    command.add_option(prefix + "flow", setPoint.flow, "outlet flow, mL/min" + what);
    command.add_option(prefix + "velocity", setPoint.velocity, "average velocity, cm/s" + what);
}

void AddOutputOptions(CLI::App& command, Options& options) {
    command.add_option("--unit", options.unit,
                       "pressure unit of the output (default: the inlet's)");
    command.add_option("--format", options.format, "table (default), csv or json")
        ->check(CLI::IsMember({"table", "csv", "json"}));
}

OutputFormat FormatOf(const std::string& name) {
    static const std::map<std::string, OutputFormat> formats{
        {"table", OutputFormat::Table}, {"csv", OutputFormat::Csv}, {"json", OutputFormat::Json}};
    return formats.at(name);
}

// Columns left empty in the new setup keep the original's.
ColumnOptions NewColumnOptions(const ColumnOptions& original, ColumnOptions given,
                               const CLI::App& command) {
    const auto keep = [&](const char* option, std::string& value, const std::string& from) {
        if (command.count(option) == 0) {
            value = from;
        }
    };
    keep("--to-gas", given.gas, original.gas);
    keep("--to-length", given.length, original.length);
    keep("--to-diameter", given.diameter, original.diameter);
    keep("--to-film", given.film, original.film);
    keep("--to-outlet", given.outlet, original.outlet);
    keep("--to-inlet-temp", given.inletTemp, original.inletTemp);
    return given;
}

// A copy: the outcome is usually a temporary.
template <typename T>
T Checked(const Outcome<T>& outcome) {
    if (!outcome.IsOk()) {
        throw BadInput(DescribeInputError(outcome.Error()));
    }
    return outcome.Value();
}

void RunCalc(const Options& options, std::ostream& out) {
    const ColumnSetup setup = ReadColumn(options.column, "--");
    const CarrierControl control = ReadSetPoint(options.setPoint, "--");
    const TemperatureProgram oneMoment{ReadTemperature(options.temperature, "--temp"), 1, {}};
    const ProgramRow row = Checked(ComputeProgramRow(setup, oneMoment, control, 0));
    WriteTable(out,
               PointReport(row.point, setup.outletAbsDyn,
                           ReadDisplayUnit(options.unit, options.setPoint.inlet)),
               FormatOf(options.format));
}

void RunProgram(const Options& options, std::ostream& out) {
    const ColumnSetup setup = ReadColumn(options.column, "--");
    const CarrierControl control = ReadSetPoint(options.setPoint, "--");
    const auto rows = Checked(
        ComputeProgramTable(setup, ReadProgram(options.program), control, ReadStep(options.step)));
    WriteTable(out, ProgramReport(rows, ReadDisplayUnit(options.unit, options.setPoint.inlet)),
               FormatOf(options.format));
}

TranslationRequest ReadTranslation(const Options& options, const CLI::App& command) {
    TranslationRequest request;
    request.original = ReadColumn(options.column, "--");
    request.originalControl = ReadSetPoint(options.setPoint, "--");
    request.program = ReadProgram(options.program);
    request.translated =
        ReadColumn(NewColumnOptions(options.column, options.newColumn, command), "--to-");
    const int criteria = options.lock + !options.gain.empty() + !options.newSetPoint.inlet.empty() +
                         !options.newSetPoint.flow.empty() + !options.newSetPoint.velocity.empty();
    if (criteria != 1) {
        throw BadInput(
            "give exactly one of --lock, --gain, --to-inlet, --to-flow and --to-velocity");
    }
    if (options.lock) {
        request.criterion = TranslationCriterion::LockRetention;
    } else if (!options.gain.empty()) {
        request.criterion = TranslationCriterion::SpeedGain;
        request.value = ReadPlainNumber(options.gain, "--gain");
    } else {
        const CarrierControl control = ReadSetPoint(options.newSetPoint, "--to-");
        static const std::map<ControlMode, TranslationCriterion> criterionOf{
            {ControlMode::ConstantPressure, TranslationCriterion::InletPressure},
            {ControlMode::ConstantFlow, TranslationCriterion::Flow},
            {ControlMode::ConstantVelocity, TranslationCriterion::Velocity}};
        request.criterion = criterionOf.at(control.mode);
        request.value = control.setPoint;
    }
    return request;
}

void RunTranslate(const Options& options, const CLI::App& command, std::ostream& out,
                  std::ostream& err) {
    const TranslationRequest request = ReadTranslation(options, command);
    const MethodTranslation translation = Checked(TranslateMethod(request));
    const std::vector<Compound> compounds = ReadCompounds(options.compounds);
    const PressureUnit unit = ReadDisplayUnit(options.unit, options.setPoint.inlet);
    const OutputTable summary = TranslationSummary(translation, unit);
    const OutputTable segments = ProgramSegments(translation.program);
    if (translation.phaseRatiosDiffer) {
        err << "warning: the phase ratios differ by more than 1 %: elution order may change\n";
    }
    if (FormatOf(options.format) == OutputFormat::Json) {
        out << "{\n\"summary\": ";
        WriteJsonRows(out, summary);
        out << ",\n\"program\": ";
        WriteJsonRows(out, segments);
        if (!compounds.empty()) {
            out << ",\n\"compounds\": ";
            WriteJsonRows(
                out, RetentionChangeTable(request, translation, compounds, OutputFormat::Json));
        }
        out << "\n}\n";
        return;
    }
    WriteTable(out, summary, FormatOf(options.format));
    out << '\n';
    WriteTable(out, segments, FormatOf(options.format));
    if (!compounds.empty()) {
        out << '\n';
        WriteTable(out,
                   RetentionChangeTable(request, translation, compounds, FormatOf(options.format)),
                   FormatOf(options.format));
    }
}

}  // namespace

int RunCommandLine(int argc, const char* const* argv, std::ostream& out, std::ostream& err) {
    CLI::App app{"Ostrel's column pressure and flow figures on the command line.", "ostrel-cli"};
    app.footer(kExamples);
    app.require_subcommand(1);
    Options options;

    CLI::App* calc = app.add_subcommand("calc", "one calculation, as the calculator does it");
    AddColumnOptions(*calc, options.column, "--");
    calc->add_option("--temp", options.temperature, "column temperature, e.g. 100C")->required();
    AddSetPointOptions(*calc, options.setPoint, "--", "");
    AddOutputOptions(*calc, options);

    CLI::App* program = app.add_subcommand("program", "a table across an oven program");
    AddColumnOptions(*program, options.column, "--");
    AddSetPointOptions(*program, options.setPoint, "--", ", held across the program");
    program->add_option("--program", options.program, "e.g. 50C:2min,10C/min:200C:1min")
        ->required();
    program->add_option("--step", options.step, "rows every so many minutes or degrees: 1min, 10C");
    AddOutputOptions(*program, options);

    CLI::App* translate = app.add_subcommand("translate", "move a method to another column");
    AddColumnOptions(*translate, options.column, "--");
    AddSetPointOptions(*translate, options.setPoint, "--", " at the initial temperature");
    translate->add_option("--program", options.program, "the original oven program")->required();
    AddColumnOptions(*translate, options.newColumn, "--to-");
    AddSetPointOptions(*translate, options.newSetPoint, "--to-", " of the new column");
    translate->add_option("--gain", options.gain, "speed gain G");
    translate->add_flag("--lock", options.lock, "keep retention times (G = 1)");
    AddCompoundOptions(*translate, options.compounds, false);
    AddOutputOptions(*translate, options);

    SimulateOptions simulateOptions;
    CLI::App* simulate = AddSimulateCommand(app, simulateOptions);

    try {
        app.parse(argc, argv);
        if (calc->parsed()) {
            RunCalc(options, out);
        } else if (program->parsed()) {
            RunProgram(options, out);
        } else if (simulate->parsed()) {
            RunSimulate(simulateOptions, out, err);
        } else {
            RunTranslate(options, *translate, out, err);
        }
    } catch (const CLI::ParseError& error) {
        return app.exit(error, out, err);
    } catch (const BadInput& error) {
        err << "ostrel-cli: error: " << error.what() << '\n';
        return kBadInputStatus;
    }
    return 0;
}

}  // namespace ostrel::cli
