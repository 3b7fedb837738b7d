/*
 * Checks the compound libraries that come with the program: how many compounds and which phases
 * each holds, that every formula can be read, and that selecting by phase loses nothing. A library
 * is loaded by name, and an unknown name gives an empty result. One compound is compared figure by
 * figure to catch swapped columns.
 */
#include <gtest/gtest.h>

#include "peaks/CompoundLibrary.h"

namespace ostrel {
namespace {

struct LibraryCase {
    const char* name;
    std::size_t count;
    std::vector<std::string> phases;
};

TEST(CompoundLibraryTest, ShipsEachLibraryWholeWithAFormulaForEveryCompound) {
    const LibraryCase cases[] = {
        {"Leppert2020b", 22, {"FS5ms"}},
        {"Leppert2023", 12, {"Rxi5SilMS"}},
        {"Blumberg2017", 52, {"SLB5ms", "SPB50", "Wax"}},
    };
    for (const LibraryCase& c : cases) {
        SCOPED_TRACE(c.name);
        const auto compounds = LoadShippedLibrary(c.name);
        ASSERT_TRUE(compounds);
        EXPECT_EQ(compounds->size(), c.count);
        // The order of the phases counts here, as vectors are compared element by element.
        EXPECT_EQ(PhasesOf(*compounds), c.phases);
        for (const Compound& compound : *compounds) {
            EXPECT_TRUE(compound.formula) << compound.name;
        }
    }
    // The count matches the cases above, so a library added later fails here until it gets a case
    // of its own.
    EXPECT_EQ(ShippedLibraryNames().size(), 3u);
    // Names are matched with their case, so the lower-case spelling finds nothing.
    EXPECT_FALSE(LoadShippedLibrary("leppert2020b"));
}

TEST(CompoundLibraryTest, PhasesKeepCompoundsApart) {
    const auto blumberg = *LoadShippedLibrary("Blumberg2017");
    std::size_t total = 0;
    for (const std::string& phase : PhasesOf(blumberg)) {
        const auto selected = CompoundsOnPhase(blumberg, phase);
        total += selected.size();
        for (const Compound& compound : selected) {
            EXPECT_EQ(compound.phase, phase);
        }
    }
    // Each selection holds only its own phase, so an equal total means that no compound is missed
    // and no phase is listed twice.
    EXPECT_EQ(total, blumberg.size());
    EXPECT_TRUE(CompoundsOnPhase(blumberg, "no such phase").empty());
}

// Decane on FS5ms carries the published figures, and our formula.
TEST(CompoundLibraryTest, ShippedParametersAreThePublishedOnes) {
    // The compound is copied because the loaded library is a temporary that is gone after this
    // statement. The index relies on the order of the library, which the name check below
    // confirms.
    const Compound c10 = LoadShippedLibrary("Leppert2020b")->at(1);
    EXPECT_EQ(c10.name, "C10");
    EXPECT_EQ(c10.retention.tcharC, 118.09);
    EXPECT_EQ(c10.retention.thetacharC, 32.24);
    EXPECT_EQ(c10.retention.deltaCpJMolK, 112.49);
    EXPECT_EQ(c10.retention.phi0, 0.001);
    EXPECT_EQ(c10.formula, ParseMolecularFormula("C10H22"));
}

}  // namespace
}  // namespace ostrel
