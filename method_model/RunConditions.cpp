/*
 * Turns the conditions of a calculation into text in the window's language: separate lines, a plot
 * caption, CSV comment lines and the title of the flow figures. DescribeConditions is the single
 * source of the condition lines; PlotCaption packs them to the caption's width, and
 * ConditionComments writes them one per CSV line. Wording comes from string resources with
 * placeholders, and numbers pass through the figure formatters, so wording and precision are set
 * elsewhere. Pressures are held in dyn-based units and divided by the unit's factor just before
 * formatting. Nothing is kept between calls.
 */
#include "RunConditions.h"

#include <algorithm>

#include "ColumnFields.h"
#include "MethodTexts.h"
#include "MethodWindowControls.h"
#include "display/FigurePrecision.h"
#include "display/NumberText.h"
#include "ids/MethodWindowIds.h"

namespace ostrel {

namespace {

using namespace method_ids;

// The flow equations refer outlet flows to this temperature and one standard atmosphere.
std::string ReferenceCelsius() {
    // Both the flow title and the flow reference line take their temperature from here, so the two
    // cannot disagree.
    return FormatGeneral(kReferenceTemperatureK - kKelvinOffset);
}

// The initial step comes first, then the ramps in program order, and the finished list goes as one
// argument into the sentence around it. A program without ramps yields the initial step alone.
std::string ProgramText(const MethodWindowControls& controls, const TemperatureProgram& program) {
    const auto temperature = [](double c) { return FormatFigure(c, Figure::ProgramTemperature); };
    const auto minutes = [](double min) { return FormatFigure(min, Figure::Minutes); };
    std::string text =
        FillPlaceholders(controls.LoadString(kInitialStepCondition),
                         {temperature(program.initialTempC), minutes(program.initialHoldMin)});
    for (const OvenRamp& ramp : program.ramps) {
        text += "; " + FillPlaceholders(controls.LoadString(kRampStepCondition),
                                        {FormatFigure(ramp.rateCPerMin, Figure::Rate),
                                         temperature(ramp.finalTempC), minutes(ramp.holdMin)});
    }
    return FillPlaceholders(controls.LoadString(kProgramCondition), {text});
}

std::string OutletText(const MethodWindowControls& controls, const RunConditions& conditions) {
    const double outlet = conditions.setup.outletAbsDyn;
    // Exact comparison is meant for outlets set from these very constants. A value differing even
    // slightly from either is written as a number with its unit.
    if (outlet == 0) return controls.LoadString(kVacuum);
    if (outlet == kStandardAtmosphereDyn) return controls.LoadString(kOneAtmosphere);
    return FillPlaceholders(controls.LoadString(kOtherOutletCondition),
                            {FormatFigure(outlet / PressureUnitFactor(conditions.unit),
                                          Figure::Pressure, conditions.unit),
                             PressureUnitName(controls, conditions.unit)});
}

// A comment line of the CSV file: a line break from a language module's text would start a line
// that reads as a row.
std::string CsvComment(std::string text) {
    std::replace_if(
        text.begin(), text.end(), [](char c) { return c == '\n' || c == '\r'; }, ' ');
    // The line ends in its own newline, so ConditionComments can append the results without a
    // separator.
    return "# " + text + '\n';
}

// Counts UTF-8 code points by skipping continuation bytes, those of the form 10xxxxxx. "°C" takes
// three bytes but counts as two characters, so a caption with such signs is not broken too early.
std::size_t CharacterCount(const std::string& text) {
    return static_cast<std::size_t>(std::count_if(text.begin(), text.end(), [](char c) {
        return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    }));
}

}  // namespace

std::vector<std::string> DescribeConditions(const MethodWindowControls& controls,
                                            const RunConditions& conditions,
                                            std::optional<ControlMode> simulated,
                                            const std::string& compounds) {
    const ColumnSetup& setup = conditions.setup;
    const auto text = [&controls](int id, const std::vector<std::string>& arguments) {
        return FillPlaceholders(controls.LoadString(id), arguments);
    };
    // With no simulated mode both controls pass, so the pressure line, the flow line and the flow
    // reference all appear; with one given, the other mode's lines drop out.
    const auto at = [&simulated](ControlMode mode) { return !simulated || *simulated == mode; };
    std::vector<std::string> lines{
        text(kColumnCondition, {FormatFixed(setup.lengthM, kColumnLengthDecimals),
                                FormatFixed(setup.innerDiameterMm, kColumnBoreDecimals),
                                FormatFixed(setup.filmUm, kColumnBoreDecimals)}),
        text(kGasCondition, {controls.LoadString(setup.gas.nameId)}),
        text(kOutletCondition, {OutletText(controls, conditions)}),
    };
    if (at(ControlMode::ConstantPressure)) {
        lines.push_back(
            text(kPressureCondition,
                 {FormatFigure(conditions.inletGaugeDyn / PressureUnitFactor(conditions.unit),
                               Figure::Pressure, conditions.unit),
                  PressureUnitName(controls, conditions.unit)}));
    }
    if (at(ControlMode::ConstantFlow)) {
        lines.push_back(text(kFlowCondition, {FormatFigure(conditions.flowMlMin, Figure::Flow)}));
    }
    lines.push_back(ProgramText(controls, conditions.program));
    if (at(ControlMode::ConstantFlow)) {
        lines.push_back(text(kFlowReference, {ReferenceCelsius()}));
    }
    if (!compounds.empty()) {
        lines.push_back(text(kCompoundsCondition, {compounds}));
    }
    return lines;
}

std::vector<std::string> JoinIntoLines(const std::vector<std::string>& lines,
                                       std::size_t maxCharacters) {
    std::vector<std::string> joined;
    for (const std::string& line : lines) {
        // The 2 stands for the "; " about to be inserted. With a limit of 150, a line of 100
        // characters takes one of 48 (100 + 2 + 48 = 150), while one of 49 starts a new line.
        // Order is kept, and a later short line does not move back to fill an earlier gap.
        if (!joined.empty() &&
            CharacterCount(joined.back()) + 2 + CharacterCount(line) <= maxCharacters) {
            joined.back() += "; " + line;
        } else {
            joined.push_back(line);
        }
    }
    return joined;
}

std::vector<std::string> PlotCaption(const MethodWindowControls& controls,
                                     const std::optional<RunConditions>& conditions,
                                     std::optional<ControlMode> simulated,
                                     const std::string& compounds) {
    if (!conditions) return {};
    return JoinIntoLines(DescribeConditions(controls, *conditions, simulated, compounds),
                         kCaptionCharacters);
}

std::string ConditionComments(const MethodWindowControls& controls,
                              const std::optional<RunConditions>& conditions) {
    std::string text;
    if (!conditions) return text;
    // Called without a mode, so a table's comments name the set points of both controls.
    for (const std::string& line : DescribeConditions(controls, *conditions)) {
        text += CsvComment(line);
    }
    return text;
}

std::string FlowTitle(const MethodWindowControls& controls) {
    return FillPlaceholders(controls.LoadString(kFlow), {ReferenceCelsius()});
}

}  // namespace ostrel
