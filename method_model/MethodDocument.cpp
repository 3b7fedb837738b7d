/*
 * Turns a MethodDocument into JSON text and back. Writing joins fragments from small helpers,
 * converting pressures from dyn/cm^2 to kPa. Reading parses the text, checks its format and
 * version, then walks the tree through Fields, which knows the path of the object it reads. A
 * member that does not suit is thrown as FieldRefused, which ReadMethodDocument catches and
 * returns as a MethodFileRefusal, so the helpers return plain values. Both directions share the
 * name tables, and several are indexed by position, so their order has to follow the enums and the
 * gas table.
 */
#include "MethodDocument.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <optional>

#include "JsonValue.h"
#include "display/JsonStringText.h"
#include "flow/CarrierGasTable.h"
#include "flow/PressureUnit.h"
#include "flow/Units.h"
#include "method/MethodLimits.h"
#include "peaks/CompoundLibrary.h"

namespace ostrel {

namespace {

constexpr std::string_view kFormatName = "ostrel-method";
// In the order of CarrierGasTable: GasPosition indexes this list when writing, and a formula's
// position picks the table entry when reading, so a gas added to the table needs its formula at
// the same position here.
constexpr std::string_view kGasFormulas[] = {"He", "H2", "N2", "Ar/CH4"};
constexpr std::string_view kPressureControl = "constant-pressure";
constexpr std::string_view kAtmosphere = "atmosphere";
constexpr std::string_view kVacuum = "vacuum";
constexpr std::string_view kOtherOutlet = "other";
// In the order of PlotQuantity and PlotAxis.
constexpr std::string_view kPlotQuantities[] = {"flow", "velocity", "inlet-pressure", "holdup-time",
                                                "chromatogram"};
constexpr std::string_view kPlotAxes[] = {"time", "temperature"};
// Each criterion by name, with the member that holds its value and that value's factor from
// the member's unit to the translation's; none for locking.
struct CriterionName {
    TranslationCriterion criterion;
    std::string_view mode;
    std::string_view member;
};
constexpr CriterionName kCriterionNames[] = {
    {TranslationCriterion::LockRetention, "lock-retention", {}},
    {TranslationCriterion::SpeedGain, "speed-gain", "speedGain"},
    {TranslationCriterion::InletPressure, "inlet-pressure", "inletGaugeKpa"},
    {TranslationCriterion::Flow, "flow", "flowMlMin"},
    {TranslationCriterion::Velocity, "velocity", "velocityCmS"},
};
// The first version that keeps what the window shows with the method.
constexpr int kShownSinceVersion = 2;

// As far as the criterion's box reaches.
constexpr double kLargest = 1e6;
constexpr double kAbsoluteZeroC = -273.15;

// Dyn/cm^2 in one kPa, 10000: the document holds kPa and the program dyn/cm^2, so writing divides
// by it and reading multiplies.
double KpaFactor() {
    return PressureUnitFactor(PressureUnit::Kpa);
}

// What the window refuses above, this reader refuses: the same table, and the window's words
// for a value above it.
struct Limit {
    double maximum;
    InputError beyond;
};

// An input for which MaximumOf gives nothing gets a maximum of 0, so a positive number for it is
// refused. The side and ramp (from 1; 0 outside a ramp) do not change the maximum, they tell the
// InputError which input is meant.
Limit Largest(MethodInput input, SetupSide side = SetupSide::Original, int ramp = 0) {
    return {MaximumOf(input).value_or(0), {input, InputFault::AboveLimit, side, ramp}};
}

// The maximum comes in dyn/cm^2 and is brought to the document's kPa before it is compared:
// 2000000 would become 200.
Limit LargestKpa(MethodInput input, SetupSide side = SetupSide::Original) {
    Limit limit = Largest(input, side);
    limit.maximum /= KpaFactor();
    return limit;
}

// Without a precision, std::to_chars writes the shortest text that reads back as the same double,
// with a point in any locale: 0.25 gives 0.25, not 0.250000. The buffer holds any finite double in
// this form; value has to be finite, as JSON has no number for infinity or NaN.
std::string NumberText(double value) {
    char buffer[32];
    const auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value);
    return error == std::errc() ? std::string(buffer, end) : "0";
}

// Matches by nameId, not by the gas's other data; a gas not found in the table is taken as the
// first.
int GasPosition(const CarrierGas& gas) {
    for (int position = 0; position < CarrierGasTable::Count(); ++position) {
        if (CarrierGasTable::Entry(position).nameId == gas.nameId) return position;
    }
    return 0;
}

// The two named modes need an exact match, and reading gives back the same constants, with no
// rounding from a division to kPa and back. Another outlet goes through that division: 500000
// dyn/cm^2 is written as absoluteKpa 50.
std::string OutletMembers(double outletAbsDyn) {
    if (outletAbsDyn == kStandardAtmosphereDyn) {
        return "{ \"mode\": \"" + std::string(kAtmosphere) + "\" }";
    }
    if (outletAbsDyn == 0) return "{ \"mode\": \"" + std::string(kVacuum) + "\" }";
    return "{ \"mode\": \"" + std::string(kOtherOutlet) +
           "\", \"absoluteKpa\": " + NumberText(outletAbsDyn / KpaFactor()) + " }";
}

std::string ColumnMembers(const ColumnSetup& setup) {
    return "{ \"gas\": \"" + std::string(kGasFormulas[GasPosition(setup.gas)]) +
           "\", \"lengthM\": " + NumberText(setup.lengthM) +
           ", \"innerDiameterMm\": " + NumberText(setup.innerDiameterMm) +
           ", \"filmUm\": " + NumberText(setup.filmUm) +
           ", \"inletTempC\": " + NumberText(setup.inletTempC) + " }";
}

double CriterionFactor(TranslationCriterion criterion) {
    return criterion == TranslationCriterion::InletPressure ? KpaFactor() : 1;
}

const CriterionName& NameOf(TranslationCriterion criterion) {
    for (const CriterionName& name : kCriterionNames) {
        if (name.criterion == criterion) return name;
    }
    return kCriterionNames[0];
}

// The criterion object is left open at first and closed in the return, so that a value can be
// added between; lock-retention has no value member, and its settings.value is not written.
std::string TranslationMembers(const TranslationSettings& settings) {
    const CriterionName& name = NameOf(settings.criterion);
    std::string criterion = "{ \"mode\": \"" + std::string(name.mode) + '"';
    if (!name.member.empty()) {
        criterion += ", \"" + std::string(name.member) +
                     "\": " + NumberText(settings.value / CriterionFactor(settings.criterion));
    }
    return "{\n    \"column\": " + ColumnMembers(settings.column) +
           ",\n    \"outlet\": " + OutletMembers(settings.column.outletAbsDyn) +
           ",\n    \"criterion\": " + criterion + " }\n  }";
}

std::string RampText(const OvenRamp& ramp) {
    return "{ \"rateCPerMin\": " + NumberText(ramp.rateCPerMin) +
           ", \"finalTempC\": " + NumberText(ramp.finalTempC) +
           ", \"holdMin\": " + NumberText(ramp.holdMin) + " }";
}

// A refusal thrown from deep inside the reading, caught once at its top.
struct FieldRefused {
    std::string field;
    std::optional<InputError> beyond = {};
};

// Reads the members of one object, naming each by its path for a refusal.
class Fields {
public:
    // Refuses a missing or non-object value at once, so the other methods can use object
    // unchecked. The refusal takes this->path since the parameter has been moved from. The object
    // is not copied: the parsed tree has to outlive the Fields.
    Fields(const JsonValue* object, std::string path) : object(object), path(std::move(path)) {
        if (!object || object->kind != JsonValue::Kind::Object) throw FieldRefused{this->path};
    }

    const JsonValue& Member(std::string_view name) const {
        const JsonValue* member = object->Member(name);
        if (!member) throw FieldRefused{PathOf(name)};
        return *member;
    }

    Fields Object(std::string_view name) const { return Fields(&Member(name), PathOf(name)); }

    // A number in [minimum, maximum]; above is open when aboveMinimum.
    // The same within a limit of the window's, above which it is refused in the window's words.
    double Number(std::string_view name, double minimum, const Limit& limit,
                  bool aboveMinimum = false) const {
        // Only a number above the maximum carries the InputError; another type or a value below
        // the minimum falls to the overload below and is refused by path alone. With a maximum of
        // 100, 150 gets the window's words and -1 just the path.
        const JsonValue& member = Member(name);
        if (member.kind == JsonValue::Kind::Number && member.number > limit.maximum) {
            throw FieldRefused{PathOf(name), limit.beyond};
        }
        return Number(name, minimum, limit.maximum, aboveMinimum);
    }

    double Number(std::string_view name, double minimum, double maximum,
                  bool aboveMinimum = false) const {
        const JsonValue& member = Member(name);
        const double value = member.number;
        if (member.kind != JsonValue::Kind::Number || value < minimum || value > maximum ||
            (aboveMinimum && value == minimum)) {
            throw FieldRefused{PathOf(name)};
        }
        return value;
    }

    // The position of the member's text among choices.
    template <std::size_t N>
    int Choice(std::string_view name, const std::string_view (&choices)[N]) const {
        // Callers use the position as an index, an enum value or a switch case, so reordering
        // choices changes what is read. The text has to match exactly, case included.
        const JsonValue& member = Member(name);
        for (std::size_t i = 0; i < N; ++i) {
            if (member.kind == JsonValue::Kind::String && member.text == choices[i]) {
                return static_cast<int>(i);
            }
        }
        throw FieldRefused{PathOf(name)};
    }

    const std::vector<JsonValue>& Array(std::string_view name) const {
        const JsonValue& member = Member(name);
        if (member.kind != JsonValue::Kind::Array) throw FieldRefused{PathOf(name)};
        return member.items;
    }

    std::string PathOf(std::string_view name) const {
        return path.empty() ? std::string(name) : path + '.' + std::string(name);
    }

private:
    const JsonValue* object;
    std::string path;
};

// Column and outlet are separate objects in the document but one ColumnSetup in the program.
// Length and diameter must be above zero, while a film of 0 is accepted; side decides which column
// a refusal is attributed to.
ColumnSetup ReadColumn(const Fields& column, const Fields& outlet,
                       SetupSide side = SetupSide::Original) {
    ColumnSetup setup;
    setup.gas = CarrierGasTable::Entry(column.Choice("gas", kGasFormulas));
    setup.lengthM = column.Number("lengthM", 0, Largest(MethodInput::ColumnLength, side), true);
    setup.innerDiameterMm =
        column.Number("innerDiameterMm", 0, Largest(MethodInput::InnerDiameter, side), true);
    setup.filmUm = column.Number("filmUm", 0, Largest(MethodInput::FilmThickness, side));
    setup.inletTempC = column.Number("inletTempC", kAbsoluteZeroC,
                                     Largest(MethodInput::InletTemperature, side), true);
    constexpr std::string_view kOutletModes[] = {kAtmosphere, kVacuum, kOtherOutlet};
    switch (outlet.Choice("mode", kOutletModes)) {
        case 0:
            setup.outletAbsDyn = kStandardAtmosphereDyn;
            break;
        case 1:
            setup.outletAbsDyn = 0;
            break;
        default:
            setup.outletAbsDyn =
                outlet.Number("absoluteKpa", 0, LargestKpa(MethodInput::OutletPressure, side)) *
                KpaFactor();
            break;
    }
    return setup;
}

// A library the program ships and a phase it was measured on: the window offers no other.
void ReadCompounds(const Fields& document, MethodDocument& method) {
    const Fields compounds = document.Object("compounds");
    const JsonValue& library = compounds.Member("library");
    const auto names = ShippedLibraryNames();
    if (library.kind != JsonValue::Kind::String ||
        std::find(names.begin(), names.end(), library.text) == names.end()) {
        throw FieldRefused{compounds.PathOf("library")};
    }
    const JsonValue& phase = compounds.Member("phase");
    // The phases depend on the library, so that is checked first. If it fails to load, the list is
    // empty and any phase is refused.
    const auto phases =
        PhasesOf(LoadShippedLibrary(library.text).value_or(std::vector<Compound>{}));
    if (phase.kind != JsonValue::Kind::String ||
        std::find(phases.begin(), phases.end(), phase.text) == phases.end()) {
        throw FieldRefused{compounds.PathOf("phase")};
    }
    method.compoundLibrary = library.text;
    method.compoundPhase = phase.text;
}

void ReadPlot(const Fields& document, MethodDocument& method) {
    const Fields plot = document.Object("plot");
    method.plotQuantity = static_cast<PlotQuantity>(plot.Choice("quantity", kPlotQuantities));
    method.plotAxis = static_cast<PlotAxis>(plot.Choice("xAxis", kPlotAxes));
}

// Any value the window's box holds: the translation itself says what it cannot do with it.
TranslationSettings ReadTranslation(const Fields& document) {
    const Fields translation = document.Object("translation");
    TranslationSettings settings;
    settings.column =
        ReadColumn(translation.Object("column"), translation.Object("outlet"), SetupSide::New);
    const Fields criterion = translation.Object("criterion");
    // Built from kCriterionNames so that a position found here indexes that table too; the
    // static_assert stops the build when a criterion is added there but not here.
    constexpr std::string_view kModes[] = {kCriterionNames[0].mode, kCriterionNames[1].mode,
                                           kCriterionNames[2].mode, kCriterionNames[3].mode,
                                           kCriterionNames[4].mode};
    static_assert(std::size(kModes) == std::size(kCriterionNames));
    const CriterionName& name = kCriterionNames[criterion.Choice("mode", kModes)];
    settings.criterion = name.criterion;
    if (!name.member.empty()) {
        // The bounds apply to the number as written, before the factor, so for an inlet pressure
        // 1e6 is in kPa. With lock-retention this is skipped and value keeps its default of 1.
        settings.value =
            criterion.Number(name.member, -kLargest, kLargest) * CriterionFactor(name.criterion);
    }
    return settings;
}

CarrierControl ReadControl(const Fields& document) {
    const Fields control = document.Object("control");
    constexpr std::string_view kModes[] = {kPressureControl};
    control.Choice("mode", kModes);
    // A gauge pressure may go down to a full vacuum, one standard atmosphere below zero: -101.325
    // kPa. An inletGaugeKpa of 100 is returned as 1000000 dyn/cm^2.
    const double ambientKpa = kStandardAtmosphereDyn / KpaFactor();
    return {ControlMode::ConstantPressure,
            control.Number("inletGaugeKpa", -ambientKpa, LargestKpa(MethodInput::SetPoint)) *
                KpaFactor()};
}

TemperatureProgram ReadProgram(const Fields& document) {
    const Fields program = document.Object("program");
    // Braces evaluate their members left to right, so with several bad members the refusal names
    // the first in this order.
    TemperatureProgram read{program.Number("initialTempC", kAbsoluteZeroC,
                                           Largest(MethodInput::InitialTemperature), true),
                            program.Number("initialHoldMin", 0, Largest(MethodInput::InitialHold)),
                            {}};
    const std::vector<JsonValue>& ramps = program.Array("ramps");
    for (std::size_t i = 0; i < ramps.size(); ++i) {
        // Ramps are numbered from 1, in the path as in the InputError: the array's element at
        // index 1 is refused as program.ramps[2].
        const Fields ramp(&ramps[i], program.PathOf("ramps") + '[' + std::to_string(i + 1) + ']');
        const int number = static_cast<int>(i + 1);
        const SetupSide side = SetupSide::Original;
        read.ramps.push_back(
            {ramp.Number("rateCPerMin", 0, Largest(MethodInput::RampRate, side, number), true),
             ramp.Number("finalTempC", kAbsoluteZeroC,
                         Largest(MethodInput::RampFinalTemperature, side, number), true),
             ramp.Number("holdMin", 0, Largest(MethodInput::RampHold, side, number))});
    }
    return read;
}

// The document's own marks: what it is and which version of it.
std::optional<MethodFileRefusal> CheckFormat(const JsonValue& root) {
    // Format comes before version, so JSON of another kind is called NotAMethod whatever its
    // version.
    const JsonValue* format = root.Member("format");
    if (!format || format->kind != JsonValue::Kind::String || format->text != kFormatName) {
        return MethodFileRefusal{MethodFileFault::NotAMethod, {}, 0};
    }
    const JsonValue* version = root.Member("version");
    // Versions are whole numbers from 1: 1.5 is a BadField, 3 a FutureVersion that carries the 3
    // to the caller.
    if (!version || version->kind != JsonValue::Kind::Number || version->number < 1 ||
        version->number != std::floor(version->number)) {
        return MethodFileRefusal{MethodFileFault::BadField, "version", 0};
    }
    if (version->number > kMethodFormatVersion) {
        return MethodFileRefusal{MethodFileFault::FutureVersion, {}, version->number};
    }
    return std::nullopt;
}

}  // namespace

std::string WriteMethodDocument(const MethodDocument& method) {
    const ColumnSetup& setup = method.setup;
    std::string ramps;
    for (const OvenRamp& ramp : method.program.ramps) {
        ramps += (ramps.empty() ? "\n      " : ",\n      ") + RampText(ramp);
    }
    std::string compounds = method.compoundLibrary;
    std::string phase = method.compoundPhase;
    // An empty library stands for the first shipped one, and the reader looks for a shipped name,
    // so the actual name is written. The phase is replaced with it, as it belongs to a library.
    if (compounds.empty()) {
        const auto names = ShippedLibraryNames();
        compounds = names.empty() ? "" : std::string(names.front());
        const auto phases =
            PhasesOf(LoadShippedLibrary(compounds).value_or(std::vector<Compound>{}));
        phase = phases.empty() ? "" : phases.front();
    }
    // A missing translation is written out as what it means, so reading the text back gives a
    // translation that is set, not nullopt.
    const TranslationSettings translation = method.translation.value_or(
        TranslationSettings{setup, TranslationCriterion::LockRetention, 1});
    return "{\n"
           "  \"format\": \"" +
           std::string(kFormatName) +
           "\",\n  \"version\": " + std::to_string(kMethodFormatVersion) +
           ",\n  \"column\": " + ColumnMembers(setup) +
           ",\n  \"outlet\": " + OutletMembers(setup.outletAbsDyn) +
           ",\n  \"control\": { \"mode\": \"" + std::string(kPressureControl) +
           "\", \"inletGaugeKpa\": " + NumberText(method.control.setPoint / KpaFactor()) +
           " },\n  \"program\": { \"initialTempC\": " + NumberText(method.program.initialTempC) +
           ", \"initialHoldMin\": " + NumberText(method.program.initialHoldMin) + ", \"ramps\": [" +
           ramps + (ramps.empty() ? "" : "\n    ") +
           "] },\n  \"tableStepMin\": " + NumberText(method.tableStepMin) +
           ",\n  \"compounds\": { \"library\": " + JsonStringText(compounds) +
           ", \"phase\": " + JsonStringText(phase) + " },\n  \"plot\": { \"quantity\": \"" +
           std::string(kPlotQuantities[static_cast<int>(method.plotQuantity)]) +
           "\", \"xAxis\": \"" + std::string(kPlotAxes[static_cast<int>(method.plotAxis)]) +
           "\" },\n  \"translation\": " + TranslationMembers(translation) + "\n}\n";
}

MethodReading ReadMethodDocument(std::string_view text) {
    constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
    if (text.starts_with(kByteOrderMark)) text.remove_prefix(kByteOrderMark.size());
    std::string duplicated;
    const std::optional<JsonValue> root = ParseJson(text, duplicated);
    // Both failures leave root empty; duplicated tells them apart, so it is tested before the
    // general NotJson.
    if (!root && !duplicated.empty()) {
        return MethodFileRefusal{MethodFileFault::DuplicatedField, duplicated, 0};
    }
    if (!root) return MethodFileRefusal{MethodFileFault::NotJson, {}, 0};
    if (const auto refusal = CheckFormat(*root)) return *refusal;
    try {
        const Fields document(&*root, {});
        MethodDocument method;
        method.setup = ReadColumn(document.Object("column"), document.Object("outlet"));
        method.control = ReadControl(document);
        method.program = ReadProgram(document);
        method.tableStepMin = document.Number("tableStepMin", 0, Largest(MethodInput::TableStep));
        // CheckFormat has already found version to be a number, so Member is not null here. A
        // version 1 document keeps MethodDocument's defaults for the rest, even if it has members
        // of these names.
        if (root->Member("version")->number >= kShownSinceVersion) {
            ReadCompounds(document, method);
            ReadPlot(document, method);
            method.translation = ReadTranslation(document);
        }
        return method;
    } catch (const FieldRefused& refused) {
        return MethodFileRefusal{MethodFileFault::BadField, refused.field, 0, refused.beyond};
    }
}

}  // namespace ostrel
