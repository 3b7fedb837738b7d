#include "MethodWindowModel.h"

#include <algorithm>
#include <cmath>
#include <string_view>
#include <utility>

#include "ChromatogramContent.h"
#include "FileMessages.h"
#include "ImageFile.h"
#include "MarkerText.h"
#include "MethodTexts.h"
#include "MethodWindowControls.h"
#include "PeakTexts.h"
#include "PlotSvg.h"
#include "ProgramCurves.h"
#include "RunConditions.h"
#include "TypedNumbers.h"
#include "WarningTexts.h"
#include "display/CsvText.h"
#include "display/FigurePrecision.h"
#include "display/NumberText.h"
#include "files/WholeFile.h"
#include "ids/MethodWindowIds.h"
#include "method/ProgramTable.h"
#include "peaks/CompoundLibrary.h"

namespace ostrel {

namespace {

using namespace method_ids;

// Bound of the number boxes in both directions, except for the marker box, which starts at 0 and
// later gets the program's length as its maximum.
constexpr double kLargest = 1e6;
// Rate, final temperature and hold, in the order in which ReadProgram puts them into an OvenRamp.
constexpr int kRampColumns = 3;
constexpr int kRampCellDecimals = 1;  // of the ramps the window puts in
constexpr double kStartHoldMin = 2;
constexpr double kStartStepMin = 1;
// A sample of each curve at least every pixel of the widest image, along either axis.
constexpr int kCurveSamplesAcross = kPlotImageWidthPx;
// As many characters as a line under a saved plot holds.
// A method is a few hundred bytes; anything far larger is not one.
constexpr std::size_t kMaxMethodFileBytes = 1 << 20;

// In the order of the quantity and x axis lists.
enum Quantity {
    // These values index quantityNames and are compared with the combo's selection, so the enum,
    // the list in SetUpPlotControls and the switch in ShowPlot have to change together.
    kFlowCurve,
    kVelocityCurve,
    kPressureCurve,
    kHoldupCurve,
    kChromatogramCurve,
    kQuantityCount
};
enum XAxis { kTimeAxis, kTemperatureAxis };

constexpr std::uint32_t kConstantPressureRgb = 0x1f5fbf;
constexpr std::uint32_t kConstantFlowRgb = 0xc03020;

// Every input of a carrier's figures across the program, as numbers: equal lists give the same
// figures. A NaN among them makes every list unequal, so such inputs are never taken as known.
std::vector<double> CarrierInputs(const ColumnSetup& setup, const CarrierControl& control,
                                  const TemperatureProgram& program) {
    // Fourteen fixed numbers, then three for each ramp, so two ramps give 20 and programs with
    // different ramp counts cannot compare equal. An input that moves the figures but is left out
    // here would leave old curves and peaks standing after it changed.
    std::vector<double> inputs{static_cast<double>(setup.gas.nameId),
                               setup.gas.viscosityExponent,
                               setup.gas.viscosityCoefficient,
                               setup.gas.optimumVelocityMin,
                               setup.gas.optimumVelocityMax,
                               setup.lengthM,
                               setup.innerDiameterMm,
                               setup.filmUm,
                               setup.outletAbsDyn,
                               setup.inletTempC,
                               static_cast<double>(control.mode),
                               control.setPoint,
                               program.initialTempC,
                               program.initialHoldMin};
    for (const OvenRamp& ramp : program.ramps) {
        inputs.insert(inputs.end(), {ramp.rateCPerMin, ramp.finalTempC, ramp.holdMin});
    }
    return inputs;
}

// Every input that moves a peak, as numbers: equal lists give the same peaks.
std::vector<double> RetentionInputs(const ColumnSetup& setup, const CarrierControl& control,
                                    const TemperatureProgram& program, int compoundSource) {
    std::vector<double> inputs = CarrierInputs(setup, control, program);
    // The compounds are stood for by their index in the combo list, which is enough because a list
    // entry keeps its library and phase once the list is filled.
    inputs.push_back(static_cast<double>(compoundSource));
    return inputs;
}

}  // namespace

// An empty calculator and a null methodFiles are both allowed: the first disables the button that
// takes the calculator's column, the second means that no method path is remembered or reopened.
// The pressure unit is fixed by start.
MethodWindowModel::MethodWindowModel(MethodWindowControls& controls, const MethodWindowStart& start,
                                     CalculatorReader calculator, MethodFileMemory* methodFiles)
    : controls(controls),
      start(start),
      calculator(std::move(calculator)),
      methodFiles(methodFiles),
      column(controls, kProgramColumn, start.unit),
      translation(controls, start.unit),
      figures(start.unit) {}

std::string MethodWindowModel::Text(int stringId) const {
    return controls.LoadString(stringId);
}

void MethodWindowModel::SetUpControls() {
    shownCaption = Text(kWindowTitle);
    controls.SetControlText(kMethodWindow, shownCaption);
    controls.SetControlText(kProgramPage, Text(kProgramTab));
    controls.SetControlText(kTranslationPage, Text(kTranslationTab));
    column.SetUpControls();
    SetUpProgramControls();
    SetUpPlotControls();
    SetUpTableControls();
    translation.SetUpControls();
}

void MethodWindowModel::SetUpProgramControls() {
    controls.SetControlText(
        kInletPressureLabel,
        FillPlaceholders(Text(kInletPressure), {PressureUnitName(controls, start.unit)}));
    controls.SetNumberFormat(kInletPressureBox, FigureDecimals(Figure::Pressure, start.unit),
                             -kLargest, kLargest);
    controls.SetControlText(kInitialTemperatureLabel, Text(kInitialTemperature));
    controls.SetNumberFormat(kInitialTemperatureBox, FigureDecimals(Figure::ProgramTemperature),
                             -kLargest, kLargest);
    controls.SetControlText(kInitialHoldLabel, Text(kInitialHold));
    controls.SetNumberFormat(kInitialHoldBox, FigureDecimals(Figure::Minutes), -kLargest, kLargest);
    controls.SetColumnTitles(
        kRampTable, {UnitOnItsOwnLine(Text(kRate)), UnitOnItsOwnLine(Text(kFinalTemperature)),
                     UnitOnItsOwnLine(Text(kHold))});
    controls.SetControlText(kAddRampButton, Text(kAddRamp));
    controls.SetControlText(kRemoveRampButton, Text(kRemoveRamp));
    controls.SetControlText(kTableStepLabel, Text(kTableStep));
    controls.SetControlText(kTakeCalculatorButton, Text(kTakeCalculatorColumn));
    controls.EnableControl(kTakeCalculatorButton, static_cast<bool>(calculator));
    controls.SetControlText(kUndoButton, Text(kUndo));
    // There is nothing to undo until RememberForUndo has stored a step.
    controls.EnableControl(kUndoButton, false);
    controls.SetNumberFormat(kTableStepBox, FigureDecimals(Figure::Minutes), -kLargest, kLargest);
}

void MethodWindowModel::SetUpPlotControls() {
    // Listed in the order of Quantity, as the combo items are appended from this list and ShowPlot
    // looks up the axis title by the same index.
    quantityNames = {
        FlowTitle(controls), Text(kVelocity),
        FillPlaceholders(Text(kInletPressureAxis), {PressureUnitName(controls, start.unit)}),
        Text(kHoldupTime), Text(kChromatogram)};
    controls.SetControlText(kQuantityLabel, Text(kQuantity));
    for (const std::string& name : quantityNames) controls.AppendComboItem(kQuantityCombo, name);
    controls.SetControlText(kXAxisLabel, Text(kXAxis));
    controls.AppendComboItem(kXAxisCombo, Text(kTime));
    controls.AppendComboItem(kXAxisCombo, Text(kTemperature));
    controls.SetControlText(kMarkerLabel, Text(kMarker));
    controls.SetNumberFormat(kMarkerBox, FigureDecimals(Figure::Minutes), 0, kLargest);
    SetUpCompoundControls();
}

// Each shipped library once per phase it was measured on.
void MethodWindowModel::SetUpCompoundControls() {
    controls.SetControlText(kCompoundsLabel, Text(kCompounds));
    compoundSources.clear();
    for (const std::string_view library : ShippedLibraryNames()) {
        for (const std::string& phase :
             PhasesOf(LoadShippedLibrary(library).value_or(std::vector<Compound>{}))) {
            compoundSources.push_back({std::string(library), phase});
            controls.AppendComboItem(kCompoundsCombo, std::string(library) + ", " + phase);
        }
    }
    controls.SetColumnTitles(kPeakTable, PeakTableTitles(controls));
}

// The figure table's titles on short lines, and on one line each for the CSV file.
void MethodWindowModel::SetUpTableControls() {
    // A title under a control mode gets the mode on a line of its own in the window, while the CSV
    // title joins the two with a blank so that the header stays one line.
    std::vector<std::string> headers;
    csvTitles.clear();
    for (const ColumnTitle& title : ColumnTitles()) {
        const std::string quantity = UnitOnItsOwnLine(title.quantity);
        headers.push_back(title.mode.empty() ? quantity : title.mode + '\n' + quantity);
        csvTitles.push_back(title.mode.empty() ? title.quantity
                                               : title.mode + ' ' + title.quantity);
    }
    controls.SetColumnTitles(kFigureTable, headers);
    controls.SetControlText(kSaveCsvButton, Text(kSaveCsv));
    controls.SetControlText(kSavePngButton, Text(kSavePng));
    controls.SetControlText(kSaveSvgButton, Text(kSaveSvg));
    controls.SetControlText(kOpenMethodButton, Text(kOpenMethod));
    controls.SetControlText(kSaveMethodButton, Text(kSaveMethod));
}

// The order has to match the cells of a ProgramFigures row: time and oven, then three figures for
// each mode. Each mode lists what it lets vary, so flow stands under constant pressure and inlet
// pressure under constant flow.
auto MethodWindowModel::ColumnTitles() const -> std::array<ColumnTitle, ProgramFigures::kColumns> {
    const std::string constantP = Text(kConstantPressure);
    const std::string constantF = Text(kConstantFlow);
    return {{{{}, Text(kTime)},
             {{}, Text(kOven)},
             {constantP, quantityNames[kFlowCurve]},
             {constantP, Text(kVelocity)},
             {constantP, Text(kHoldupTime)},
             {constantF, quantityNames[kPressureCurve]},
             {constantF, Text(kVelocity)},
             {constantF, Text(kHoldupTime)}}};
}

void MethodWindowModel::StartUp() {
    column.Show(start.setup);
    controls.SetNumberValue(kInletPressureBox,
                            start.inletGaugeDyn / PressureUnitFactor(start.unit));
    controls.SetNumberValue(kInitialTemperatureBox, start.ovenTempC);
    controls.SetNumberValue(kInitialHoldBox, kStartHoldMin);
    controls.SetNumberValue(kTableStepBox, kStartStepMin);
    controls.SetComboSelection(kQuantityCombo, kFlowCurve);
    controls.SetComboSelection(kXAxisCombo, kTimeAxis);
    controls.SetComboSelection(kCompoundsCombo, 0);
    ChooseShownCompounds();
    AddRamp(10, start.ovenTempC + 150, 1);
    AddRamp(20, start.ovenTempC + 250, 5);
    translation.StartUp(start.setup);
    Recompute();
    session.Start(CurrentDocument());
    if (methodFiles && !methodFiles->LastMethodPath().empty()) {
        if (const auto refusal = OpenMethodFile(methodFiles->LastMethodPath())) {
            controls.ShowWarning(FillPlaceholders(Text(kLastMethodNotOpened), {*refusal}));
        }
    }
    ShowCaption();
}

void MethodWindowModel::OnNumberChanged(int boxId) {
    if (boxId == kMarkerBox) {
        ShowPlot();
        ShowMarkerValues();
    } else if (translation.Owns(boxId)) {
        translation.OnInputChanged(boxId);
    } else {
        Recompute();
    }
    ShowCaption();
}

void MethodWindowModel::OnChoiceChanged(int comboId) {
    if (comboId == kQuantityCombo || comboId == kXAxisCombo) {
        ShowSettledPlot();
    } else if (comboId == kCompoundsCombo) {
        ChooseShownCompounds();
        ShowSettledPlot();
    } else if (translation.Owns(comboId)) {
        translation.OnInputChanged(comboId);
    } else {
        if (column.IsOutletChoice(comboId)) column.OnOutletChoiceChanged();
        Recompute();
    }
    ShowCaption();
}

void MethodWindowModel::OnButtonClicked(int buttonId) {
    switch (buttonId) {
        case kAddRampButton:
            RememberRampsForUndo();
            AddRampAfterSelected();
            Recompute();
            break;
        case kRemoveRampButton:
            if (controls.TableRowCount(kRampTable) > 0) RememberRampsForUndo();
            RemoveRamp();
            Recompute();
            break;
        case kApplyTranslationButton:
            ApplyTranslation();
            break;
        case kTakeCalculatorButton:
            TakeCalculatorColumn();
            break;
        case kUndoButton:
            Undo();
            break;
        case kSaveCsvButton:
            Save(kSaveCsv, "CSV", "csv",
                 [this](const std::string& path) { return SaveTableCsv(path); });
            break;
        case kSavePngButton:
            SettlePeaks();
            Save(kSavePng, "PNG", "png", [this](const std::string& path) {
                return WriteImageFile(path, controls.RenderPlotPng());
            });
            break;
        case kSaveSvgButton:
            SettlePeaks();
            Save(kSaveSvg, "SVG", "svg",
                 [this](const std::string& path) { return SavePlotSvg(path); });
            break;
        case kSaveChromatogramsPngButton:
            // Disabled while there are none; a front end may let a click through.
            if (translation.Chromatograms().empty()) break;
            Save(
                kSaveChromatogramsPng, "PNG", "png",
                [this](const std::string& path) {
                    return WriteImageFile(path,
                                          controls.RenderPlotsPng(translation.Chromatograms()));
                },
                Text(kChromatogramsFileName));
            break;
        case kSaveChromatogramsSvgButton:
            if (translation.Chromatograms().empty()) break;
            Save(
                kSaveChromatogramsSvg, "SVG", "svg",
                [this](const std::string& path) { return SaveChromatogramsSvg(path); },
                Text(kChromatogramsFileName));
            break;
        case kOpenMethodButton:
            OpenMethod();
            break;
        case kSaveMethodButton:
            SaveMethodAs();
            break;
        default:
            break;
    }
    ShowCaption();
}

void MethodWindowModel::OnRampEdited() {
    if (ReadInputs().rampCells != settledRamps) RememberRampsForUndo();
    ShowRampCellsAlike();
    Recompute();
    ShowCaption();
}

void MethodWindowModel::OnTranslationShown() {
    translation.OnShown();
}

void MethodWindowModel::SetWarningLimits(const WarningLimits& limits) {
    warningLimits = limits;
    translation.SetWarningLimits(limits);
    // The warnings are made along with the tables, so new limits take effect only through a fresh
    // computation.
    Recompute();
}

void MethodWindowModel::AddRamp(double rateCPerMin, double finalTempC, double holdMin) {
    controls.AppendTableRow(kRampTable, {FormatFixed(rateCPerMin, kRampCellDecimals),
                                         FormatFixed(finalTempC, kRampCellDecimals),
                                         FormatFixed(holdMin, kRampCellDecimals)});
}

// Ramps the window did not put in keep every digit they have.
void MethodWindowModel::ReplaceRamps(const std::vector<OvenRamp>& ramps) {
    for (int row = controls.TableRowCount(kRampTable); row > 0; --row) {
        controls.RemoveTableRow(kRampTable, row - 1);
    }
    const auto cellText = [](double value) { return ExactCellText(value, kRampCellDecimals); };
    for (const OvenRamp& ramp : ramps) {
        controls.AppendTableRow(kRampTable, {cellText(ramp.rateCPerMin), cellText(ramp.finalTempC),
                                             cellText(ramp.holdMin)});
    }
}

// A new ramp after the selected one, else after the last. Between two ramps it heats halfway to
// the next one's temperature; at the end, 50 degrees above where the program ends now.
void MethodWindowModel::AddRampAfterSelected() {
    const TemperatureProgram now = ReadProgram();
    const int count = static_cast<int>(now.ramps.size());
    const int selected = controls.SelectedTableRow(kRampTable);
    const int after = selected >= 0 && selected < count ? selected : count - 1;
    const double from = after < 0 ? now.initialTempC : now.ramps[after].finalTempC;
    const bool between = after + 1 < count;
    double finalTempC = between ? (from + now.ramps[after + 1].finalTempC) / 2 : from + 50;
    if (!std::isfinite(finalTempC)) finalTempC = std::isfinite(from) ? from + 50 : 100;
    controls.InsertTableRow(
        kRampTable, after + 1,
        {FormatFixed(10, kRampCellDecimals), FormatFixed(finalTempC, kRampCellDecimals),
         FormatFixed(0, kRampCellDecimals)});
    controls.SelectTableRow(kRampTable, after + 1);  // so that the next one comes after it
}

// The selected ramp, or the last when none is selected.
void MethodWindowModel::RemoveRamp() {
    const int count = controls.TableRowCount(kRampTable);
    if (count == 0) return;
    const int selected = controls.SelectedTableRow(kRampTable);
    // A selection outside the rows counts as none, so the row removed always exists.
    controls.RemoveTableRow(kRampTable, selected >= 0 && selected < count ? selected : count - 1);
}

// Takes the entries as they stand in the controls: the pressure in the window's unit and the ramp
// cells as text. Undo can thus put back exactly what was typed, even a cell that is not a number,
// with no rounding from a conversion.
auto MethodWindowModel::ReadInputs() const -> ProgramInputs {
    ProgramInputs inputs{column.ReadEntries(),
                         controls.NumberValue(kInletPressureBox),
                         controls.NumberValue(kInitialTemperatureBox),
                         controls.NumberValue(kInitialHoldBox),
                         {}};
    for (int row = 0; row < controls.TableRowCount(kRampTable); ++row) {
        std::vector<std::string>& cells = inputs.rampCells.emplace_back();
        for (int cell = 0; cell < kRampColumns; ++cell) {
            cells.push_back(controls.TableCellText(kRampTable, row, cell));
        }
    }
    return inputs;
}

void MethodWindowModel::ShowInputs(const ProgramInputs& inputs) {
    column.ShowEntries(inputs.column);
    controls.SetNumberValue(kInletPressureBox, inputs.inletPressure);
    controls.SetNumberValue(kInitialTemperatureBox, inputs.initialTempC);
    controls.SetNumberValue(kInitialHoldBox, inputs.initialHoldMin);
    ReplaceRampCells(inputs.rampCells);
}

// The new column, the pressure that translates the method, and the program as the translation
// table shows it. Undo puts back the translation page's inputs too.
void MethodWindowModel::ApplyTranslation() {
    const auto& applicable = translation.Current();
    if (!applicable) return;
    RememberForUndo();
    const MethodTranslation& result = applicable->translation;
    ProgramInputs inputs{applicable->column,
                         result.newControl.setPoint / PressureUnitFactor(start.unit),
                         result.program.initialTempC,
                         result.program.initialHoldMin,
                         {}};
    for (const OvenRamp& ramp : result.program.ramps) {
        // Every digit of a scaled rate or hold: rounded, they would time the peaks otherwise.
        inputs.rampCells.push_back(
            {ExactCellText(ramp.rateCPerMin, FigureDecimals(Figure::Rate)),
             ExactCellText(ramp.finalTempC, FigureDecimals(Figure::ProgramTemperature)),
             ExactCellText(ramp.holdMin, FigureDecimals(Figure::Minutes))});
    }
    ShowInputs(inputs);
    // The page then shows the applied method as its own original: translated to itself, G = 1,
    // not the applied method translated once more by the same gain.
    translation.StartFromApplied(inputs.column);
    Recompute();
}

// The calculator's column, gas, outlet and inlet pressure; the program stays.
void MethodWindowModel::TakeCalculatorColumn() {
    if (!calculator) return;
    RememberForUndo();
    const MethodWindowStart now = calculator();
    column.Show(now.setup);
    // The pressure is converted to this window's own unit, the one its label and box were set up
    // for.
    controls.SetNumberValue(kInletPressureBox, now.inletGaugeDyn / PressureUnitFactor(start.unit));
    Recompute();
}

// A typed number shows as the window's own ramps do ("200" as "200.0"), unless that would show
// another value than the one typed (the cell's text is the program) or spell out in hundreds of
// digits what was typed as "1e300".
void MethodWindowModel::ShowRampCellsAlike() {
    for (int row = 0; row < controls.TableRowCount(kRampTable); ++row) {
        for (int cell = 0; cell < kRampColumns; ++cell) {
            const std::string typed = controls.TableCellText(kRampTable, row, cell);
            const double value = ReadNumberText(typed).value;
            if (std::isnan(value)) continue;
            const std::string shown = FormatFixed(value, kRampCellDecimals);
            const bool aboutAsLong = shown.size() <= typed.size() + kRampCellDecimals + 1;
            if (ReadNumberText(shown).value == value && aboutAsLong) {
                controls.SetTableCellText(kRampTable, row, cell, shown);
            }
        }
    }
}

TemperatureProgram MethodWindowModel::ReadProgram() const {
    TemperatureProgram read{
        controls.NumberValue(kInitialTemperatureBox), controls.NumberValue(kInitialHoldBox), {}};
    for (int row = 0; row < controls.TableRowCount(kRampTable); ++row) {
        double values[kRampColumns];
        for (int cell = 0; cell < kRampColumns; ++cell) {
            values[cell] = ReadCellNumber(controls, kRampTable, row, cell);
        }
        read.ramps.push_back({values[0], values[1], values[2]});
    }
    return read;
}

void MethodWindowModel::Recompute() {
    const ColumnSetup setup = column.Read();
    program = ReadProgram();
    settledRamps = ReadInputs().rampCells;
    const CarrierControl pressure{
        ControlMode::ConstantPressure,
        controls.NumberValue(kInletPressureBox) * PressureUnitFactor(start.unit)};
    ShowTables(setup, pressure);
    ShowPlot();
    ShowMarkerValues();
    translation.SetOriginal(setup, pressure, program);
}

void MethodWindowModel::ShowTables(const ColumnSetup& setup, const CarrierControl& pressure) {
    if (const auto typed = CheckProgramPageTexts(controls, column, start.unit)) {
        ShowRefusal(*typed);
        return;
    }
    const TableStep step{StepKind::Minutes, controls.NumberValue(kTableStepBox)};
    const auto pressureTable = ComputeProgramTable(setup, program, pressure, step);
    if (!pressureTable.IsOk()) {
        ShowRefusal(pressureTable.Error());
        return;
    }
    // Constant flow from the same start: the flow that the pressure gives at the first row.
    const CarrierControl flow{ControlMode::ConstantFlow,
                              pressureTable.Value().front().point.outletFlowMlMin};
    const auto flowTable = ComputeProgramTable(setup, program, flow, step);
    if (!flowTable.IsOk()) {
        ShowRefusal(flowTable.Error());
        return;
    }
    // Each figure rises or falls with the oven temperature alone, so a run is at its extremes
    // at its breakpoints: they refuse and warn as every point between them would.
    const std::vector<double> breakpoints = ProgramBreakpoints(program);
    const auto pressureEnds = ComputeProgramRows(setup, program, pressure, breakpoints);
    if (!pressureEnds.IsOk()) {
        ShowRefusal(pressureEnds.Error());
        return;
    }
    const auto flowEnds = ComputeProgramRows(setup, program, flow, breakpoints);
    if (!flowEnds.IsOk()) {
        ShowRefusal(flowEnds.Error());
        return;
    }
    conditions = RunConditions{setup, start.unit, pressure.setPoint, flow.setPoint, program};
    ShowWarnings(setup, {{ControlMode::ConstantPressure, pressureEnds.Value()},
                         {ControlMode::ConstantFlow, flowEnds.Value()}});
    controls.SetControlText(kStatusText, {});
    shownSetup = setup;
    shownPressure = pressure;
    shownFlow = flow;
    EnableSaving(true);
    controls.SetNumberMaximum(kMarkerBox, ProgramDuration(program));
    controls.ShowFigures(kFigureTable, figures,
                         figures.SetRows(pressureTable.Value(), flowTable.Value()));
}

// The curves sample the program on their own, whatever the table's step, and only when a plot
// of them is shown: sampling is most of what a keystroke computes. Inputs sampled last time
// are not sampled again.
void MethodWindowModel::SampleCurves() {
    // The inputs of both runs are joined into one list, so the two curves are known or sampled
    // again together.
    std::vector<double> inputs = CarrierInputs(shownSetup, shownPressure, program);
    const std::vector<double> flowInputs = CarrierInputs(shownSetup, shownFlow, program);
    inputs.insert(inputs.end(), flowInputs.begin(), flowInputs.end());
    if (inputs == curveInputs) return;
    const auto pressureRows =
        pressureSampler.Rows(shownSetup, program, shownPressure, kCurveSamplesAcross);
    const auto flowRows = flowSampler.Rows(shownSetup, program, shownFlow, kCurveSamplesAcross);
    const bool sampled = pressureRows.IsOk() && flowRows.IsOk();
    // If either run fails, both curves are emptied and their inputs forgotten, so the next call
    // samples again instead of taking empty curves as known.
    pressureCurve = sampled ? pressureRows.Value() : std::vector<ProgramRow>{};
    flowCurve = sampled ? flowRows.Value() : std::vector<ProgramRow>{};
    curveInputs = sampled ? std::move(inputs) : std::vector<double>{};
}

// Figures of inputs that no longer hold would pass for the answer to the new ones: the table
// and the curves empty with the refusal, and nothing to save.
void MethodWindowModel::ShowRefusal(const InputError& error) {
    controls.SetControlText(kStatusText, DescribeRefusal(controls, error, start.unit));
    controls.SetControlText(kWarningsText, {});
    programWarnings.clear();
    conditions.reset();
    controls.ShowFigures(kFigureTable, figures, figures.Clear());
    pressureCurve.clear();
    flowCurve.clear();
    curveInputs.clear();
    EnableSaving(false);
}

void MethodWindowModel::ShowWarnings(const ColumnSetup& setup,
                                     const std::vector<ControlledRun>& runs) {
    programWarnings = DescribeWarnings(
        controls, FindProgramWarnings(setup, program, runs, warningLimits), setup.gas, start.unit);
    controls.SetControlText(kWarningsText, programWarnings);
}

void MethodWindowModel::EnableSaving(bool enabled) {
    // Opening a method is not among these, so a file can still replace inputs that are refused.
    for (const int button : {kSaveCsvButton, kSavePngButton, kSaveSvgButton, kSaveMethodButton}) {
        controls.EnableControl(button, enabled);
    }
}

// The list's first, the n-alkanes, while nothing is chosen: a front end without the list still
// shows them. None when the list offers nothing.
void MethodWindowModel::ChooseShownCompounds() {
    const std::size_t chosen = std::max(controls.GetComboSelection(kCompoundsCombo), 0);
    const CompoundSource source =
        chosen < compoundSources.size() ? compoundSources[chosen] : CompoundSource{};
    compounds = ChooseCompounds(source.library, source.phase);
    compoundsName = source.library.empty() ? "" : source.library + ", " + source.phase;
    translation.SetCompounds(compounds, compoundsName);
}

void MethodWindowModel::ShowPlot() {
    const bool chromatogram = controls.GetComboSelection(kQuantityCombo) == kChromatogramCurve;
    if (chromatogram) {
        ShowChromatogram();
        return;
    }
    controls.SetTableRows(kPeakTable, {});
    controls.SetControlText(kWarningsText, programWarnings);
    shownChromatogram.reset();
    if (figures.RowCount() > 0) SampleCurves();
    const bool byTemperature = controls.GetComboSelection(kXAxisCombo) == kTemperatureAxis;
    const int shown = std::clamp(controls.GetComboSelection(kQuantityCombo), 0,
                                 static_cast<int>(kQuantityCount) - 1);
    const double factor = PressureUnitFactor(start.unit);
    const auto valueOf = [&](const ColumnPoint& point) {
        switch (shown) {
            case kVelocityCurve:
                return point.averageVelocityCmS;
            case kPressureCurve:
                return point.inletGaugeDyn / factor;
            case kHoldupCurve:
                return point.holdupTimeMin;
            default:
                return point.outletFlowMlMin;
        }
    };
    const auto seriesOf = [&](const std::vector<ProgramRow>& rows, int nameId, std::uint32_t rgb) {
        PlotSeries series{Text(nameId), rgb, {}};
        for (const ProgramRow& row : rows) {
            series.points.push_back(
                {byTemperature ? row.point.ovenTempC : row.timeMin, valueOf(row.point)});
        }
        return series;
    };
    const double markerMin = controls.NumberValue(kMarkerBox);
    plot = ComposePlot(Text(byTemperature ? kTemperature : kTime), quantityNames.at(shown),
                       {seriesOf(pressureCurve, kConstantPressure, kConstantPressureRgb),
                        seriesOf(flowCurve, kConstantFlow, kConstantFlowRgb)},
                       byTemperature ? OvenTemperatureAt(program, markerMin) : markerMin);
    plot.caption = PlotCaption(controls, conditions);
    controls.ShowPlot(kProgramPlot, plot);
}

// At constant pressure, on the time axis whatever the x axis chosen: peaks are found in time.
// Nothing while a refusal stands, as for the table and the curves. The trace and the peak table
// are made again only for other peaks: a keystroke shows the standing ones until the worker's.
void MethodWindowModel::ShowChromatogram() {
    const std::optional<std::vector<Peak>> none;
    const bool refused = figures.RowCount() == 0;
    const auto& peaks = refused ? none : SimulatedPeaks();
    const std::uint64_t shown = refused ? 0 : simulatedNumber;
    // The plot shows these peaks' trace already unless they are new: only the curves replace it,
    // and they forget the peaks shown.
    if (shownChromatogram != shown) {
        const std::vector<Peak> drawn = peaks.value_or(std::vector<Peak>{});
        plot = ChromatogramPlot(drawn, Text(kTime), Text(kSignal), Text(kConstantPressure));
        controls.SetTableRows(kPeakTable, PeakTableRows(controls, drawn));
        peakWarnings = DescribePeakWarnings(controls, drawn, program);
        shownChromatogram = shown;
    }
    controls.SetControlText(kWarningsText, JoinLines(programWarnings, peakWarnings));
    const double markerMin = controls.NumberValue(kMarkerBox);
    plot.markerX = std::isfinite(markerMin) ? std::optional(markerMin) : std::nullopt;
    plot.caption = PlotCaption(controls, conditions, ControlMode::ConstantPressure, compoundsName);
    controls.ShowPlot(kProgramPlot, plot);
}

std::vector<double> MethodWindowModel::ShownRetentionInputs() const {
    return RetentionInputs(shownSetup, shownPressure, program,
                           controls.GetComboSelection(kCompoundsCombo));
}

// Simulated again only when an input that moves a peak has changed: the marker, the axis and the
// table's step leave the peaks where they are. With a worker, the peaks of earlier inputs stand
// until the worker's come.
const std::optional<std::vector<Peak>>& MethodWindowModel::SimulatedPeaks() {
    std::vector<double> inputs = ShownRetentionInputs();
    if (inputs == simulatedInputs) return simulatedPeaks;
    if (!peakWorker) {
        KeepPeaks(SimulateMethodPeaks(shownSetup, shownPressure, program, compounds),
                  std::move(inputs));
    } else if (inputs != requestedInputs || requestedNumber == 0) {
        requestedNumber = peakWorker->Request({shownSetup, shownPressure, program, compounds});
        requestedInputs = std::move(inputs);
    }
    return simulatedPeaks;
}

void MethodWindowModel::KeepPeaks(std::optional<std::vector<Peak>> peaks,
                                  std::vector<double> inputs) {
    simulatedPeaks = std::move(peaks);
    simulatedInputs = std::move(inputs);
    ++simulatedNumber;
}

void MethodWindowModel::SimulatePeaksOffThread(WindowPost post) {
    // The callback holds this and changes the model's fields without a lock, so post has to run it
    // on the thread that uses the model, and only while the model lives.
    peakWorker = std::make_unique<PeakWorker>(
        std::move(post), [this](std::uint64_t number, PeakWorker::Peaks peaks) {
            OnPeaksSimulated(number, std::move(peaks));
        });
}

bool MethodWindowModel::PeaksCurrent() const {
    // Peaks count as current whenever the plot does not show them, because another quantity is
    // chosen or a refusal stands; otherwise their inputs have to equal those shown now.
    return controls.GetComboSelection(kQuantityCombo) != kChromatogramCurve ||
           figures.RowCount() == 0 || ShownRetentionInputs() == simulatedInputs;
}

// Only the peaks of the request awaited now: an answer to an earlier one, or to one that a saved
// plot did not wait for, would show peaks of inputs that no longer hold.
void MethodWindowModel::OnPeaksSimulated(std::uint64_t number, PeakWorker::Peaks peaks) {
    if (number != requestedNumber) return;
    KeepPeaks(std::move(peaks), requestedInputs);
    requestedNumber = 0;
    if (controls.GetComboSelection(kQuantityCombo) == kChromatogramCurve) ShowPlot();
}

void MethodWindowModel::SettlePeaks() {
    if (!PeaksCurrent()) ShowSettledPlot();
}

// A choice is one click, not typing: the chromatogram it shows is of the inputs now at once.
void MethodWindowModel::ShowSettledPlot() {
    if (!PeaksCurrent()) {
        std::vector<double> inputs = ShownRetentionInputs();
        KeepPeaks(SimulateMethodPeaks(shownSetup, shownPressure, program, compounds), inputs);
        requestedInputs = std::move(inputs);
        requestedNumber = 0;  // an answer still on its way is of these inputs or older ones
    }
    ShowPlot();
}

// Nothing while a refusal stands, as for the table and the curves.
void MethodWindowModel::ShowMarkerValues() {
    if (figures.RowCount() == 0) {
        controls.SetControlText(kMarkerValuesText, {});
        return;
    }
    const double markerMin = controls.NumberValue(kMarkerBox);
    // Computed for the marker's own minute instead of being looked up in the table, so the values
    // do not depend on the table step.
    const auto pressureRow = ComputeProgramRow(shownSetup, program, shownPressure, markerMin);
    const auto flowRow = ComputeProgramRow(shownSetup, program, shownFlow, markerMin);
    // Both runs have to give a row; if either fails, the text is emptied instead of showing half
    // of the comparison.
    controls.SetControlText(
        kMarkerValuesText,
        pressureRow.IsOk() && flowRow.IsOk()
            ? MarkerText(controls, start.unit, pressureRow.Value(), flowRow.Value())
            : std::string());
}

std::string MethodWindowModel::TableCsv() const {
    std::string text = ConditionComments(controls, conditions);
    text += CsvLine(csvTitles);
    for (int row = 0; row < figures.RowCount(); ++row) {
        text += CsvLine(figures.RowCells(row));
    }
    return text;
}

std::string MethodWindowModel::PlotSvgText() const {
    // Draws the plot last composed by ShowPlot, which is why the save button settles the peaks
    // before this runs.
    return PlotSvg(plot, Text(kWindowTitle));
}

std::string MethodWindowModel::ChromatogramsSvgText() {
    return StackedPlotSvg(translation.Chromatograms(), Text(kWindowTitle));
}

FileOutcome MethodWindowModel::SaveChromatogramsSvg(const std::string& path) {
    return WriteWholeFile(path, ChromatogramsSvgText());
}

FileOutcome MethodWindowModel::SaveTableCsv(const std::string& path) const {
    return WriteWholeFile(path, TableCsv());
}

FileOutcome MethodWindowModel::SavePlotSvg(const std::string& path) const {
    return WriteWholeFile(path, PlotSvgText());
}

MethodDocument MethodWindowModel::CurrentMethod() const {
    MethodDocument method{column.Read(),
                          {ControlMode::ConstantPressure, controls.NumberValue(kInletPressureBox) *
                                                              PressureUnitFactor(start.unit)},
                          ReadProgram(),
                          controls.NumberValue(kTableStepBox)};
    const int source = controls.GetComboSelection(kCompoundsCombo);
    if (source >= 0 && source < static_cast<int>(compoundSources.size())) {
        method.compoundLibrary = compoundSources[static_cast<std::size_t>(source)].library;
        method.compoundPhase = compoundSources[static_cast<std::size_t>(source)].phase;
    }
    method.plotQuantity = static_cast<PlotQuantity>(std::clamp(
        controls.GetComboSelection(kQuantityCombo), 0, static_cast<int>(kQuantityCount) - 1));
    method.plotAxis = controls.GetComboSelection(kXAxisCombo) == kTemperatureAxis
                          ? PlotAxis::Temperature
                          : PlotAxis::Time;
    method.translation = translation.Settings();
    return method;
}

// A method without a translation of its own translates to its own column, retention times
// locked, as the window starts.
void MethodWindowModel::ShowMethod(const MethodDocument& method) {
    column.Show(method.setup);
    controls.SetNumberValue(kInletPressureBox,
                            method.control.setPoint / PressureUnitFactor(start.unit));
    controls.SetNumberValue(kInitialTemperatureBox, method.program.initialTempC);
    controls.SetNumberValue(kInitialHoldBox, method.program.initialHoldMin);
    ReplaceRamps(method.program.ramps);
    controls.SetNumberValue(kTableStepBox, method.tableStepMin);
    const auto source = std::find_if(compoundSources.begin(), compoundSources.end(),
                                     [&](const CompoundSource& offered) {
                                         return offered.library == method.compoundLibrary &&
                                                offered.phase == method.compoundPhase;
                                     });
    controls.SetComboSelection(
        kCompoundsCombo,
        source == compoundSources.end() ? 0 : static_cast<int>(source - compoundSources.begin()));
    ChooseShownCompounds();
    controls.SetComboSelection(kQuantityCombo, static_cast<int>(method.plotQuantity));
    controls.SetComboSelection(kXAxisCombo, static_cast<int>(method.plotAxis));
    translation.ShowSettings(method.translation.value_or(
        TranslationSettings{method.setup, TranslationCriterion::LockRetention, 1}));
    Recompute();
}

void MethodWindowModel::OpenMethod() {
    if (!SettleEditsBeforeReplacing()) return;
    const std::string path =
        controls.ChooseOpenPath(WithoutMnemonic(Text(kOpenMethod)), Text(kMethodFileType),
                                std::string(kMethodFileExtension), ChooserFolder());
    if (path.empty()) return;
    if (const auto refusal = OpenMethodFile(path)) controls.ShowWarning(*refusal);
}

std::optional<std::string> MethodWindowModel::OpenMethodFile(const std::string& path) {
    const FileReading file = ReadWholeFile(path, kMaxMethodFileBytes);
    if (!file.outcome.Succeeded()) {
        return DescribeReadFailure(controls, path, file.outcome, kMaxMethodFileBytes);
    }
    const MethodReading reading = ReadMethodDocument(file.bytes);
    if (const auto* refusal = std::get_if<MethodFileRefusal>(&reading)) {
        return DescribeMethodRefusal(path, *refusal);
    }
    ShowMethod(std::get<MethodDocument>(reading));
    undoHistory.Clear();
    controls.EnableControl(kUndoButton, false);
    session.Saved(path, CurrentDocument());
    if (methodFiles) methodFiles->RememberMethodPath(path);
    return std::nullopt;
}

std::string MethodWindowModel::DescribeMethodRefusal(const std::string& path,
                                                     const MethodFileRefusal& refusal) const {
    switch (refusal.fault) {
        case MethodFileFault::NotJson:
            return FillPlaceholders(Text(kMethodDamaged), {path});
        case MethodFileFault::NotAMethod:
            return FillPlaceholders(Text(kNotAMethod), {path});
        case MethodFileFault::FutureVersion:
            return FillPlaceholders(
                Text(kLaterMethodVersion),
                {path, FormatFixed(refusal.version, 0), std::to_string(kMethodFormatVersion)});
        case MethodFileFault::DuplicatedField:
            return FillPlaceholders(Text(kDuplicatedMethodField), {path, refusal.field});
        case MethodFileFault::BadField:
            break;
    }
    if (refusal.beyond) {
        return FillPlaceholders(
            Text(kMethodFieldBeyond),
            {path, refusal.field, DescribeRefusal(controls, *refusal.beyond, start.unit)});
    }
    return FillPlaceholders(Text(kBadMethodField), {path, refusal.field});
}

FileOutcome MethodWindowModel::SaveMethodFile(const std::string& path) {
    const std::string document = CurrentDocument();
    const FileOutcome outcome = WriteWholeFile(path, document);
    if (!outcome.Succeeded()) return outcome;
    session.Saved(path, document);
    if (methodFiles) methodFiles->RememberMethodPath(path);
    return outcome;
}

bool MethodWindowModel::Save(int titleId, const std::string& typeName, const std::string& extension,
                             const FileWriter& write, const std::string& fileName) {
    // While a refusal stands there are no figures of the inputs shown, whatever a front end
    // lets through.
    if (figures.RowCount() == 0) return false;
    const std::string path =
        controls.ChooseSavePath(WithoutMnemonic(Text(titleId)), typeName, extension,
                                fileName.empty() ? Text(kProgramTab) : fileName, ChooserFolder());
    if (path.empty()) return false;
    const FileOutcome outcome = write(path);
    if (!outcome.Succeeded()) {
        controls.ShowWarning(DescribeSaveFailure(controls, path, outcome));
        return false;
    }
    return true;
}

}  // namespace ostrel
