/*
 * Builds the texts the method window shows from resource strings, filling "%1"-style slots and
 * assembling a refusal from an input's name and its fault. DescribeRefusal is where the parts
 * meet: it loads strings by id, fills them step by step and, for a value above its limit, adds the
 * maximum in the unit shown. The functions keep no state, so the result depends only on the
 * arguments and the strings that controls loads.
 */
#include "MethodTexts.h"

#include "MethodWindowControls.h"
#include "display/FigurePrecision.h"
#include "display/NumberText.h"
#include "display/UnitNames.h"
#include "ids/MethodWindowIds.h"
#include "method/MethodLimits.h"

namespace ostrel {

std::string FillPlaceholders(const std::string& format, const std::vector<std::string>& arguments) {
    std::string text;
    for (std::size_t at = 0; at < format.size(); ++at) {
        const char next = at + 1 < format.size() ? format[at + 1] : '\0';
        // "%1" gives index 0. A character below '1' wraps to a huge index, which the digit test in
        // the condition rejects anyway.
        const std::size_t argument = static_cast<std::size_t>(next - '1');
        if (format[at] == '%' && next >= '1' && next <= '9' && argument < arguments.size()) {
            text += arguments[argument];
            // Skips the digit. Inserted text is not scanned again, so a "%2" inside a file path
            // stays as it is.
            ++at;
        } else {
            text += format[at];
        }
    }
    return text;
}

std::string WithoutMnemonic(const std::string& text) {
    std::string plain;
    for (std::size_t at = 0; at < text.size(); ++at) {
        // Steps over the mark and keeps what follows: "Save &as" gives "Save as", "A && B" gives
        // "A & B". A '&' at the very end has nothing to mark and stays.
        if (text[at] == '&' && at + 1 < text.size()) ++at;
        plain += text[at];
    }
    return plain;
}

namespace {

// The unit string of an input that has a maximum; 0 for a pressure, named by its unit.
int UnitOf(MethodInput input) {
    switch (input) {
        case MethodInput::ColumnLength:
            return method_ids::kMetreUnit;
        case MethodInput::InnerDiameter:
            return method_ids::kMillimetreUnit;
        case MethodInput::FilmThickness:
            return method_ids::kMicrometreUnit;
        case MethodInput::InletTemperature:
        case MethodInput::InitialTemperature:
        case MethodInput::RampFinalTemperature:
            return method_ids::kDegreeUnit;
        case MethodInput::InitialHold:
        case MethodInput::RampHold:
        case MethodInput::TableStep:
        case MethodInput::Time:
            return method_ids::kMinuteUnit;
        case MethodInput::RampRate:
            return method_ids::kRateUnit;
        default:
            return 0;
    }
}

// "1000 m", "145037.7 psi": the input's maximum as the window shows such a value.
std::string MaximumText(const MethodWindowControls& controls, MethodInput input,
                        PressureUnit unit) {
    const double maximum = MaximumOf(input).value_or(0);
    const int unitId = UnitOf(input);
    if (unitId != 0) return FormatFixed(maximum, 0) + ' ' + controls.LoadString(unitId);
    return FormatFigure(maximum / PressureUnitFactor(unit), Figure::Pressure, unit) + ' ' +
           PressureUnitName(controls, unit);
}

}  // namespace

std::string DescribeRefusal(const MethodWindowControls& controls, const InputError& error,
                            PressureUnit unit) {
    // The enum's value is the offset from the first id, so the name strings must be numbered in
    // the order of MethodInput; the fault strings below follow InputFault likewise.
    std::string input =
        controls.LoadString(method_ids::kFirstInputName + static_cast<int>(error.input));
    // Ramps count from 1 here; 0 means the input belongs to no ramp.
    if (error.ramp > 0) {
        input = FillPlaceholders(input, {std::to_string(error.ramp)});
    }
    if (error.side == SetupSide::New) {
        input = FillPlaceholders(controls.LoadString(method_ids::kNewColumnInput), {input});
    }
    std::string fault =
        controls.LoadString(method_ids::kFirstFault + static_cast<int>(error.fault));
    if (error.fault == InputFault::AboveLimit) {
        fault = FillPlaceholders(fault, {MaximumText(controls, error.input, unit)});
    }
    return FillPlaceholders(controls.LoadString(method_ids::kRefusal), {input, fault});
}

std::string PressureUnitName(const MethodWindowControls& controls, PressureUnit unit) {
    return controls.LoadString(PressureUnitNameId(unit));
}

std::string UnitOnItsOwnLine(const std::string& title) {
    // The last comma splits, so a name may hold commas itself: "Hold, min" becomes "Hold" above
    // "min".
    const std::size_t comma = title.rfind(", ");
    if (comma == std::string::npos) return title;
    return title.substr(0, comma) + '\n' + title.substr(comma + 2);
}

}  // namespace ostrel
