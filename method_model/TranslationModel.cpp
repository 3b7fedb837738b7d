/*
 * Drives the page that translates a method to another column: it reads the new column and the
 * criterion from the controls, computes the translated method, and shows its figures, warnings,
 * program and two chromatograms. Request gathers the inputs, Recompute runs the translation and
 * refreshes the outputs, and the accepted result stays in applicable for Current to hand out. Work
 * is deferred while the page is hidden: MarkOld sets resultIsOld, and OnShown, Current and
 * Chromatograms recompute when they find it set. The control texts and combo items from
 * SetUpControls must be in place before a selection is made.
 */
#include "TranslationModel.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "ChromatogramContent.h"
#include "MethodTexts.h"
#include "MethodWindowControls.h"
#include "RunConditions.h"
#include "TypedNumbers.h"
#include "WarningTexts.h"
#include "display/FigurePrecision.h"
#include "method/MethodLimits.h"
#include "method/TranslationWarnings.h"

namespace ostrel {

namespace {

using namespace method_ids;

// Bound of the criterion value box in both directions. The box accepts zero and negative numbers;
// whether a value suits the criterion is decided later, in Recompute.
constexpr double kLargest = 1e6;
constexpr int kCriterionDecimals = 3;

// In the order of the criterion list.
constexpr TranslationCriterion kCriteria[] = {
    TranslationCriterion::LockRetention, TranslationCriterion::SpeedGain,
    TranslationCriterion::InletPressure, TranslationCriterion::Flow,
    TranslationCriterion::Velocity};
// Upper bound for the clamp in Request, taken from the array so that it follows when a criterion
// is added.
constexpr int kCriterionCount = static_cast<int>(std::size(kCriteria));

}  // namespace

TranslationModel::TranslationModel(MethodWindowControls& controls, PressureUnit unit)
    : controls(controls), unit(unit), newColumn(controls, kNewColumnEditor, unit) {}

std::string TranslationModel::Text(int stringId) const {
    return controls.LoadString(stringId);
}

void TranslationModel::SetUpControls() {
    controls.SetControlText(kNewColumnTitle, Text(kNewColumn));
    newColumn.SetUpControls();
    controls.SetControlText(kCriterionLabel, Text(kCriterion));
    // These names must stand in the same order as kCriteria, because the combo's index is used
    // directly as an index into that array. A name added or moved here without the same change
    // there would select another criterion than the one shown.
    for (const int name :
         {kLockRetention, kSpeedGain, kCriterionPressure, kCriterionFlow, kCriterionVelocity}) {
        controls.AppendComboItem(kCriterionCombo, Text(name));
    }
    controls.SetControlText(kCriterionValueLabel, Text(kCriterionValue));
    controls.SetNumberFormat(kCriterionValueBox, kCriterionDecimals, -kLargest, kLargest);
    controls.SetColumnTitles(
        kTranslatedProgramTable,
        {Text(kSegment), UnitOnItsOwnLine(Text(kRate)), UnitOnItsOwnLine(Text(kFinalTemperature)),
         UnitOnItsOwnLine(Text(kHold))});
    controls.SetControlText(kApplyTranslationButton, Text(kApplyTranslation));
    controls.SetControlText(kSaveChromatogramsPngButton, Text(kSaveChromatogramsPng));
    controls.SetControlText(kSaveChromatogramsSvgButton, Text(kSaveChromatogramsSvg));
}

// Selects the first criterion, which takes no value, so the value box is disabled by hand. Nothing
// is computed here; the first result follows once a setter calls MarkOld or an input changes.
void TranslationModel::StartUp(const ColumnSetup& setup) {
    newColumn.Show(setup);
    controls.SetComboSelection(kCriterionCombo, 0);
    controls.SetNumberValue(kCriterionValueBox, 1);
    controls.EnableControl(kCriterionValueBox, false);
}

// Built on Request, so an inlet pressure leaves here converted from the window's unit, and the
// settings do not depend on which unit the window uses.
TranslationSettings TranslationModel::Settings() const {
    const TranslationRequest request = Request();
    return {request.translated, request.criterion, request.value};
}

// The inverse of Settings: an inlet pressure is divided by the unit's factor that Request
// multiplies by. The other criteria's values pass through unchanged in both directions.
void TranslationModel::ShowSettings(const TranslationSettings& settings) {
    newColumn.Show(settings.column);
    const auto* chosen = std::find(std::begin(kCriteria), std::end(kCriteria), settings.criterion);
    // A criterion missing from kCriteria falls back to the first entry instead of giving an index
    // past the list.
    controls.SetComboSelection(
        kCriterionCombo,
        chosen == std::end(kCriteria) ? 0 : static_cast<int>(chosen - std::begin(kCriteria)));
    const bool pressure = settings.criterion == TranslationCriterion::InletPressure;
    controls.SetNumberValue(kCriterionValueBox,
                            pressure ? settings.value / PressureUnitFactor(unit) : settings.value);
    MarkOld();
}

// Puts the given column's entries in the new column's fields and returns the criterion to the
// first choice with value 1, so a gain or set point typed for the previous translation is not
// carried over.
void TranslationModel::StartFromApplied(const ColumnFields::Entries& column) {
    newColumn.ShowEntries(column);
    controls.SetComboSelection(kCriterionCombo, 0);
    controls.SetNumberValue(kCriterionValueBox, 1);
    MarkOld();
}

// Raw control contents, unlike Settings: the combo's index and the value as typed, in the window's
// unit. ShowInputs puts them back without conversion, so the pair must be used together and under
// the same unit.
auto TranslationModel::ReadInputs() const -> Inputs {
    return {newColumn.ReadEntries(), controls.GetComboSelection(kCriterionCombo),
            controls.NumberValue(kCriterionValueBox)};
}

void TranslationModel::ShowInputs(const Inputs& inputs) {
    newColumn.ShowEntries(inputs.column);
    controls.SetComboSelection(kCriterionCombo, inputs.criterion);
    controls.SetNumberValue(kCriterionValueBox, inputs.value);
    MarkOld();
}

// Worked out now while the page is shown, else when it next is.
void TranslationModel::MarkOld() {
    if (controls.IsControlVisible(kTranslationPage)) {
        Recompute();
    } else {
        resultIsOld = true;
        // The box must match the criterion even though the rest waits, since Recompute, which
        // otherwise sets this, does not run now.
        controls.EnableControl(kCriterionValueBox,
                               Request().criterion != TranslationCriterion::LockRetention);
    }
}

// Takes the method being translated. These three parts persist in method as the base that Request
// copies; the new column and criterion are read afresh from the controls each time.
void TranslationModel::SetOriginal(const ColumnSetup& setup, const CarrierControl& control,
                                   const TemperatureProgram& program) {
    method.original = setup;
    method.originalControl = control;
    method.program = program;
    MarkOld();
}

// The compounds feed both simulations, and the name goes into the captions. They change together
// so that a caption names what its plot was simulated with.
void TranslationModel::SetCompounds(std::vector<Compound> shown, std::string name) {
    compounds = std::move(shown);
    compoundsName = std::move(name);
    MarkOld();
}

// The limits are read when WarningText is built, so new ones appear with the next Recompute.
void TranslationModel::SetWarningLimits(const WarningLimits& limits) {
    warningLimits = limits;
}

bool TranslationModel::Owns(int controlId) const {
    return newColumn.Owns(controlId) || controlId == kCriterionCombo ||
           controlId == kCriterionValueBox;
}

void TranslationModel::OnInputChanged(int controlId) {
    // The outlet choice is handled first, so that the fields are settled before Recompute reads
    // them. Typing recomputes at once, without the visibility test of MarkOld.
    if (newColumn.IsOutletChoice(controlId)) {
        newColumn.OnOutletChoiceChanged();
    }
    Recompute();
}

void TranslationModel::OnShown() {
    if (resultIsOld) Recompute();
}

// Brings the result up to date before handing it out, so a caller gets the translation of the
// present inputs even while the page is hidden. The reference is to a member that the next
// Recompute replaces; copy it to keep it longer.
auto TranslationModel::Current() -> const std::optional<Applicable>& {
    if (resultIsOld) Recompute();
    return applicable;
}

TranslationRequest TranslationModel::Request() const {
    TranslationRequest request = method;
    request.translated = newColumn.Read();
    const int criterion = controls.GetComboSelection(kCriterionCombo);
    // A combo without a selection reports a negative index, which the clamp turns into the first
    // criterion, LockRetention.
    request.criterion = kCriteria[std::clamp(criterion, 0, kCriterionCount - 1)];
    request.value = controls.NumberValue(kCriterionValueBox);
    // The new inlet pressure is typed in the calculator's unit.
    if (request.criterion == TranslationCriterion::InletPressure) {
        request.value *= PressureUnitFactor(unit);
    }
    return request;
}

void TranslationModel::Recompute() {
    // Cleared before the work, so a refused translation also counts as current and is not computed
    // again each time the page is shown.
    resultIsOld = false;
    const TranslationRequest request = Request();
    controls.EnableControl(kCriterionValueBox,
                           request.criterion != TranslationCriterion::LockRetention);
    // Typed numbers are checked first and their refusal takes precedence: TranslateMethod runs
    // only when they pass, so the message points at the field to correct.
    const std::optional<InputError> typed = CheckTypedInputs(request.criterion);
    Outcome<MethodTranslation> translation =
        typed ? Outcome<MethodTranslation>(*typed) : TranslateMethod(request);
    // An inlet pressure that no method file holds is not put into the program.
    if (translation.IsOk() &&
        translation.Value().newControl.mode == ControlMode::ConstantPressure) {
        if (auto error = CheckMaximum(translation.Value().newControl.setPoint,
                                      MethodInput::SetPoint, SetupSide::New)) {
            // Replacing the outcome with the error sends this case down the same path as any other
            // refusal: no applicable result, the button disabled, the outputs cleared.
            // Constant-flow set points skip this check.
            translation = *error;
        }
    }
    // Emptied first, so that after a refusal the result of earlier inputs cannot be applied. The
    // column is stored as typed entries next to the translation, ready to be shown again
    // unchanged.
    applicable.reset();
    if (translation.IsOk()) applicable = Applicable{newColumn.ReadEntries(), translation.Value()};
    controls.EnableControl(kApplyTranslationButton, applicable.has_value());
    if (!translation.IsOk()) {
        controls.SetControlText(kTranslationResultText,
                                DescribeRefusal(controls, translation.Error(), unit));
        controls.SetControlText(kTranslationWarningText, {});
        controls.SetTableRows(kTranslatedProgramTable, {});
        // Plots are refreshed on a refusal too; without this the chromatograms of the previous
        // translation would stay beside the refusal text, with their save buttons enabled.
        ShowChromatograms(request, std::nullopt);
        return;
    }
    ShowTranslation(translation.Value(), request.translated);
    ShowChromatograms(request, translation.Value());
}

std::optional<InputError> TranslationModel::CheckTypedInputs(TranslationCriterion criterion) const {
    if (auto error = newColumn.CheckTypedNumbers(SetupSide::New)) return error;
    // LockRetention takes no value, so whatever stands in the disabled box must not cause a
    // refusal.
    if (criterion == TranslationCriterion::LockRetention) return std::nullopt;
    // Names the input the refusal will speak of: a gain for SpeedGain, a set point for the
    // pressure, flow and velocity criteria, which share the one box.
    const MethodInput input = criterion == TranslationCriterion::SpeedGain
                                  ? MethodInput::SpeedGain
                                  : MethodInput::NewSetPoint;
    return CheckTypedNumbers(controls, {{kCriterionValueBox, input}});
}

void TranslationModel::ShowTranslation(const MethodTranslation& translation,
                                       const ColumnSetup& newSetup) {
    controls.SetControlText(kTranslationResultText, ResultText(translation));
    controls.SetControlText(kTranslationWarningText, WarningText(translation, newSetup));
    ShowProgram(translation.program);
}

// A line each: the translated method's warnings as ostrel-cli translate gives them, a ramp too
// fast with the gain that asks for it, then the phase ratios.
std::string TranslationModel::WarningText(const MethodTranslation& translation,
                                          const ColumnSetup& newSetup) const {
    std::string text;
    for (const ProgramWarning& warning :
         FindTranslationWarnings(translation, newSetup, warningLimits)) {
        if (!text.empty()) text += '\n';
        // The oven warning gets the speed gain as well; the other kinds need the gas and the
        // pressure unit for their wording.
        text += warning.kind == WarningKind::RampFasterThanOven
                    ? DescribeSpeedGainWarning(controls, translation.speedGain, warning)
                    : DescribeWarning(controls, warning, newSetup.gas, unit);
    }
    if (translation.phaseRatiosDiffer) {
        if (!text.empty()) text += '\n';
        text += Text(kPhaseRatioWarning);
    }
    return text;
}

std::string TranslationModel::ResultText(const MethodTranslation& translation) const {
    const ColumnPoint& point = translation.newPoint;
    // A phase ratio may be absent for either column, and then the text for none takes its place,
    // so the sentence keeps both arguments.
    const auto ratio = [this](const std::optional<double>& beta) {
        return beta ? FormatFigure(*beta, Figure::PhaseRatio) : Text(kNone);
    };
    // Arguments fill the placeholders by position, so their order is tied to the string resource:
    // gain, inlet pressure, its unit, flow, velocity, holdup time. Three lines result: the
    // figures, the run times, the phase ratios.
    return FillPlaceholders(
               Text(kTranslationResult),
               {FormatFigure(translation.speedGain, Figure::SpeedGain),
                FormatFigure(point.inletGaugeDyn / PressureUnitFactor(unit), Figure::Pressure,
                             unit),
                PressureUnitName(controls, unit), FormatFigure(point.outletFlowMlMin, Figure::Flow),
                FormatFigure(point.averageVelocityCmS, Figure::Velocity),
                FormatFigure(point.holdupTimeMin, Figure::HoldupTime)}) +
           '\n' +
           FillPlaceholders(Text(kRunTimes),
                            {FormatFigure(translation.originalRunMin, Figure::Minutes),
                             FormatFigure(translation.newRunMin, Figure::Minutes)}) +
           '\n' +
           FillPlaceholders(Text(kPhaseRatios), {ratio(translation.originalPhaseRatio),
                                                 ratio(translation.newPhaseRatio)});
}

// The original method and the translated one on lined-up time axes; empty plots for a refused
// translation or a method that cannot be simulated.
void TranslationModel::ShowChromatograms(const TranslationRequest& request,
                                         const std::optional<MethodTranslation>& translation) {
    // Missing peaks become an empty list, so a plot with its axis titles and name is still drawn
    // when there is nothing to simulate.
    const auto plotOf = [&](const std::optional<std::vector<Peak>>& peaks, int nameId) {
        return ChromatogramPlot(peaks.value_or(std::vector<Peak>{}), Text(kTime), Text(kSignal),
                                Text(nameId));
    };
    std::optional<std::vector<Peak>> original;
    std::optional<std::vector<Peak>> translated;
    if (translation) {
        original = SimulateMethodPeaks(request.original, request.originalControl, request.program,
                                       compounds);
        translated = SimulateMethodPeaks(request.translated, translation->newControl,
                                         translation->program, compounds);
    }
    // The speed gain relates the two time axes: at a gain of 2 the translated run is expected to
    // show a peak from minute 10 near minute 5. Without a translation there is nothing to scale,
    // and 1 stands in.
    chromatograms = LineUpChromatograms(plotOf(original, kOriginalMethod),
                                        plotOf(translated, kTranslatedMethod),
                                        translation ? translation->speedGain : 1);
    // Captions are set after the line-up because that assignment replaces both plots, and a
    // caption set earlier would be lost.
    if (translation) {
        chromatograms.original.caption = Caption(request.original, request.originalControl,
                                                 translation->originalPoint, request.program);
        chromatograms.translated.caption = Caption(request.translated, translation->newControl,
                                                   translation->newPoint, translation->program);
    }
    controls.ShowPlot(kOriginalChromatogramPlot, chromatograms.original);
    controls.ShowPlot(kTranslatedChromatogramPlot, chromatograms.translated);
    for (const int button : {kSaveChromatogramsPngButton, kSaveChromatogramsSvgButton}) {
        controls.EnableControl(button, HasChromatograms());
    }
}

// What a saved chromatogram was computed for, under it as under the program's plot: the control
// it was simulated at, and its compounds.
std::vector<std::string> TranslationModel::Caption(const ColumnSetup& setup,
                                                   const CarrierControl& simulated,
                                                   const ColumnPoint& start,
                                                   const TemperatureProgram& program) const {
    // Both set points are taken from the carrier's figures at the given point, and the simulated
    // mode then picks which of them the caption names. The pressure is a gauge pressure in dyn
    // units, as RunConditions holds it.
    return PlotCaption(
        controls, RunConditions{setup, unit, start.inletGaugeDyn, start.outletFlowMlMin, program},
        simulated.mode, compoundsName);
}

// Both plots must have a curve, since they are saved together; if one method cannot be simulated,
// neither is offered.
bool TranslationModel::HasChromatograms() const {
    return !chromatograms.original.series.empty() && !chromatograms.translated.series.empty();
}

// Original first, then translated, the order in which a stacked plot places them. Copies are
// returned, so a later Recompute does not alter them; the list is empty when either curve is
// missing.
std::vector<PlotContent> TranslationModel::Chromatograms() {
    if (resultIsOld) Recompute();
    if (!HasChromatograms()) return {};
    return {chromatograms.original, chromatograms.translated};
}

// A row per segment: the initial temperature and hold, then each ramp.
void TranslationModel::ShowProgram(const TemperatureProgram& program) {
    // The initial segment has no rate, so its cell is left empty to keep the four columns aligned
    // with the titles.
    std::vector<std::vector<std::string>> rows{
        {Text(kInitialSegment), "", FormatFigure(program.initialTempC, Figure::ProgramTemperature),
         FormatFigure(program.initialHoldMin, Figure::Minutes)}};
    for (std::size_t i = 0; i < program.ramps.size(); ++i) {
        const OvenRamp& ramp = program.ramps[i];
        // Ramps are numbered from 1 for the reader, so program.ramps[0] appears as ramp 1, in the
        // table's second row.
        rows.push_back({FillPlaceholders(Text(kRampSegment), {std::to_string(i + 1)}),
                        FormatFigure(ramp.rateCPerMin, Figure::Rate),
                        FormatFigure(ramp.finalTempC, Figure::ProgramTemperature),
                        FormatFigure(ramp.holdMin, Figure::Minutes)});
    }
    controls.SetTableRows(kTranslatedProgramTable, rows);
}

}  // namespace ostrel
