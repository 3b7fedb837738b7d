/*
 * Words the outcome of a simulated peak three ways: a fixed code, a short note and full warning
 * sentences. Each function switches on the peak's status, and the two that write prose then look
 * at sigmaS, whose absence means that the peak has no width. Times of the program's end are
 * derived from ProgramDuration each time, so note and warning name the same moment.
 */
#include "PeakText.h"

#include "display/FigurePrecision.h"
#include "display/NumberText.h"

namespace ostrel::cli {

namespace {

std::string MinutesText(double minutes) {
    return FormatFigure(minutes, Figure::Minutes) + " min";
}

std::string ProgramEndText(const TemperatureProgram& program) {
    return MinutesText(ProgramDuration(program));
}

std::string NoWidthNote() {
    return "no formula or gas data: no width";
}

}  // namespace

std::string ElutionStatusCode(ElutionStatus status) {
    switch (status) {
        case ElutionStatus::Eluted:
            return "eluted";
        case ElutionStatus::AfterProgram:
            return "after_program";
        case ElutionStatus::NotEluted:
            return "not_eluted";
        case ElutionStatus::Failed:
            // Failed shares the fallback, so a status outside the cases would also read "failed".
            break;
    }
    return "failed";
}

std::string PeakNote(const Peak& peak, const TemperatureProgram& program) {
    switch (peak.status) {
        case ElutionStatus::NotEluted:
            return "does not elute";
        case ElutionStatus::Failed:
            return "simulation failed";
        case ElutionStatus::AfterProgram: {
            const std::string late =
                "after the program's end at " + ProgramEndText(program) + ", at " +
                FormatFigure(peak.elutionTempC, Figure::ProgramTemperature) + " C";
            // A late peak may lack a width as well; the two remarks then share the note, parted by
            // a semicolon.
            return peak.sigmaS ? late : late + "; " + NoWidthNote();
        }
        case ElutionStatus::Eluted:
            break;
    }
    // Only a peak eluted during the program gets this far, so the note is empty unless the width
    // is missing.
    return peak.sigmaS ? std::string() : NoWidthNote();
}

std::vector<Warning> PeakWarnings(const std::vector<Peak>& peaks,
                                  const TemperatureProgram& program) {
    std::vector<Warning> warnings;
    for (const Peak& peak : peaks) {
        // One peak can add no warning, one or two. The cases that end in continue go straight to
        // the next peak, because without a retention time a remark on the missing width would be
        // noise; those that end in break go on to the width check below.
        switch (peak.status) {
            case ElutionStatus::NotEluted:
                warnings.push_back(
                    {"not_eluted",
                     peak.name + " does not elute within " + FormatGeneral(kElutionLimitMin) +
                         " min of the program's end at " + ProgramEndText(program) +
                         ", where the simulation stops (" +
                         MinutesText(ProgramDuration(program) + kElutionLimitMin) + ")"});
                continue;
            case ElutionStatus::Failed:
                warnings.push_back({"simulation_failed",
                                    peak.name + ": the simulation failed (the integration's "
                                                "steps shrank to nothing): no retention time"});
                continue;
            case ElutionStatus::AfterProgram:
                warnings.push_back(
                    {"eluted_after_program",
                     peak.name + " elutes at " + FormatFixed(peak.retentionMin, 3) +
                         " min, after the program's end at " + ProgramEndText(program) +
                         ", at the final temperature of " +
                         FormatFigure(peak.elutionTempC, Figure::ProgramTemperature) + " C"});
                // Leaves the switch only, not the loop: a late peak without a width gets this
                // warning first and "no_width" after it.
                break;
            case ElutionStatus::Eluted:
                break;
        }
        if (!peak.sigmaS) {
            warnings.push_back({"no_width", peak.name +
                                                " has no formula (or the gas no diffusion data): "
                                                "retention time only, no width"});
        }
    }
    return warnings;
}

}  // namespace ostrel::cli
