/*
 * Turns simulated peaks into table cells and warning lines, with the wording taken from the
 * window's string resources. Both outputs depend on a peak's status: the table puts a note beside
 * each peak, while the warnings gather the names of peaks that share a status into one line.
 * Figures are formatted here and put into the loaded texts through FillPlaceholders. Nothing is
 * kept between calls.
 */
#include "PeakTexts.h"

#include "MethodTexts.h"
#include "MethodWindowControls.h"
#include "display/FigurePrecision.h"
#include "display/NumberText.h"
#include "ids/MethodWindowIds.h"

namespace ostrel {

namespace {

using namespace method_ids;

// No value gives an empty cell rather than a zero, which would read as a result.
std::string FigureCell(std::optional<double> value, int decimals) {
    return value ? FormatFixed(*value, decimals) : std::string();
}

// An eluted peak leaves the switch and gets an empty note.
std::string NoteOf(const MethodWindowControls& controls, const Peak& peak) {
    switch (peak.status) {
        case ElutionStatus::AfterProgram:
            return FillPlaceholders(controls.LoadString(kAfterProgramNote),
                                    {FormatFigure(peak.elutionTempC, Figure::ProgramTemperature)});
        case ElutionStatus::NotEluted:
            return controls.LoadString(kNotElutedNote);
        case ElutionStatus::Failed:
            return controls.LoadString(kSimulationFailedNote);
        case ElutionStatus::Eluted:
            break;
    }
    return {};
}

// Names keep the order of the peaks; an empty result tells DescribePeakWarnings that the kind does
// not occur.
std::string NamesWith(const std::vector<Peak>& peaks, ElutionStatus status) {
    std::string names;
    for (const Peak& peak : peaks) {
        if (peak.status == status) names += (names.empty() ? "" : ", ") + peak.name;
    }
    return names;
}

}  // namespace

std::vector<std::string> PeakTableTitles(const MethodWindowControls& controls) {
    const auto text = [&controls](int id) { return controls.LoadString(id); };
    return {text(kCompound), UnitOnItsOwnLine(text(kRetentionTime)),
            UnitOnItsOwnLine(text(kPeakSigma)), text(kResolutionToNext), text(kPeakNote)};
}

std::vector<std::vector<std::string>> PeakTableRows(const MethodWindowControls& controls,
                                                    const std::vector<Peak>& peaks) {
    std::vector<std::vector<std::string>> rows;
    for (const Peak& peak : peaks) {
        // The cells must stay in the order of PeakTableTitles. The eluted flag, not the status,
        // decides whether a retention time is shown.
        rows.push_back(
            {peak.name,
             FigureCell(peak.eluted ? std::optional(peak.retentionMin) : std::nullopt, 3),
             FigureCell(peak.sigmaS, 3), FigureCell(peak.resolutionToNext, 2),
             NoteOf(controls, peak)});
    }
    return rows;
}

std::string DescribePeakWarnings(const MethodWindowControls& controls,
                                 const std::vector<Peak>& peaks,
                                 const TemperatureProgram& program) {
    const double endMin = ProgramDuration(program);
    const std::string end = FormatFigure(endMin, Figure::Minutes);
    // Stays empty without a peak after the program; with several, the last one's temperature is
    // used.
    std::string finalTemp;
    for (const Peak& peak : peaks) {
        if (peak.status == ElutionStatus::AfterProgram) {
            finalTemp = FormatFigure(peak.elutionTempC, Figure::ProgramTemperature);
        }
    }
    // The order of this table is the order of the warning lines.
    const struct {
        ElutionStatus status;
        int textId;
        std::vector<std::string> figures;
    } kinds[] = {
        {ElutionStatus::AfterProgram, kAfterProgramWarning, {end, finalTemp}},
        {ElutionStatus::NotEluted,
         kNotElutedWarning,
         {FormatGeneral(kElutionLimitMin), end,
          FormatFigure(endMin + kElutionLimitMin, Figure::Minutes)}},
        {ElutionStatus::Failed, kSimulationFailedWarning, {}},
    };
    std::string text;
    for (const auto& kind : kinds) {
        const std::string names = NamesWith(peaks, kind.status);
        if (names.empty()) continue;
        // The names come first, then the kind's figures, so each text must number its placeholders
        // that way.
        std::vector<std::string> arguments{names};
        arguments.insert(arguments.end(), kind.figures.begin(), kind.figures.end());
        if (!text.empty()) text += '\n';
        text += FillPlaceholders(controls.LoadString(kind.textId), arguments);
    }
    return text;
}

// The line break is added only between two non-empty blocks, so no blank line appears.
std::string JoinLines(const std::string& first, const std::string& second) {
    return first + (first.empty() || second.empty() ? "" : "\n") + second;
}

}  // namespace ostrel
