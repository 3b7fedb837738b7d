/*
 * Runs one command line from its arguments to an exit status: CLI11 fills plain text fields, and
 * the Run function of the parsed subcommand turns them into values, computes, and writes the
 * report. The readers and Checked report failure by throwing, and RunCommandLine alone maps each
 * exception type to a status and an error line. Warnings go to the error stream before the report,
 * so the output stream carries nothing but the result. calc, program and translate share a single
 * Options object, which works because exactly one subcommand may be given; simulate has its own.
 * Inputs are read in full before anything is computed, so a bad option leaves the output empty.
 */
#include "CommandLine.h"

#include <CLI/CLI.hpp>
#include <map>
#include <optional>
#include <ostream>
#include <sstream>

#include "ColumnOptions.h"
#include "FileFaultText.h"
#include "GasName.h"
#include "InputErrorText.h"
#include "InputJson.h"
#include "JsonText.h"
#include "LimitOptions.h"
#include "Reports.h"
#include "SimulateCommand.h"
#include "WarningText.h"
#include "files/WholeFile.h"
#include "flow/Units.h"
#include "method/InputCheck.h"
#include "method/ProgramWarnings.h"
#include "method/TranslationWarnings.h"

namespace ostrel::cli {

namespace {

// A raw string, so its line breaks and backslashes appear in the help just as they stand here. The
// status list describes what the catch clauses of RunCommandLine return and has to change together
// with them.
constexpr const char* kExamples = R"(Examples:
  ostrel-cli calc --gas He --length 30m --diameter 0.25mm --film 0.25um --temp 100C --inlet 100kPa
  ostrel-cli calc --gas H2 --length 30m --diameter 0.25mm --film 0.25um --temp 40C --flow 1.2 --outlet vacuum
  ostrel-cli program --length 30m --diameter 0.25mm --film 0.25um --flow 1.0mL/min \
      --program 50C:2min,10C/min:200C:1min,20C/min:300C:5min --step 1min --format csv
  ostrel-cli translate --length 50m --diameter 0.25mm --film 0.25um --inlet 32.3psi \
      --program 100C:10min --to-gas H2 --lock
  ostrel-cli simulate --gas H2 --length 11.18m --diameter 0.104mm --film 0.104um \
      --inlet 310.3kPa --program 40C:1min,10C/min:300C:3min --compounds Leppert2020b
Pressures: kPa, psi, bar, kgf/cm2 (inlet gauge; outlet absolute, or atm, or vacuum); a bare
number is in the unit --unit names, else in kPa.
Exit status: 0 done (warnings, if any, on standard error); 64 wrong command line (unknown
subcommand or option, options missing or contradicting); 65 a value that cannot be read or has no
physical answer, or a damaged compound file; 66 a compound file that cannot be read;
73 an output file that cannot be created; 74 an output that cannot be written.)";

// These names must match the ones registered with add_subcommand: a subcommand missing from this
// list is refused before CLI11 sees it.
const char* const kSubcommands[] = {"calc", "program", "translate", "simulate"};

// CLI11 would call a mistyped subcommand a missing one.
void CheckSubcommandName(int argc, const char* const* argv) {
    // No argument, or a first argument that is an option such as --help or --version, is left to
    // CLI11.
    if (argc < 2 || argv[1][0] == '-') {
        return;
    }
    const std::string name = argv[1];
    for (const char* known : kSubcommands) {
        if (name == known) {
            return;
        }
    }
    throw BadUsage("'" + name + "' is not a subcommand: use calc, program, translate or simulate");
}

// CLI11 keeps references to these fields and writes them during parse, so the object must outlive
// the parse. The values stay as typed until a Run function reads them, which lets the messages
// quote the user's own text. A field that the parsed subcommand does not offer keeps its default.
struct Options {
    ColumnOptions column;
    SetPointOptions setPoint;
    std::string temperature;
    std::string program;
    std::string step;
    std::string unit;
    std::string format = "table";
    std::string part;
    std::string outputProgram;
    LimitOptions limits;
    // This starts with the same defaults as column, He, atm and 250C among them, so its contents
    // do not show what the user gave; NewColumnOptions asks CLI11 instead.
    ColumnOptions newColumn;
    SetPointOptions newSetPoint;
    std::string gain;
    bool lock = false;
    CompoundOptions compounds;
};

// An output file that cannot be made.
class CannotCreate : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// An output that could not be written to the end.
class CannotWrite : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

void AddColumnOptions(CLI::App& command, ColumnOptions& column, const std::string& prefix) {
    // Length, diameter and film are required for the original column only. With the prefix --to-
    // they may be left out, and NewColumnOptions fills them in.
    const bool required = prefix == "--";
    command.add_option(prefix + "gas", column.gas, "carrier gas: He, H2, N2, Ar (or CH4)");
    command.add_option(prefix + "length", column.length, "column length, e.g. 30m")
        ->required(required);
    command.add_option(prefix + "diameter", column.diameter, "inner diameter, e.g. 0.25mm")
        ->required(required);
    command.add_option(prefix + "film", column.film, "film thickness, e.g. 0.25um")
        ->required(required);
    command.add_option(prefix + "outlet", column.outlet, "atm, vacuum or an absolute pressure");
    command.add_option(prefix + "inlet-temp", column.inletTemp,
                       "inlet temperature of the inlet flow (default 250C)");
}

// None of the three is marked as required, because the rule is exactly one of them, which
// ReadSetPoint checks after the parse. The text in what is appended to each help line to say which
// moment or column the value applies to.
void AddSetPointOptions(CLI::App& command, SetPointOptions& setPoint, const std::string& prefix,
                        const std::string& what) {
    command.add_option(prefix + "inlet", setPoint.inlet, "inlet pressure (gauge)" + what);
    command.add_option(prefix + "flow", setPoint.flow, "outlet flow, mL/min (25 C, 1 atm)" + what);
    command.add_option(prefix + "velocity", setPoint.velocity, "average velocity, cm/s" + what);
}

void AddOutputOptions(CLI::App& command, Options& options) {
    command.add_option("--unit", options.unit,
                       "pressure unit of bare numbers (default kPa) and of the output (default: "
                       "the inlet's); JSON is always in kPa");
    command.add_option("--format", options.format, "table (default), csv or json")
        ->check(CLI::IsMember({"table", "csv", "json"}));
    AddLimitOptions(command, options.limits);
}

OutputFormat FormatOf(const std::string& name) {
    static const std::map<std::string, OutputFormat> formats{
        {"table", OutputFormat::Table}, {"csv", OutputFormat::Csv}, {"json", OutputFormat::Json}};
    // at() throws for an unknown name. The IsMember check on --format keeps such a name from
    // getting this far, so a new format has to be added in both places.
    return formats.at(name);
}

// JSON keeps one set of keys whatever the display unit.
PressureUnit OutputUnit(const Options& options) {
    // Only the output is fixed to kPa; bare numbers typed by the user still follow --unit. For
    // example, --unit psi --format json reads --inlet 14.5 as psi and reports kPa.
    if (FormatOf(options.format) == OutputFormat::Json) {
        return PressureUnit::Kpa;
    }
    return ReadDisplayUnit(options.unit, options.setPoint.inlet);
}

std::string FormulaOf(const ColumnOptions& column) {
    // Callers use this after ReadColumn has accepted the same gas text, so the fallback to entry 0
    // only satisfies the optional and is not a default gas.
    return GasFormula(ParseGasName(column.gas).value_or(0));
}

// Columns left empty in the new setup keep the original's.
ColumnOptions NewColumnOptions(const ColumnOptions& original, ColumnOptions given,
                               const CLI::App& command) {
    // The test is whether the option was typed, not whether the text is empty, since gas, outlet
    // and inlet temperature have defaults. With --gas N2 and no --to-gas, an emptiness test would
    // find He and silently change the gas. The command must be the one that registered the --to-
    // options, because count() throws for a name it does not know.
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
T Checked(const Outcome<T>& outcome,
          std::string (*describe)(const InputError&) = DescribeInputError) {
    // Turns a failed computation into BadInput, so a value without a physical answer ends with the
    // same status as one that cannot be read. The describe function lets a subcommand word the
    // error in terms of its own options, as calc does.
    if (!outcome.IsOk()) {
        throw BadInput(describe(outcome.Error()));
    }
    return outcome.Value();
}

std::string FlowReferenceJson() {
    // The reference conditions to which the flow figures in mL/min apply. Pressures are held in
    // dyn/cm^2 and 1 kPa is 10000 of them, so a standard atmosphere of 1013250 is written as
    // 101.325.
    return JsonObject({{"temperature_C", JsonNumber(25)},
                       {"pressure_kPa", JsonNumber(kStandardAtmosphereDyn / 10000)}});
}

// Meant for the two text formats. Anything but Csv is written aligned, so callers have to handle
// Json before they come here.
void WriteTextOrCsv(std::ostream& out, const OutputTable& table, OutputFormat format) {
    if (format == OutputFormat::Csv) {
        WriteCsv(out, table);
    } else {
        WriteAligned(out, table);
    }
}

void RunCalc(const Options& options, std::ostream& out, std::ostream& err) {
    // Two units are in play: bareUnit reads numbers typed without a unit, unit is for display.
    // With --inlet 14.5psi and no --unit, bare numbers elsewhere are in kPa while the report is in
    // psi.
    const PressureUnit bareUnit = ReadBareUnit(options.unit);
    const PressureUnit unit = OutputUnit(options);
    const WarningLimits limits = ReadLimits(options.limits, bareUnit);
    const ColumnSetup setup = ReadColumn(options.column, "--", bareUnit);
    const CarrierControl control = ReadSetPoint(options.setPoint, "--", bareUnit);
    // A single calculation is treated as an oven program held for one minute without ramps and
    // evaluated at time 0. That way calc uses the same row computation and the same warnings as
    // program.
    const TemperatureProgram oneMoment{ReadTemperature(options.temperature, "--temp"), 1, {}};
    const ProgramRow row =
        Checked(ComputeProgramRow(setup, oneMoment, control, 0), DescribeCalcInputError);

    // The warning search expects a control mode with its rows, so the one row is wrapped as a
    // table of length one.
    const std::vector<Warning> warnings =
        LimitWarnings(FindProgramWarnings(setup, oneMoment, {{control.mode, {row}}}, limits), unit);
    WriteWarnings(err, warnings);
    const OutputTable table = PointReport(row.point, setup, unit);
    if (FormatOf(options.format) != OutputFormat::Json) {
        WriteTextOrCsv(out, table, FormatOf(options.format));
        return;
    }
    // The inputs are echoed as the values that were read, not as the texts typed, so a reader of
    // the JSON can see how each option was understood.
    WriteJsonDocument(
        out, {{"command", JsonString("calc")},
              {"inputs", JsonObject({{"column", ColumnJson(setup, FormulaOf(options.column))},
                                     {"set_point", ControlJson(control)},
                                     {"oven_temp_C", JsonNumber(oneMoment.initialTempC)},
                                     {"limits", LimitsJson(limits)}})},
              {"flow_reference", FlowReferenceJson()},
              {"result", JsonRecord(table)},
              {"warnings", WarningsJson(warnings)}});
}

void RunProgram(const Options& options, std::ostream& out, std::ostream& err) {
    const PressureUnit bareUnit = ReadBareUnit(options.unit);
    const PressureUnit unit = OutputUnit(options);
    const WarningLimits limits = ReadLimits(options.limits, bareUnit);
    const ColumnSetup setup = ReadColumn(options.column, "--", bareUnit);
    const CarrierControl control = ReadSetPoint(options.setPoint, "--", bareUnit);
    const TemperatureProgram program = ReadProgram(options.program);
    const TableStep step = ReadStep(options.step);
    // The rows feed both the warning search and the report, so the warnings refer to the very
    // figures that are printed.
    const auto rows = Checked(ComputeProgramTable(setup, program, control, step));

    const std::vector<Warning> warnings =
        LimitWarnings(FindProgramWarnings(setup, program, {{control.mode, rows}}, limits), unit);
    WriteWarnings(err, warnings);
    const OutputTable table = ProgramReport(rows, setup, unit);
    if (FormatOf(options.format) != OutputFormat::Json) {
        WriteTextOrCsv(out, table, FormatOf(options.format));
        return;
    }
    WriteJsonDocument(
        out, {{"command", JsonString("program")},
              {"inputs", JsonObject({{"column", ColumnJson(setup, FormulaOf(options.column))},
                                     {"set_point", ControlJson(control)},
                                     {"program", ProgramJson(program)},
                                     {"step", StepJson(step)},
                                     {"limits", LimitsJson(limits)}})},
              {"flow_reference", FlowReferenceJson()},
              {"rows", JsonRows(table)},
              {"warnings", WarningsJson(warnings)}});
}

TranslationRequest ReadTranslation(const Options& options, const CLI::App& command,
                                   PressureUnit bareUnit) {
    TranslationRequest request;
    request.original = ReadColumn(options.column, "--", bareUnit);
    request.originalControl = ReadSetPoint(options.setPoint, "--", bareUnit);
    request.program = ReadProgram(options.program);
    // The new column is completed from the original's texts before it is read. It therefore goes
    // through the same parsing, but an error in it is reported under the --to- option names.
    request.translated =
        ReadColumn(NewColumnOptions(options.column, options.newColumn, command), "--to-", bareUnit);
    // Five ways to fix the new carrier setting, counted as 0 or 1 each: --lock with --to-flow
    // gives 2 and is refused, as is giving none.
    const int criteria = options.lock + !options.gain.empty() + !options.newSetPoint.inlet.empty() +
                         !options.newSetPoint.flow.empty() + !options.newSetPoint.velocity.empty();
    if (criteria != 1) {
        throw BadUsage(
            "give exactly one of --lock, --gain, --to-inlet, --to-flow and --to-velocity");
    }
    if (options.lock) {
        // Locking needs no number, so request.value keeps its initial value here.
        request.criterion = TranslationCriterion::LockRetention;
    } else if (!options.gain.empty()) {
        request.criterion = TranslationCriterion::SpeedGain;
        request.value = ReadPlainNumber(options.gain, "--gain");
    } else {
        // The count above leaves exactly one of the three set points here, so the check inside
        // ReadSetPoint passes. The map covers the three modes ReadSetPoint can return; a new mode
        // needs an entry, or at() throws.
        const CarrierControl control = ReadSetPoint(options.newSetPoint, "--to-", bareUnit);
        static const std::map<ControlMode, TranslationCriterion> criterionOf{
            {ControlMode::ConstantPressure, TranslationCriterion::InletPressure},
            {ControlMode::ConstantFlow, TranslationCriterion::Flow},
            {ControlMode::ConstantVelocity, TranslationCriterion::Velocity}};
        request.criterion = criterionOf.at(control.mode);
        request.value = control.setPoint;
    }
    return request;
}

std::vector<Warning> TranslationWarnings(const MethodTranslation& translation,
                                         const ColumnSetup& newSetup, const WarningLimits& limits,
                                         PressureUnit unit) {
    std::vector<Warning> warnings =
        LimitWarnings(FindTranslationWarnings(translation, newSetup, limits), unit);
    // This one comes from a flag of the translation itself, not from the limits, so it is appended
    // here after the limit warnings. It has to happen before WriteWarnings and WarningsJson run,
    // so that both show the same list.
    if (translation.phaseRatiosDiffer) {
        warnings.push_back({"phase_ratios_differ",
                            "the phase ratios differ by more than 1 %: elution order may change"});
    }
    return warnings;
}

// The program as CSV in a file of its own, so that standard output keeps one table.
void WriteProgramFile(const std::string& name, const OutputTable& segments) {
    // The text is built in memory first, so the file is handed over in a single call and one
    // outcome covers the whole write.
    std::ostringstream csv;
    WriteCsv(csv, segments);
    const FileOutcome outcome = WriteWholeFile(name, csv.str());
    if (outcome.Succeeded()) return;
    const std::string what = WriteFailureText("--output-program", name, outcome);
    // A failure while writing means the file could be made but not completed, which has its own
    // exit status; a failure in any other step counts as a file that cannot be created.
    if (outcome.step == FileStep::Write) throw CannotWrite(what);
    throw CannotCreate(what);
}

// The one table --part names; the aligned text without --part shows them all, CSV the summary.
void WriteTranslationText(std::ostream& out, const Options& options, const OutputTable& summary,
                          const OutputTable& segments,
                          const std::optional<OutputTable>& compounds) {
    const OutputFormat format = FormatOf(options.format);
    // An empty --part and --part summary both fall through to the last two branches, which print
    // the summary: as CSV, or as a record in the table format.
    if (options.part == "program") {
        WriteTextOrCsv(out, segments, format);
    } else if (options.part == "compounds") {
        WriteTextOrCsv(out, *compounds, format);
    } else if (format == OutputFormat::Csv) {
        WriteCsv(out, summary);
    } else {
        WriteRecord(out, summary);
    }
    // One table has been written by now. It is all there is when --part names a table or the
    // format is CSV, where a second table with other columns would break the file for its readers.
    // Only the aligned text without --part goes on, with a blank line before each further table.
    if (!options.part.empty() || format == OutputFormat::Csv) {
        return;
    }
    out << '\n';
    WriteAligned(out, segments);
    if (compounds) {
        out << '\n';
        WriteAligned(out, *compounds);
    }
}

void RunTranslate(const Options& options, const CLI::App& command, std::ostream& out,
                  std::ostream& err) {
    // Checked before anything is read or computed, since the compounds table cannot exist without
    // a source of compounds.
    if (options.part == "compounds" && options.compounds.source.empty()) {
        throw BadUsage("--part compounds needs --compounds");
    }
    const PressureUnit bareUnit = ReadBareUnit(options.unit);
    const PressureUnit unit = OutputUnit(options);
    const WarningLimits limits = ReadLimits(options.limits, bareUnit);
    const TranslationRequest request = ReadTranslation(options, command, bareUnit);
    const MethodTranslation translation = Checked(TranslateMethod(request));
    const CompoundSelection selection = ReadCompounds(options.compounds);
    const std::vector<Warning> warnings =
        TranslationWarnings(translation, request.translated, limits, unit);
    WriteWarnings(err, warnings);
    const OutputTable summary = TranslationSummary(translation, unit);
    const OutputTable segments = ProgramSegments(translation.program);
    std::optional<OutputTable> compounds;
    // Left empty when no compounds were selected. The text output and the JSON both test this
    // optional, so the table and its JSON members appear or vanish together.
    if (!selection.compounds.empty()) {
        compounds = RetentionChangeTable(request, translation, selection.compounds);
    }
    // Written ahead of the report and whatever the format: if the file fails, the exception leaves
    // standard output empty instead of following a complete report with an error.
    if (!options.outputProgram.empty()) {
        WriteProgramFile(options.outputProgram, segments);
    }
    if (FormatOf(options.format) != OutputFormat::Json) {
        WriteTranslationText(out, options, summary, segments, compounds);
        return;
    }
    // The completed texts are built again because the request holds only values that were read,
    // while the JSON names the gas by the formula found from its text. With --gas He and no
    // --to-gas, new_column shows helium's formula too.
    const ColumnOptions newColumn = NewColumnOptions(options.column, options.newColumn, command);
    // A vector of pairs keeps the members in the order they are added, and lets the compounds be
    // left out entirely instead of written as null.
    std::vector<std::pair<std::string, std::string>> inputs{
        {"column", ColumnJson(request.original, FormulaOf(options.column))},
        {"set_point", ControlJson(request.originalControl)},
        {"program", ProgramJson(request.program)},
        {"new_column", ColumnJson(request.translated, FormulaOf(newColumn))},
        {"new_carrier", CriterionJson(request)},
        {"limits", LimitsJson(limits)}};
    if (compounds) {
        inputs.emplace_back("compounds", CompoundsInputJson(selection, ViscosityLaw::Calculator));
    }
    std::vector<std::pair<std::string, std::string>> members{
        {"command", JsonString("translate")},
        {"inputs", JsonObject(inputs)},
        {"flow_reference", FlowReferenceJson()},
        {"summary", JsonRecord(summary)},
        {"program", JsonRows(segments)}};
    if (compounds) {
        members.emplace_back("compounds", JsonRows(*compounds));
    }
    // Added after the optional compounds so that the warnings stay the last member, as in the
    // other subcommands.
    members.emplace_back("warnings", WarningsJson(warnings));
    WriteJsonDocument(out, members);
}

// The app owns the subcommand; the returned pointer is kept only to ask after the parse whether
// this one was chosen.
CLI::App* AddCalc(CLI::App& app, Options& options) {
    CLI::App* calc = app.add_subcommand("calc", "one calculation, as the calculator does it");
    AddColumnOptions(*calc, options.column, "--");
    calc->add_option("--temp", options.temperature, "column temperature, e.g. 100C")->required();
    AddSetPointOptions(*calc, options.setPoint, "--", "");
    AddOutputOptions(*calc, options);
    return calc;
}

CLI::App* AddProgram(CLI::App& app, Options& options) {
    CLI::App* program = app.add_subcommand("program", "a table across an oven program");
    AddColumnOptions(*program, options.column, "--");
    AddSetPointOptions(*program, options.setPoint, "--", ", held across the program");
    program->add_option("--program", options.program, "e.g. 50C:2min,10C/min:200C:1min")
        ->required();
    // Optional: if it is left out the text stays empty, which ReadStep accepts.
    program->add_option("--step", options.step, "rows every so many minutes or degrees: 1min, 10C");
    AddOutputOptions(*program, options);
    return program;
}

// Registers the shared option groups twice, with -- for the original method and --to- for the new
// column, bound to separate fields. The returned pointer is also needed later, because
// NewColumnOptions asks it which --to- options were typed.
CLI::App* AddTranslate(CLI::App& app, Options& options) {
    CLI::App* translate = app.add_subcommand("translate", "move a method to another column");
    AddColumnOptions(*translate, options.column, "--");
    AddSetPointOptions(*translate, options.setPoint, "--", " at the initial temperature");
    translate->add_option("--program", options.program, "the original oven program")->required();
    AddColumnOptions(*translate, options.newColumn, "--to-");
    AddSetPointOptions(*translate, options.newSetPoint, "--to-", " of the new column");
    translate->add_option("--gain", options.gain, "speed gain G");
    translate->add_flag("--lock", options.lock, "keep retention times (G = 1)");
    translate
        ->add_option("--part", options.part,
                     "summary, program or compounds: the one table to print (CSV prints the "
                     "summary unless told)")
        ->check(CLI::IsMember({"summary", "program", "compounds"}));
    translate->add_option("--output-program", options.outputProgram,
                          "also write the new program as CSV to this file");
    AddCompoundOptions(*translate, options.compounds, false);
    AddOutputOptions(*translate, options);
    return translate;
}

// Hands the status back so that a caller can report and return in one statement. The message goes
// to the error stream, which keeps a refused run from mixing text into the output.
int Refuse(std::ostream& err, const std::string& message, int status) {
    err << "ostrel-cli: error: " << message << '\n';
    return status;
}

}  // namespace

int RunCommandLine(int argc, const char* const* argv, std::ostream& out, std::ostream& err) {
    CLI::App app{"Ostrel's column pressure and flow figures on the command line.", "ostrel-cli"};
    app.footer(kExamples);
    // Exactly one subcommand is accepted. The shared Options object and the final else of the
    // dispatch below both rely on this.
    app.require_subcommand(1);
    app.set_version_flag("--version", std::string("ostrel-cli ") + OSTREL_VERSION);
    Options options;
    CLI::App* calc = AddCalc(app, options);
    CLI::App* program = AddProgram(app, options);
    CLI::App* translate = AddTranslate(app, options);

    SimulateOptions simulateOptions;
    CLI::App* simulate = AddSimulateCommand(app, simulateOptions);

    try {
        // Runs before the parse, so a mistyped name gets its own message, and inside the try
        // block, so its BadUsage is reported like any other.
        CheckSubcommandName(argc, argv);
        app.parse(argc, argv);
        if (calc->parsed()) {
            RunCalc(options, out, err);
        } else if (program->parsed()) {
            RunProgram(options, out, err);
        } else if (simulate->parsed()) {
            RunSimulate(simulateOptions, out, err);
        } else {
            // Exactly one subcommand was parsed and the other three are ruled out, so this is
            // translate. A further subcommand needs its own branch above, or it would end up here.
            RunTranslate(options, *translate, out, err);
        }
    } catch (const CLI::ParseError& error) {
        // CLI11 also leaves parse by an exception when it is asked for help or the version, with
        // exit code 0. Those are normal results: the text goes to the output stream, and the
        // status is 0 if it could be written.
        if (error.get_exit_code() == 0) {
            app.exit(error, out, err);  // --help, --version
            return out.flush() ? 0 : Refuse(err, "cannot write the output", kOutputErrorStatus);
        }
        // CLI11's own exit codes are replaced by the usage status, so a wrong command line ends
        // the same way whether CLI11 or the readers here noticed it.
        return Refuse(err, std::string(error.what()) + " (see ostrel-cli --help)", kUsageStatus);
    } catch (const BadUsage& error) {
        return Refuse(err, std::string(error.what()) + " (see ostrel-cli --help)", kUsageStatus);
    } catch (const BadInput& error) {
        return Refuse(err, error.what(), kDataStatus);
    } catch (const CannotReadInput& error) {
        return Refuse(err, error.what(), kNoInputStatus);
    } catch (const CannotCreate& error) {
        return Refuse(err, error.what(), kCannotCreateStatus);
    } catch (const CannotWrite& error) {
        return Refuse(err, error.what(), kOutputErrorStatus);
    }
    // Output may sit in the stream's buffer, so a full disk, for example, may show only at the
    // flush. Without this check a cut-off report would still end with status 0.
    if (!out.flush()) {
        return Refuse(err, "cannot write the output", kOutputErrorStatus);
    }
    return 0;
}

}  // namespace ostrel::cli
