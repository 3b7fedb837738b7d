/*
 * Compares simulated peaks with measured chromatograms read from CSV tables. A test builds a
 * PeakRun through a helper, requires that CheckPeakRun reports nothing, loads the shipped compound
 * library named after the data set, simulates, and judges retention as a ratio to the measured
 * time. The alkane test runs once per temperature program and also looks at peak widths, while the
 * other walks seven runs of one table and compares retention alone.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>

#include "MeasuredRuns.h"
#include "flow/CarrierGasTable.h"
#include "peaks/CompoundLibrary.h"
#include "peaks/PeakRunCheck.h"
#include "peaks/PeakSimulation.h"

namespace ostrel {
namespace {

using testing::ReadTable;

// Both positions are passed to CarrierGasTable::Entry, so they have to follow the order of that
// table.
constexpr int kHeliumPosition = 0;
constexpr int kHydrogenPosition = 1;
// One pascal is 10 dyn/cm², so the 101300 Pa outlet becomes 1013000 in the Dyn fields.
constexpr double kDynPerPa = 10;

struct Measured {
    double retentionMin = 0;
    double sigmaS = 0;
};

std::map<std::string, Measured> MeasuredAlkanes(const std::string& file) {
    std::map<std::string, Measured> measured;
    const auto rows = ReadTable(file, ',');
    // Row 0 is skipped as the header. std::stod throws on text that is not a number, and a
    // repeated name overwrites the earlier row, which leaves the map smaller than the table.
    for (std::size_t i = 1; i < rows.size(); ++i) {
        measured[rows[i][0]] = {std::stod(rows[i][1]), std::stod(rows[i][2])};
    }
    return measured;
}

// FS5ms, 11.18 m x 0.104 mm x 0.104 um, hydrogen, 411564 Pa absolute held, 101300 Pa outlet:
// 40 C for 1 min, then rateCPerMin to 300 C, 3 min.
PeakRun Leppert2020bRun(double rateCPerMin, ViscosityLaw law) {
    PeakRun run;
    run.column.gas = CarrierGasTable::Entry(kHydrogenPosition);
    run.column.lengthM = 11.18;
    run.column.innerDiameterMm = 0.104;
    run.column.filmUm = 0.104;
    run.column.outletAbsDyn = 101300 * kDynPerPa;
    run.column.inletTempC = 250;
    run.program = {40, 1, {{rateCPerMin, 300, 3}}};
    run.ambientDyn = 101300 * kDynPerPa;
    // The level counts from ambient, so the absolute 411564 Pa is entered as 411564 - 101300 =
    // 310264 Pa. Changing ambientDyn alone would shift the absolute inlet pressure.
    run.carrier = {ControlMode::ConstantPressure, {(411564 - 101300) * kDynPerPa}};
    run.viscosity = law;
    return run;
}

struct AlkaneCase {
    const char* file;
    double rateCPerMin;
    // Number in the alkane's name from which the 1.5 % bound applies in addition to the 8 % one.
    int firstWithinOneAndHalfPercent;
};

class Leppert2020bTest : public ::testing::TestWithParam<AlkaneCase> {};

// Early alkanes elute later in the measurements than any simulation gives: they are held to the
// wide bound only; widths are compared on average.
TEST_P(Leppert2020bTest, RetentionTimesAndWidthsMatchTheMeasuredRun) {
    const AlkaneCase& c = GetParam();
    const PeakRun run = Leppert2020bRun(c.rateCPerMin, ViscosityLaw::Reference);
    ASSERT_FALSE(CheckPeakRun(run));
    const auto measured = MeasuredAlkanes(c.file);
    const std::vector<Peak> peaks = SimulatePeaks(run, *LoadShippedLibrary("Leppert2020b"));
    ASSERT_EQ(peaks.size(), measured.size());
    double sigmaErrorSum = 0;
    for (const Peak& peak : peaks) {
        SCOPED_TRACE(peak.name);
        ASSERT_TRUE(peak.eluted);
        ASSERT_TRUE(peak.sigmaS);
        const Measured& m = measured.at(peak.name);
        const double error = peak.retentionMin / m.retentionMin - 1;
        EXPECT_LT(std::abs(error), 0.08);
        // Drops the first character and reads the rest as a number: C13 gives 13, the first to
        // meet the tighter bound at 10 C/min.
        if (std::stoi(peak.name.substr(1)) >= c.firstWithinOneAndHalfPercent) {
            EXPECT_LT(std::abs(error), 0.015);
        }
        // Errors keep their sign, so they can cancel: +0.10 and -0.20 average to -0.05, which
        // passes.
        sigmaErrorSum += *peak.sigmaS / m.sigmaS - 1;
    }
    const double meanSigmaError = sigmaErrorSum / static_cast<double>(peaks.size());
    EXPECT_GT(meanSigmaError, -0.25);
    EXPECT_LT(meanSigmaError, 0.10);
}

INSTANTIATE_TEST_SUITE_P(Programs, Leppert2020bTest,
                         ::testing::Values(AlkaneCase{"Leppert2020b_measured_progA.csv", 10, 13},
                                           AlkaneCase{"Leppert2020b_measured_progC.csv", 5, 16}));

// Rxi-5Sil MS, 29.8 m x 0.25 mm x 0.5 um, helium, vacuum outlet; the program and its pressure
// levels (Pa above the run's ambient) from one row of the measured runs.
PeakRun Leppert2023Run(const std::vector<std::string>& row, ViscosityLaw law) {
    PeakRun run;
    run.column.gas = CarrierGasTable::Entry(kHeliumPosition);
    run.column.lengthM = 29.8;
    run.column.innerDiameterMm = 0.25;
    run.column.filmUm = 0.5;
    run.column.outletAbsDyn = 0;
    run.column.inletTempC = 250;
    run.program = {std::stod(row[1]),
                   std::stod(row[2]),
                   {{std::stod(row[3]), std::stod(row[4]), std::stod(row[5])}}};
    run.carrier = {ControlMode::ConstantPressure,
                   {std::stod(row[6]) * kDynPerPa, std::stod(row[7]) * kDynPerPa}};
    run.ambientDyn = std::stod(row[8]) * kDynPerPa;
    run.viscosity = law;
    return run;
}

TEST(Leppert2023Test, EverySoluteOfEveryRunWithinOnePercent) {
    const auto rows = ReadTable("Leppert2023_measured_runs.csv", ';');
    // The table is read by position: rows 3 to 9 hold the settings, row 10 the solute names, rows
    // 11 to 17 the times. Run 2 pairs row 5 with row 13.
    ASSERT_EQ(rows.size(), 18u);
    const std::vector<std::string>& names = rows[10];
    const auto compounds = *LoadShippedLibrary("Leppert2023");
    for (int run = 0; run < 7; ++run) {
        const PeakRun setup = Leppert2023Run(rows[3 + run], ViscosityLaw::Reference);
        SCOPED_TRACE(rows[3 + run][0]);
        ASSERT_FALSE(CheckPeakRun(setup));
        const std::vector<std::string>& times = rows[11 + run];
        for (const Compound& compound : compounds) {
            SCOPED_TRACE(compound.name);
            const auto column = std::find(names.begin(), names.end(), compound.name);
            ASSERT_NE(column, names.end());
            // Names and times share their columns, so the place found in row 10 also selects the
            // time.
            const double measured = std::stod(times[column - names.begin()]);
            const Peak peak = SimulatePeak(setup, compound);
            ASSERT_TRUE(peak.eluted);
            EXPECT_LT(std::abs(peak.retentionMin / measured - 1), 0.01);
        }
    }
}

}  // namespace
}  // namespace ostrel
