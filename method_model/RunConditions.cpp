/*
 * Puts the conditions behind the computed figures into words, from localized texts with the
 * numbers filled in. The description comes as a list with one entry per subject, which can then be
 * packed into fewer, longer lines for a caption. Pressures are held in dyn-based units and
 * converted to the chosen unit only as they are written.
 */
#include "RunConditions.h"

#include <algorithm>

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
    // Derived from the constants, so the text follows them if they change.
    return FormatGeneral(kReferenceTemperatureK - kKelvinOffset);
}

// The steps are joined with "; " first and then set as one argument into the program text; a
// program without ramps gives the initial step alone.
std::string ProgramText(const MethodWindowControls& controls, const TemperatureProgram& program) {
    std::string text = FillPlaceholders(
        controls.LoadString(kInitialStepCondition),
        {FormatGeneral(program.initialTempC), FormatGeneral(program.initialHoldMin)});
    for (const OvenRamp& ramp : program.ramps) {
        text +=
            "; " + FillPlaceholders(controls.LoadString(kRampStepCondition),
                                    {FormatGeneral(ramp.rateCPerMin),
                                     FormatGeneral(ramp.finalTempC), FormatGeneral(ramp.holdMin)});
    }
    return FillPlaceholders(controls.LoadString(kProgramCondition), {text});
}

std::string OutletText(const MethodWindowControls& controls, const RunConditions& conditions) {
    const double outlet = conditions.setup.outletAbsDyn;
    // Both comparisons are exact: only the very values zero and kStandardAtmosphereDyn get words,
    // and a pressure merely close to them is written as a number with its unit.
    if (outlet == 0) return controls.LoadString(kVacuum);
    if (outlet == kStandardAtmosphereDyn) return controls.LoadString(kOneAtmosphere);
    return FillPlaceholders(controls.LoadString(kOtherOutletCondition),
                            {FormatFigure(outlet / PressureUnitFactor(conditions.unit),
                                          Figure::Pressure, conditions.unit),
                             PressureUnitName(controls, conditions.unit)});
}

// Counts UTF-8 characters by skipping continuation bytes, whose top two bits are 10. "25 °C" is
// six bytes but five characters, since the degree sign takes two; counting bytes would break lines
// too early.
std::size_t CharacterCount(const std::string& text) {
    return static_cast<std::size_t>(std::count_if(text.begin(), text.end(), [](char c) {
        return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    }));
}

}  // namespace

std::vector<std::string> DescribeConditions(const MethodWindowControls& controls,
                                            const RunConditions& conditions) {
    const ColumnSetup& setup = conditions.setup;
    const auto text = [&controls](int id, const std::vector<std::string>& arguments) {
        return FillPlaceholders(controls.LoadString(id), arguments);
    };
    // The order here is the order in which the lines are read, and JoinIntoLines keeps it.
    return {
        text(kColumnCondition, {FormatGeneral(setup.lengthM), FormatGeneral(setup.innerDiameterMm),
                                FormatGeneral(setup.filmUm)}),
        text(kGasCondition, {controls.LoadString(setup.gas.nameId)}),
        text(kOutletCondition, {OutletText(controls, conditions)}),
        text(kPressureCondition,
             {FormatFigure(conditions.inletGaugeDyn / PressureUnitFactor(conditions.unit),
                           Figure::Pressure, conditions.unit),
              PressureUnitName(controls, conditions.unit)}),
        text(kFlowCondition, {FormatFigure(conditions.flowMlMin, Figure::Flow)}),
        ProgramText(controls, conditions.program),
        text(kFlowReference, {ReferenceCelsius()}),
    };
}

std::vector<std::string> JoinIntoLines(const std::vector<std::string>& lines,
                                       std::size_t maxCharacters) {
    std::vector<std::string> joined;
    for (const std::string& line : lines) {
        // Only the last line is ever extended, so order is kept and room left in earlier lines is
        // not filled later. The 2 is the length of "; ". With a limit of 150, lines of 60, 50 and
        // 40 characters give 60 + 2 + 50 = 112, and then 154 is too long, so the third starts a
        // new line.
        if (!joined.empty() &&
            CharacterCount(joined.back()) + 2 + CharacterCount(line) <= maxCharacters) {
            joined.back() += "; " + line;
        } else {
            joined.push_back(line);
        }
    }
    return joined;
}

// Uses the same reference temperature as the kFlowReference line, so title and caption agree.
std::string FlowTitle(const MethodWindowControls& controls) {
    return FillPlaceholders(controls.LoadString(kFlow), {ReferenceCelsius()});
}

}  // namespace ostrel
