#pragma once

#include <optional>
#include <string>
#include <vector>

#include "ChromatogramContent.h"
#include "ColumnFields.h"
#include "MethodDocument.h"
#include "PlotContent.h"
#include "method/MethodTranslation.h"
#include "method/ProgramWarnings.h"
#include "peaks/Compound.h"

namespace ostrel {

class MethodWindowControls;

// The translation of the window's method to a new column: the new setup, the criterion, and the
// result with the translated program. While its page is hidden, a new original only marks the
// result as old: it is worked out when the page is shown.
class TranslationModel {
public:
    // A translation that can be put into the program: the new column as its fields hold it, and
    // the result.
    struct Applicable {
        ColumnFields::Entries column;
        MethodTranslation translation;
    };

    // The page's inputs as typed, to be shown again as they were.
    struct Inputs {
        ColumnFields::Entries column;
        int criterion = 0;  // in the order of the criterion list
        double value = 1;   // as the box holds it
    };

    TranslationModel(MethodWindowControls& controls, PressureUnit unit);

    void SetUpControls();
    // The new column starts as a copy of the original.
    void StartUp(const ColumnSetup& setup);
    // The new column and the criterion as the inputs hold them, and put into them.
    TranslationSettings Settings() const;
    void ShowSettings(const TranslationSettings& settings);
    // After a translation is applied: its new column, entries as typed, with retention times
    // locked, so that the page shows the applied method translated to itself (G = 1).
    void StartFromApplied(const ColumnFields::Entries& column);
    Inputs ReadInputs() const;
    void ShowInputs(const Inputs& inputs);
    void SetOriginal(const ColumnSetup& setup, const CarrierControl& control,
                     const TemperatureProgram& program);

    // The compounds of both chromatograms, and their name as the list gives it.
    void SetCompounds(std::vector<Compound> shown, std::string name);

    // The oven's rate the translated program is held against.
    void SetWarningLimits(const WarningLimits& limits);

    bool Owns(int controlId) const;
    void OnInputChanged(int controlId);
    void OnShown();
    // The translation of the current inputs, worked out now if it went old; none when refused.
    const std::optional<Applicable>& Current();
    // The original and the translated chromatogram of the current inputs, lined up and each with
    // its conditions as a caption; none while either cannot be drawn.
    std::vector<PlotContent> Chromatograms();

private:
    void MarkOld();
    void Recompute();
    TranslationRequest Request() const;
    std::optional<InputError> CheckTypedInputs(TranslationCriterion criterion) const;
    void ShowTranslation(const MethodTranslation& translation, const ColumnSetup& newSetup);
    std::string ResultText(const MethodTranslation& translation) const;
    std::string WarningText(const MethodTranslation& translation,
                            const ColumnSetup& newSetup) const;
    void ShowProgram(const TemperatureProgram& program);
    void ShowChromatograms(const TranslationRequest& request,
                           const std::optional<MethodTranslation>& translation);
    std::vector<std::string> Caption(const ColumnSetup& setup, const CarrierControl& simulated,
                                     const ColumnPoint& start,
                                     const TemperatureProgram& program) const;
    bool HasChromatograms() const;
    std::string Text(int stringId) const;

    MethodWindowControls& controls;
    PressureUnit unit;
    ColumnFields newColumn;
    bool resultIsOld = false;
    std::optional<Applicable> applicable;
    TranslationRequest method;  // the original column, control and program
    WarningLimits warningLimits;
    std::vector<Compound> compounds;
    std::string compoundsName;
    ChromatogramPair chromatograms;  // as shown
};

}  // namespace ostrel
