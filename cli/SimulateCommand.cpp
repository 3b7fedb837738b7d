/*
 * Reads the simulate command's option texts into a checked run, simulates the peaks and writes
 * them as a table, CSV or JSON, with the warnings on the error stream. Control enters twice: the
 * options are first bound to the parser, which fills the options struct, and RunSimulate then
 * reads that struct. Bad input leaves by exception before any result is written. Each table cell
 * carries both a plain text and a JSON text, so one table serves the three formats. The compound
 * reading and a before-and-after retention table also serve translations.
 */
#include "SimulateCommand.h"

#include <CLI/CLI.hpp>
#include <algorithm>
#include <ostream>
#include <sstream>

#include "FileFaultText.h"
#include "GasName.h"
#include "InputErrorText.h"
#include "InputJson.h"
#include "JsonText.h"
#include "PeakText.h"
#include "QuantityText.h"
#include "WarningText.h"
#include "display/NumberText.h"
#include "files/WholeFile.h"
#include "flow/FlowEquations.h"
#include "method/ColumnPoint.h"
#include "method/ProgramWarnings.h"
#include "peaks/CarrierSchedule.h"
#include "peaks/CompoundCsv.h"
#include "peaks/CompoundLibrary.h"
#include "peaks/PeakRunCheck.h"
#include "peaks/PeakSimulation.h"

namespace ostrel::cli {

namespace {

// Larger than any compound list a user keeps; a bigger file is refused unread.
constexpr std::size_t kMaxCompoundFileBytes = 4 << 20;

std::string JoinNames(const std::vector<std::string>& names) {
    std::string joined;
    for (const std::string& name : names) {
        joined += (joined.empty() ? "" : ", ") + name;
    }
    return joined;
}

// Feeds both the --compounds help and the message for an unreadable file, so the two name the same
// libraries.
std::string LibraryList() {
    std::string joined;
    for (const std::string_view name : ShippedLibraryNames()) {
        joined += (joined.empty() ? "" : ", ") + std::string(name);
    }
    return joined;
}

// Through the one reader of user files, so that a pipe or a device is refused, never opened.
std::string ReadCompoundFile(const std::string& path) {
    // The limit of 4 << 20 is 4,194,304 bytes, which the TooLarge message spells out as 4 MiB; the
    // constant and that text have to change together.
    FileReading file = ReadWholeFile(path, kMaxCompoundFileBytes);
    switch (file.outcome.fault) {
        case FileFault::None:
            return std::move(file.bytes);
        case FileFault::TooLarge:
            throw BadInput("--compounds: '" + path + "' is larger than 4 MiB");
        // A mistyped library name also arrives here, taken for a path, so the message lists the
        // shipped names beside the file's fault.
        case FileFault::Missing:
        case FileFault::NotRegularFile:
            throw CannotReadInput("--compounds: '" + path + "' is neither a shipped library (" +
                                  LibraryList() + ") nor a readable file: " +
                                  (file.outcome.fault == FileFault::Missing
                                       ? std::string("no such file")
                                       : FileFaultText(file.outcome)));
        default:
            throw CannotReadInput("--compounds: cannot read '" + path +
                                  "': " + FileFaultText(file.outcome));
    }
}

// A shipped name wins: the source is read as a file only when LoadShippedLibrary finds nothing
// under it, so a user's file of the same name is not reached by that name.
std::vector<Compound> LoadCompounds(const std::string& source) {
    if (auto shipped = LoadShippedLibrary(source)) {
        return *shipped;
    }
    const CompoundCsv csv = ReadCompoundCsv(ReadCompoundFile(source));
    if (csv.error) {
        throw BadInput("--compounds: " + source + ", line " + std::to_string(csv.error->line) +
                       ": " + csv.error->message);
    }
    return csv.compounds;
}

// The first text is for the table and CSV, the second for JSON. Only the first is cut to the given
// decimals: 12.34567 with 3 becomes 12.346. A missing value is an empty cell but an explicit null
// in JSON.
Cell NumberCell(std::optional<double> value, int decimals) {
    if (!value) {
        return {"", "null"};
    }
    return {FormatFixed(*value, decimals), JsonNumber(*value)};
}

// An empty text stays an empty JSON string here, unlike in NoteCell.
Cell TextCell(const std::string& text) {
    return {text, JsonString(text)};
}

// An empty note is null in JSON.
Cell NoteCell(const std::string& text) {
    return {text, text.empty() ? "null" : JsonString(text)};
}

// The status only for CSV and JSON, after the columns that scripts already read.
OutputTable PeakTable(const std::vector<Peak>& peaks, const TemperatureProgram& program) {
    // Keys, headers and the cells of a row are matched by position, so a new column needs an entry
    // at the same place in all three.
    OutputTable table;
    table.keys = {"name",         "retention_min",      "sigma_s", "elution_temp_C",
                  "k_at_elution", "resolution_to_next", "note",    "status"};
    table.headers = {"Compound",     "Retention, min",     "Sigma, s", "Elution, C",
                     "k at elution", "Resolution to next", "Note",     ""};
    for (const Peak& peak : peaks) {
        // These figures have a meaning only for a peak that left the column; for others the cell
        // stays empty rather than show a number. Sigma and resolution go to NumberCell without
        // this test.
        const auto ifEluted = [&](double value) {
            return peak.eluted ? std::optional<double>(value) : std::nullopt;
        };
        table.rows.push_back(
            {TextCell(peak.name), NumberCell(ifEluted(peak.retentionMin), 3),
             NumberCell(peak.sigmaS, 3), NumberCell(ifEluted(peak.elutionTempC), 1),
             NumberCell(ifEluted(peak.retentionFactorAtElution), 3),
             NumberCell(peak.resolutionToNext, 2), NoteCell(PeakNote(peak, program)),
             TextCell(ElutionStatusCode(peak.status))});
    }
    return table;
}

// Keeps empty parts, so a stray comma still counts as a level: "100,,180" gives three parts, the
// middle one empty. An empty text gives no parts.
std::vector<std::string> SplitAtCommas(const std::string& text) {
    std::vector<std::string> parts;
    std::stringstream stream(text);
    for (std::string part; std::getline(stream, part, ',');) {
        parts.push_back(part);
    }
    // getline yields no part after a final comma, so "100," would pass as one level; the added
    // empty part makes it two.
    if (!text.empty() && text.back() == ',') {
        parts.emplace_back();
    }
    return parts;
}

// Only an inlet pressure given alone may be a list of levels. In every other combination,
// including none or several of the three options, ReadSetPoint decides on the whole set, and the
// drive then has exactly one set point.
CarrierDrive ReadDrive(const SimulateOptions& options, PressureUnit bareUnit) {
    if (!options.inlet.empty() && options.flow.empty() && options.velocity.empty()) {
        CarrierDrive drive{ControlMode::ConstantPressure, {}};
        for (const std::string& level : SplitAtCommas(options.inlet)) {
            drive.setPoints.push_back(ReadPressure(level, "--inlet", bareUnit));
        }
        return drive;
    }
    const CarrierControl control =
        ReadSetPoint({options.inlet, options.flow, options.velocity}, "--", bareUnit);
    return {control.mode, {control.setPoint}};
}

std::string DescribeFault(PeakRunFault fault) {
    switch (fault) {
        case PeakRunFault::AmbientNotPositive:
            return "--ambient: the ambient pressure must be above 0";
        case PeakRunFault::WrongSetPointCount:
            return "--inlet: give one pressure, or one per program level (the initial "
                   "temperature and each ramp's final one)";
        case PeakRunFault::NoReferenceViscosity:
            return "--viscosity: the reference law has no coefficients for this gas (He, H2 "
                   "and N2 only)";
        // No simulate option sets the tolerance, so this case names none and shares the last
        // return, which also gives every path a result.
        case PeakRunFault::ToleranceOutOfRange:
            break;
    }
    return "the integration tolerance is out of range";
}

// The order matters: the ambient pressure is read first because an outlet at ambient takes it
// over, and the run is checked only once every part is filled in. Without --ambient the run keeps
// the pressure it was constructed with.
PeakRun ReadRun(const SimulateOptions& options, PressureUnit bareUnit) {
    PeakRun run;
    if (!options.ambient.empty()) {
        run.ambientDyn = ReadAbsolutePressure(options.ambient, "--ambient", bareUnit);
    }
    ColumnOptions column = options.column;
    const bool outletAtAmbient = column.outlet == "atm" || column.outlet == "ambient";
    if (outletAtAmbient) {
        column.outlet = "atm";
    }
    run.column = ReadColumn(column, "--", bareUnit);
    // Replaces the pressure that "atm" was read as: with --ambient 90kPa, an outlet of "atm" or
    // "ambient" ends at 90 kPa absolute. Any other outlet stays as ReadColumn returned it.
    if (outletAtAmbient) {
        run.column.outletAbsDyn = run.ambientDyn;
    }
    run.program = ReadProgram(options.program);
    run.carrier = ReadDrive(options, bareUnit);
    run.viscosity =
        options.viscosity == "reference" ? ViscosityLaw::Reference : ViscosityLaw::Calculator;
    if (const auto error = CheckPeakRun(run)) {
        if (const auto* input = std::get_if<InputError>(&*error)) {
            throw BadInput(DescribeInputError(*input));
        }
        throw BadInput(DescribeFault(std::get<PeakRunFault>(*error)));
    }
    return run;
}

OutputFormat FormatNamed(const std::string& name) {
    if (name == "csv") {
        return OutputFormat::Csv;
    }
    return name == "json" ? OutputFormat::Json : OutputFormat::Table;
}

// The carrier at each turn of the program and at steps between, where its figures are extreme;
// at most about a thousand steps however long the run.
ControlledRun CarrierAcross(const PeakRun& run) {
    // The breakpoints come first and the steps are appended, so the times are not in order and may
    // hold the same minute twice; each row is computed from its own time alone.
    std::vector<double> times = ProgramBreakpoints(run.program);
    const double durationMin = ProgramDuration(run.program);
    // One minute, or a thousandth of a longer run: 40 minutes step by 1 and add 39 times, 5000
    // minutes step by 5 and add 999.
    const double stepMin = std::max(1.0, durationMin / 1000);
    for (double timeMin = stepMin; timeMin < durationMin; timeMin += stepMin) {
        times.push_back(timeMin);
    }
    ControlledRun carrier{run.carrier.mode, {}};
    for (const double timeMin : times) {
        const FlowState state = FlowStateAt(run, timeMin);
        ProgramRow row;
        row.point.inletGaugeDyn = state.inletAbsDyn - run.ambientDyn;
        row.point.averageVelocityCmS = AverageVelocityCmS(run, state);
        // The flow law's flow, read against one standard atmosphere as the law reads gauges.
        row.point.ovenTempC = state.tempC;
        row.point.outletFlowMlMin = ComputeOutletFlow(FlowConditionsAt(run.column, state.tempC),
                                                      state.inletAbsDyn - kStandardAtmosphereDyn);
        carrier.rows.push_back(row);
    }
    return carrier;
}

// Limit warnings come first, then the peaks' own; the error stream and the JSON list both keep
// this order. The unit shapes only the limit warnings.
std::vector<Warning> RunWarnings(const PeakRun& run, const WarningLimits& limits,
                                 const std::vector<Peak>& peaks, PressureUnit unit) {
    std::vector<Warning> warnings = LimitWarnings(
        FindProgramWarnings(run.column, run.program, {CarrierAcross(run)}, limits), unit);
    const std::vector<Warning> peakWarnings = PeakWarnings(peaks, run.program);
    warnings.insert(warnings.end(), peakWarnings.begin(), peakWarnings.end());
    return warnings;
}

std::string LawName(ViscosityLaw law) {
    return law == ViscosityLaw::Reference ? "reference" : "calculator";
}

std::string KpaJson(double dyn) {
    return JsonNumber(dyn / PressureUnitFactor(PressureUnit::Kpa));
}

// The set point under its own key, the other two null; pressures a list, one per level.
std::string DriveJson(const CarrierDrive& drive) {
    // front() needs at least one set point, and ReadDrive supplies exactly one for flow and
    // velocity. A pressure drive matches neither mode asked for below, so both keys are null.
    const auto only = [&](ControlMode mode) {
        return drive.mode == mode ? JsonNumber(drive.setPoints.front()) : "null";
    };
    std::string pressures = "null";
    if (drive.mode == ControlMode::ConstantPressure) {
        std::vector<std::string> levels;
        for (const double dyn : drive.setPoints) {
            levels.push_back(KpaJson(dyn));
        }
        pressures = JsonArray(levels);
    }
    return JsonObject({{"inlet_pressures_kPa", pressures},
                       {"outlet_flow_mL_min_25C_1atm", only(ControlMode::ConstantFlow)},
                       {"velocity_cm_s", only(ControlMode::ConstantVelocity)}});
}

void WriteSimulationJson(std::ostream& out, const SimulateOptions& options, const PeakRun& run,
                         const WarningLimits& limits, const CompoundSelection& selection,
                         const std::vector<Peak>& peaks, const std::vector<Warning>& warnings) {
    const std::string gas = GasFormula(ParseGasName(options.column.gas).value_or(0));
    WriteJsonDocument(
        out, {{"command", JsonString("simulate")},
              {"inputs", JsonObject({{"column", ColumnJson(run.column, gas)},
                                     {"carrier", DriveJson(run.carrier)},
                                     {"program", ProgramJson(run.program)},
                                     {"ambient_pressure_kPa", KpaJson(run.ambientDyn)},
                                     {"compounds", CompoundsInputJson(selection, run.viscosity)},
                                     {"limits", LimitsJson(limits)}})},
              {"compounds", JsonRows(PeakTable(peaks, run.program))},
              {"warnings", WarningsJson(warnings)}});
}

}  // namespace

// The parser writes into the two fields by reference, so options must outlive the parse. When
// --compounds is optional and left out, the source stays empty, which ReadCompounds takes as no
// compounds.
void AddCompoundOptions(CLI::App& command, CompoundOptions& options, bool required) {
    command
        .add_option("--compounds", options.source,
                    "a CSV file of retention parameters, or a shipped library: " + LibraryList())
        ->required(required);
    command.add_option("--phase", options.phase,
                       "the stationary phase (needed when the compounds name several)");
}

// The options are bound by reference and filled during the parse, so they must still exist then.
// Quantities are stored as text and interpreted later by RunSimulate; of the options named here,
// only --viscosity and --format have their words checked by the parser. The returned command
// belongs to app.
CLI::App* AddSimulateCommand(CLI::App& app, SimulateOptions& options) {
    CLI::App* command =
        app.add_subcommand("simulate", "retention times and peak widths under an oven program");
    command->add_option("--gas", options.column.gas, "carrier gas: He, H2, N2, Ar (or CH4)");
    command->add_option("--length", options.column.length, "column length, e.g. 30m")->required();
    command->add_option("--diameter", options.column.diameter, "inner diameter, e.g. 0.25mm")
        ->required();
    command->add_option("--film", options.column.film, "film thickness, e.g. 0.25um")->required();
    command->add_option("--outlet", options.column.outlet,
                        "ambient (or atm), vacuum or an absolute pressure");
    command->add_option("--inlet-temp", options.column.inletTemp, "inlet temperature, e.g. 250C");
    command->add_option("--inlet", options.inlet,
                        "inlet pressure above ambient: one, or one per program level "
                        "(100kPa,180kPa), changed linearly during ramps");
    command->add_option("--flow", options.flow, "outlet flow, mL/min, held across the program");
    command->add_option("--velocity", options.velocity,
                        "average velocity, cm/s, held across the program");
    command->add_option("--program", options.program, "e.g. 40C:1min,10C/min:300C:3min")
        ->required();
    command->add_option("--ambient", options.ambient,
                        "ambient pressure that gauge pressures are read against (default 1 atm)");
    command
        ->add_option("--viscosity", options.viscosity,
                     "calculator (default: the calculator's gas law) or reference (Blumberg "
                     "2010, as published simulations use)")
        ->check(CLI::IsMember({"calculator", "reference"}));
    AddCompoundOptions(*command, options.compounds, true);
    command->add_option("--unit", options.unit,
                        "pressure unit of bare numbers (default kPa) and of the warnings "
                        "(default: the inlet's); JSON is always in kPa");
    command->add_option("--format", options.format, "table (default), csv or json")
        ->check(CLI::IsMember({"table", "csv", "json"}));
    AddLimitOptions(*command, options.limits);
    return command;
}

CompoundSelection ReadCompounds(const CompoundOptions& options) {
    if (options.source.empty()) {
        return {};
    }
    const std::vector<Compound> all = LoadCompounds(options.source);
    const std::vector<std::string> phases = PhasesOf(all);
    // A phase has to be named only when there is a choice: compounds all measured on one phase
    // take it by default. Retention parameters hold for the phase they were measured on, so phases
    // are not mixed.
    if (options.phase.empty() && phases.size() > 1) {
        throw BadInput("--phase: the compounds were measured on several phases; choose one of " +
                       JoinNames(phases));
    }
    const std::string phase = options.phase.empty() ? phases.front() : options.phase;
    std::vector<Compound> selected = CompoundsOnPhase(all, phase);
    if (selected.empty()) {
        throw BadInput("--phase: no compound on '" + phase + "'; the phases are " +
                       JoinNames(phases));
    }
    return {options.source, phase, selected};
}

std::string CompoundsInputJson(const CompoundSelection& selection, ViscosityLaw law) {
    return JsonObject({{"source", JsonString(selection.source)},
                       {"phase", JsonString(selection.phase)},
                       {"viscosity_law", JsonString(LawName(law))}});
}

// bareUnit is how numbers without a unit are read; unit is only how warnings show pressures. For
// the latter the inlet text is cut at its first comma, so "100kPa,180kPa" offers "100kPa"; with no
// comma, find returns npos and substr keeps the whole text. All options are read before the
// simulation starts, so an error in one of them comes before any output.
void RunSimulate(const SimulateOptions& options, std::ostream& out, std::ostream& err) {
    const PressureUnit bareUnit = ReadBareUnit(options.unit);
    const OutputFormat format = FormatNamed(options.format);
    // JSON keeps one set of keys whatever the display unit; the warnings follow the first level.
    const PressureUnit unit =
        format == OutputFormat::Json
            ? PressureUnit::Kpa
            : ReadDisplayUnit(options.unit, options.inlet.substr(0, options.inlet.find(',')));
    const PeakRun run = ReadRun(options, bareUnit);
    const WarningLimits limits = ReadLimits(options.limits, bareUnit);
    const CompoundSelection selection = ReadCompounds(options.compounds);
    const std::vector<Peak> peaks = SimulatePeaks(run, selection.compounds);
    const std::vector<Warning> warnings = RunWarnings(run, limits, peaks, unit);
    // Warnings go to their own stream in every format, so that out holds only the result; JSON
    // repeats them inside its document.
    WriteWarnings(err, warnings);
    if (format == OutputFormat::Json) {
        WriteSimulationJson(out, options, run, limits, selection, peaks, warnings);
    } else if (format == OutputFormat::Csv) {
        WriteCsv(out, PeakTable(peaks, run.program));
    } else {
        out << "Viscosity: the " << LawName(run.viscosity) << " law\n";
        WriteAligned(out, PeakTable(peaks, run.program));
    }
}

OutputTable RetentionChangeTable(const TranslationRequest& request,
                                 const MethodTranslation& translation,
                                 const std::vector<Compound>& compounds) {
    PeakRun before;
    before.column = request.original;
    before.program = request.program;
    before.carrier = {request.originalControl.mode, {request.originalControl.setPoint}};
    // A copy, so that whatever is not replaced below, such as the ambient pressure and the
    // viscosity law, is the same in both runs and the times differ only by the translation.
    PeakRun after = before;
    after.column = request.translated;
    after.program = translation.program;
    after.carrier = {translation.newControl.mode, {translation.newControl.setPoint}};
    const std::vector<Peak> original = SimulatePeaks(before, compounds);
    OutputTable table;
    // The statuses only for CSV and JSON, after the columns that scripts already read.
    table.keys = {"name", "retention_min", "new_retention_min", "status", "new_status"};
    table.headers = {"Compound", "Retention, min", "New retention, min", "", ""};
    for (const Peak& peak : original) {
        // Peaks come in elution order, not in the order of compounds, so the compound is looked up
        // by name. The match is used directly, which relies on the peaks carrying the compounds'
        // names unchanged.
        const auto match = std::find_if(compounds.begin(), compounds.end(),
                                        [&](const Compound& c) { return c.name == peak.name; });
        // Simulated one at a time, so each new time lands in its compound's row even when the
        // translated method changes the elution order.
        const Peak moved = SimulatePeak(after, *match);
        const auto time = [](const Peak& p) {
            return p.eluted ? std::optional<double>(p.retentionMin) : std::nullopt;
        };
        table.rows.push_back({TextCell(peak.name), NumberCell(time(peak), 3),
                              NumberCell(time(moved), 3), TextCell(ElutionStatusCode(peak.status)),
                              TextCell(ElutionStatusCode(moved.status))});
    }
    return table;
}

}  // namespace ostrel::cli
