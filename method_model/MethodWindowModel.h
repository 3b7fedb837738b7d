#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "ColumnFields.h"
#include "MethodDocument.h"
#include "MethodFileMemory.h"
#include "MethodFileSession.h"
#include "MethodWindowStart.h"
#include "PeakWorker.h"
#include "PlotContent.h"
#include "ProgramCurves.h"
#include "ProgramFigures.h"
#include "ProgramInputs.h"
#include "RunConditions.h"
#include "TranslationModel.h"
#include "UndoHistory.h"
#include "files/FileOutcome.h"
#include "ids/MethodWindowIds.h"
#include "method/InputError.h"
#include "method/ProgramWarnings.h"
#include "method/TemperatureProgram.h"
#include "peaks/Compound.h"
#include "peaks/PeakSimulation.h"

namespace ostrel {

class MethodWindowControls;

// The oven program window without its widgets: the program editor, the table and plot of both
// control modes side by side (constant pressure, and constant flow from the same start), the
// files it saves, and method translation. It reads its inputs and shows its results only
// through MethodWindowControls; front ends forward each user action to the handler for it.
// The table and the warnings are recomputed on every edit, the plot's curves only while they are
// plotted; the table learns which of its figures changed, so that a keystroke repaints little
// more than what it changed.
//
// Putting a translation or the calculator's column into the program, and each edit of the
// ramps, can be undone, each in turn, back to the program exactly as it was typed.
class MethodWindowModel {
public:
    // The calculator's values now, when the window serves one.
    using CalculatorReader = std::function<MethodWindowStart()>;

    // methodFiles keeps the last method file for the next run; without it none is kept.
    MethodWindowModel(MethodWindowControls& controls, const MethodWindowStart& start,
                      CalculatorReader calculator = {}, MethodFileMemory* methodFiles = nullptr);
    MethodWindowModel(const MethodWindowModel&) = delete;
    MethodWindowModel& operator=(const MethodWindowModel&) = delete;

    // Texts, lists and number formats of every control, before anything is shown.
    void SetUpControls();
    // The start's values, two ramps, and the first computation; then the method file last
    // opened or saved, or once a warning of why it did not open (its path still kept, so that
    // the user can look at what is there).
    void StartUp();

    // User actions, by the id of the control they came from.
    void OnNumberChanged(int boxId);
    void OnChoiceChanged(int comboId);
    void OnButtonClicked(int buttonId);
    void OnRampEdited();
    void OnTranslationShown();

    // From now on the chromatogram's peaks are simulated off the window's thread and handed back
    // through post; until they come, the chromatogram shows the peaks it had. A plot saved as
    // PNG or SVG waits for nothing: it simulates the peaks of the inputs now when they are not in.
    void SimulatePeaksOffThread(WindowPost post);
    // Whether the chromatogram's peaks are those of the inputs now (true while it is not shown).
    bool PeaksCurrent() const;
    // The chromatogram brought to the inputs now, simulated here when the worker has not yet
    // answered: what is saved is never the answer to inputs that no longer hold.
    void SettlePeaks();

    // What the warnings beside the figures compare against; the figures are warned on again.
    void SetWarningLimits(const WarningLimits& limits);

    // The conditions as comment lines, then the table with a header line of titles; the plot as
    // SVG with the conditions under it.
    std::string TableCsv() const;
    std::string PlotSvgText() const;
    FileOutcome SaveTableCsv(const std::string& path) const;
    FileOutcome SavePlotSvg(const std::string& path) const;
    // The translation page's two chromatograms one above the other, each with its conditions.
    std::string ChromatogramsSvgText();
    FileOutcome SaveChromatogramsSvg(const std::string& path);

    // The method the inputs hold now, and a method put into them.
    MethodDocument CurrentMethod() const;
    void ShowMethod(const MethodDocument& method);
    // The file's method shown, as Open shows it (a file named on the command line, a file opened
    // from the desktop); else why not, in the window's language.
    std::optional<std::string> OpenMethodFile(const std::string& path);

    // Whether the inputs differ from the method file they belong to (or from the start).
    bool HasUnsavedEdits() const;
    // Before the program ends: edited inputs saved, given up or kept as the user answers the
    // question; true when the program may end.
    bool SettleEditsBeforeQuitting();

private:
    // A shipped library's compounds on one phase, as the compound list offers them.
    struct CompoundSource {
        std::string library;
        std::string phase;
    };

    struct ColumnTitle {
        std::string mode;  // empty for time and oven temperature
        std::string quantity;
    };

    void SetUpProgramControls();
    void SetUpPlotControls();
    void SetUpCompoundControls();
    void ChooseShownCompounds();
    void ShowChromatogram();
    void KeepPeaks(std::optional<std::vector<Peak>> peaks, std::vector<double> inputs);
    const std::optional<std::vector<Peak>>& SimulatedPeaks();
    std::vector<double> ShownRetentionInputs() const;
    void OnPeaksSimulated(std::uint64_t number, PeakWorker::Peaks peaks);
    void ShowSettledPlot();
    void SetUpTableControls();
    std::array<ColumnTitle, ProgramFigures::kColumns> ColumnTitles() const;
    void AddRamp(double rateCPerMin, double finalTempC, double holdMin);
    void ReplaceRamps(const std::vector<OvenRamp>& ramps);
    void OpenMethod();
    std::string DescribeMethodRefusal(const std::string& path,
                                      const MethodFileRefusal& refusal) const;
    FileOutcome SaveMethodFile(const std::string& path);
    bool SaveMethodAs();
    std::string CurrentDocument() const;
    void ShowCaption();
    std::string ChooserFolder() const;
    bool SettleEditsBeforeReplacing(int questionId = method_ids::kUnsavedChangesQuestion);
    void AddRampAfterSelected();
    void RemoveRamp();
    ProgramInputs ReadInputs() const;
    void ShowInputs(const ProgramInputs& inputs);
    void ReplaceRampCells(const std::vector<std::vector<std::string>>& cells);
    // The step Undo takes back to the inputs now, or to the ramps as last computed.
    void RememberForUndo();
    void RememberRampsForUndo();
    void Undo();
    void ApplyTranslation();
    void TakeCalculatorColumn();
    void ShowMarkerValues();
    void ShowRampCellsAlike();
    TemperatureProgram ReadProgram() const;
    void Recompute();
    void ShowTables(const ColumnSetup& setup, const CarrierControl& pressure);
    void SampleCurves();
    void ShowRefusal(const InputError& error);
    void ShowWarnings(const ColumnSetup& setup, const std::vector<ControlledRun>& runs);
    void EnableSaving(bool enabled);
    void ShowPlot();
    // A save dialog suggesting fileName (when empty, the program tab's title), then write to the
    // path chosen.
    // Whether the file was written.
    using FileWriter = std::function<FileOutcome(const std::string&)>;
    bool Save(int titleId, const std::string& typeName, const std::string& extension,
              const FileWriter& write, const std::string& fileName = {});
    std::string Text(int stringId) const;

    MethodWindowControls& controls;
    const MethodWindowStart start;
    const CalculatorReader calculator;
    MethodFileMemory* methodFiles;
    ColumnFields column;
    TranslationModel translation;
    ProgramFigures figures;
    std::vector<ProgramRow> pressureCurve;  // the plot's samples, finer than the table's rows
    std::vector<ProgramRow> flowCurve;
    std::vector<double> curveInputs;  // of the curves sampled last
    CurveSampler pressureSampler;
    CurveSampler flowSampler;
    TemperatureProgram program;  // as last read
    ColumnSetup shownSetup;      // of the figures shown
    CarrierControl shownPressure;
    CarrierControl shownFlow;
    UndoHistory undoHistory;
    MethodFileSession session;
    std::string shownCaption;  // written only when it changes: every keystroke asks for it
    std::vector<std::vector<std::string>> settledRamps;  // the ramp cells as last computed
    PlotContent plot;
    std::vector<std::string> quantityNames;
    std::vector<CompoundSource> compoundSources;  // in the order of the compound list
    std::vector<Compound> compounds;              // of the chromatogram
    std::string compoundsName;                    // as the list names them
    std::vector<double> simulatedInputs;          // of the peaks last simulated
    std::optional<std::vector<Peak>> simulatedPeaks;
    std::uint64_t simulatedNumber = 0;  // counts the peaks simulated; 0 before the first
    // The number of the peaks whose trace and table are shown (0 for none), none while the
    // curves are: while the peaks stand, a keystroke makes neither again.
    std::optional<std::uint64_t> shownChromatogram;
    std::vector<double> requestedInputs;  // of the peaks the worker was last asked for
    std::uint64_t requestedNumber = 0;    // that request's; 0 when none is awaited
    std::vector<std::string> csvTitles;
    WarningLimits warningLimits;
    std::optional<RunConditions> conditions;  // of the figures shown; none while a refusal stands
    std::string programWarnings;              // the figures' warnings, a line each
    std::string peakWarnings;                 // of the peaks shown
    std::unique_ptr<PeakWorker> peakWorker;   // last: gone, and its thread joined, first
};

}  // namespace ostrel
