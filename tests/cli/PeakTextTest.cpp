/*
 * Checks the wording for a simulated peak without running a simulation: a peak is built by hand
 * for each elution status and passed to the functions that give its code, its note and its
 * warnings. Eluted stands twice in the table, with and without a width, because the missing width
 * alone changes the note and adds a warning.
 */
#include <gtest/gtest.h>

#include "cli/PeakText.h"

namespace ostrel {
namespace {

// Each status has its own note, code and warning; a failure is never "does not elute".
TEST(PeakTextTest, EachStatusSaysWhatBecameOfTheCompound) {
    const TemperatureProgram program{40, 1, {{10, 120, 0}}};  // ends at 9 min
    const struct {
        ElutionStatus status;
        bool hasWidth;
        const char* code;
        const char* note;
        std::vector<std::string> warnings;
    } cases[] = {
        {ElutionStatus::Eluted, true, "eluted", "", {}},
        {ElutionStatus::Eluted,
         false,
         "eluted",
         "no formula or gas data: no width",
         {"no_width: X has no formula (or the gas no diffusion data): retention time only, no "
          "width"}},
        {ElutionStatus::AfterProgram,
         true,
         "after_program",
         "after the program's end at 9.00 min, at 120.0 C",
         {"eluted_after_program: X elutes at 12.500 min, after the program's end at 9.00 min, "
          "at the final temperature of 120.0 C"}},
        {ElutionStatus::NotEluted,
         false,
         "not_eluted",
         "does not elute",
         {"not_eluted: X does not elute within 1000 min of the program's end at 9.00 min, where "
          "the simulation stops (1009.00 min)"}},
        {ElutionStatus::Failed,
         false,
         "failed",
         "simulation failed",
         {"simulation_failed: X: the simulation failed (the integration's steps shrank to "
          "nothing): no retention time"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        Peak peak;
        peak.name = "X";
        peak.status = c.status;
        peak.eluted = c.status == ElutionStatus::Eluted || c.status == ElutionStatus::AfterProgram;
        // The time and temperature are filled in even for peaks that never elute, so the notes and
        // warnings of those must go by the status and not by these numbers.
        peak.retentionMin = 12.5;
        peak.elutionTempC = 120;
        if (c.hasWidth) peak.sigmaS = 1;
        EXPECT_EQ(cli::ElutionStatusCode(c.status), c.code);
        EXPECT_EQ(cli::PeakNote(peak, program), c.note);
        std::vector<std::string> warnings;
        for (const cli::Warning& warning : cli::PeakWarnings({peak}, program)) {
            warnings.push_back(warning.code + ": " + warning.message);
        }
        // Whole lists are compared, so a surplus warning fails as well; a plainly eluted peak must
        // give none.
        EXPECT_EQ(warnings, c.warnings);
    }
}

}  // namespace
}  // namespace ostrel
