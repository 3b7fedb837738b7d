/*
 * Assembles window texts from resource strings by plain character scanning. FillPlaceholders does
 * the substitution, and DescribeRefusal nests it, wrapping the input's name step by step before
 * joining it with the fault.
 */
#include "MethodTexts.h"

#include "MethodWindowControls.h"
#include "display/UnitNames.h"
#include "ids/MethodWindowIds.h"

namespace ostrel {

std::string FillPlaceholders(const std::string& format, const std::vector<std::string>& arguments) {
    std::string text;
    for (std::size_t at = 0; at < format.size(); ++at) {
        const char next = at + 1 < format.size() ? format[at + 1] : '\0';
        // A character below '1' wraps to a huge value, but the test below checks the digit and the
        // count before indexing. With one argument "a", "%2 of %1" gives "%2 of a".
        const std::size_t argument = static_cast<std::size_t>(next - '1');
        if (format[at] == '%' && next >= '1' && next <= '9' && argument < arguments.size()) {
            // Inserted text is not scanned again, so a "%1" inside an argument stays literal.
            text += arguments[argument];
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
        // The character after '&' is copied unexamined, which turns "&&" into "&"; a lone '&' at
        // the end is kept.
        if (text[at] == '&' && at + 1 < text.size()) ++at;
        plain += text[at];
    }
    return plain;
}

std::string DescribeRefusal(const MethodWindowControls& controls, const InputError& error) {
    std::string input =
        controls.LoadString(method_ids::kFirstInputName + static_cast<int>(error.input));
    if (error.ramp > 0) {
        input = FillPlaceholders(input, {std::to_string(error.ramp)});
    }
    if (error.side == SetupSide::New) {
        input = FillPlaceholders(controls.LoadString(method_ids::kNewColumnInput), {input});
    }
    const std::string fault =
        controls.LoadString(method_ids::kFirstFault + static_cast<int>(error.fault));
    return FillPlaceholders(controls.LoadString(method_ids::kRefusal), {input, fault});
}

std::string PressureUnitName(const MethodWindowControls& controls, PressureUnit unit) {
    return controls.LoadString(PressureUnitNameId(unit));
}

std::string UnitOnItsOwnLine(const std::string& title) {
    // Searching from the end keeps commas within the name: "Flow, outlet, ml/min" breaks before
    // "ml/min".
    const std::size_t comma = title.rfind(", ");
    if (comma == std::string::npos) return title;
    return title.substr(0, comma) + '\n' + title.substr(comma + 2);
}

}  // namespace ostrel
