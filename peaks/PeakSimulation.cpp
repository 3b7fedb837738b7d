#include "PeakSimulation.h"

#include <algorithm>
#include <cmath>

#include "AdaptiveIntegrator.h"
#include "CarrierSchedule.h"
#include "GasDiffusion.h"
#include "PlateHeight.h"
#include "flow/FlowEquations.h"

// The compound's position z (cm) is the variable of integration: the state is the time t (s)
// at which it reaches z and its band's time variance w (s^2) at its local speed. With
// r = 1/u_s the inverse solute velocity, dt/dz = r and dw/dz = H r^2 + 2 w dr/dt: the band
// grows with the plate height and narrows as the compound speeds up in time (the temperature
// rises, k falls); its speeding up along the column (decompression) leaves w unchanged.
namespace ostrel {

namespace {

// Step of the forward difference of r in time, s: far below any change of the program and far
// above rounding of the time.
constexpr double kTimeStepS = 1e-3;

struct Column {
    double lengthCm = 0;
    double radiusCm = 0;
    double filmCm = 0;
    double filmRatio = 0;
};

Column ColumnOf(const ColumnSetup& setup) {
    Column column;
    column.lengthCm = setup.lengthM * kCentimetresPerMetre;
    column.radiusCm = ColumnRadius(setup.innerDiameterMm, setup.filmUm);
    column.filmCm = setup.filmUm / kMicrometresPerCentimetre;
    column.filmRatio = setup.filmUm / (setup.innerDiameterMm * kMicrometresPerMillimetre);
    return column;
}

// The local carrier at z and the compound's motion there.
struct LocalMotion {
    double inverseSoluteVelocity = 0;  // s/cm
    double carrierVelocityCmS = 0;
    double pressureDyn = 0;
    double retentionFactor = 0;
    double tempC = 0;
};

class Migration {
public:
    Migration(const PeakRun& run, const Compound& compound)
        : run(run), column(ColumnOf(run.column)), retention(compound.retention) {
        const std::optional<CarrierDiffusionData> gas = DiffusionDataOf(run.column.gas);
        if (gas && compound.formula) {
            fullerCoefficient = FullerCoefficient(*compound.formula, *gas);
        }
    }

    bool HasWidth() const { return fullerCoefficient.has_value(); }

    LocalMotion MotionAt(double zCm, double timeS) const {
        const FlowState state = FlowStateAt(run, timeS / kSecondsPerMinute);
        const double inletSquared = state.inletAbsDyn * state.inletAbsDyn;
        const double squareDifference = inletSquared - state.outletAbsDyn * state.outletAbsDyn;
        LocalMotion motion;
        motion.tempC = state.tempC;
        motion.pressureDyn =
            std::sqrt(std::max(inletSquared - zCm / column.lengthCm * squareDifference, 0.0));
        motion.carrierVelocityCmS =
            column.radiusCm * column.radiusCm * squareDifference /
            (16 * state.viscosityPoise * column.lengthCm * motion.pressureDyn);
        motion.retentionFactor = RetentionFactor(retention, column.filmRatio, state.tempC);
        motion.inverseSoluteVelocity = (1 + motion.retentionFactor) / motion.carrierVelocityCmS;
        return motion;
    }

    State2 Slope(double zCm, const State2& state) const {
        const double timeS = state[0];
        const LocalMotion motion = MotionAt(zCm, timeS);
        const double r = motion.inverseSoluteVelocity;
        if (!HasWidth()) {
            return {r, 0};
        }
        const double later = MotionAt(zCm, timeS + kTimeStepS).inverseSoluteVelocity;
        const double rateOfR = (later - r) / kTimeStepS;
        return {r, BandGrowthAt(motion) + 2 * state[1] * rateOfR};
    }

private:
    // H r^2, the growth of w per cm. It tends to 0 at a vacuum outlet, where H itself grows
    // without bound.
    double BandGrowthAt(const LocalMotion& motion) const {
        if (motion.pressureDyn == 0) {
            return 0;
        }
        const double kelvin = motion.tempC + kKelvinOffset;
        const double atmosphericDiffusion =
            GasDiffusionCm2S(*fullerCoefficient, kelvin, kStandardAtmosphereDyn);
        const double gasDiffusion =
            atmosphericDiffusion * kStandardAtmosphereDyn / motion.pressureDyn;
        const double r = motion.inverseSoluteVelocity;
        return r * r *
               GolayPlateHeight({.velocityCmS = motion.carrierVelocityCmS,
                                 .retentionFactor = motion.retentionFactor,
                                 .gasDiffusionCm2S = gasDiffusion,
                                 .stationaryDiffusionCm2S =
                                     atmosphericDiffusion * kStationaryToGasDiffusionRatio,
                                 .boreDiameterCm = 2 * column.radiusCm,
                                 .filmCm = column.filmCm});
    }

    const PeakRun& run;
    Column column;
    RetentionParameters retention;
    std::optional<double> fullerCoefficient;
};

void SetResolutions(std::vector<Peak>& peaks) {
    for (std::size_t i = 0; i + 1 < peaks.size(); ++i) {
        const Peak& first = peaks[i];
        const Peak& second = peaks[i + 1];
        if (first.eluted && second.eluted && first.sigmaS && second.sigmaS) {
            peaks[i].resolutionToNext = (second.retentionMin - first.retentionMin) *
                                        kSecondsPerMinute / (2 * (*first.sigmaS + *second.sigmaS));
        }
    }
}

}  // namespace

Peak SimulatePeak(const PeakRun& run, const Compound& compound) {
    const Migration migration(run, compound);
    const double limitS = (ProgramDuration(run.program) + kElutionLimitMin) * kSecondsPerMinute;
    const IntegrationControl control{
        .relativeTolerance = run.relativeTolerance,
        .absoluteTolerance = {run.relativeTolerance * 1e-3, run.relativeTolerance * 1e-6}};
    const IntegrationResult result =
        IntegrateAdaptive([&](double z, const State2& y) { return migration.Slope(z, y); }, 0,
                          run.column.lengthM * kCentimetresPerMetre, State2{0, 0}, control,
                          [&](double, const State2& y) { return !(y[0] <= limitS); });
    Peak peak;
    peak.name = compound.name;
    if (!result.reachedEnd || !(result.y[0] <= limitS)) {
        return peak;
    }
    const double timeMin = result.y[0] / kSecondsPerMinute;
    peak.eluted = true;
    peak.retentionMin = timeMin;
    peak.elutionTempC = OvenTemperatureAt(run.program, timeMin);
    peak.retentionFactorAtElution =
        RetentionFactor(compound.retention, ColumnOf(run.column).filmRatio, peak.elutionTempC);
    if (migration.HasWidth()) {
        peak.sigmaS = std::sqrt(result.y[1]);
    }
    return peak;
}

std::vector<Peak> SimulatePeaks(const PeakRun& run, const std::vector<Compound>& compounds) {
    std::vector<Peak> peaks;
    peaks.reserve(compounds.size());
    for (const Compound& compound : compounds) {
        peaks.push_back(SimulatePeak(run, compound));
    }
    std::stable_sort(peaks.begin(), peaks.end(), [](const Peak& a, const Peak& b) {
        if (a.eluted != b.eluted) {
            return a.eluted;
        }
        return a.eluted && a.retentionMin < b.retentionMin;
    });
    SetResolutions(peaks);
    return peaks;
}

}  // namespace ostrel
