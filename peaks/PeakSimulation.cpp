#include "PeakSimulation.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "CarrierPath.h"
#include "GasDiffusion.h"
#include "MigrationState.h"
#include "PlateHeight.h"
#include "RetentionFactor.h"
#include "flow/FlowEquations.h"
#include "method/TemperatureProgram.h"
#include "numerics/AdaptiveIntegrator.h"
#include "numerics/CubeRoot.h"

// Time t (s) is the variable of integration, one stretch of the oven program at a time, so
// that no step crosses a change of course. The state is the compound's holdup fraction xi (the
// share of the column's holdup time that lies behind it: 0 at the inlet, 1 at the outlet) and
// its band's time variance w (s^2) at its local speed, scaled. With r = 1/u_s the inverse
// solute velocity at position z: dxi/dt = 1 / (tM (1 + k)) plus the drift of the pressure
// profile, and dw/dt = H r + 2 w (dr/dt)/r at fixed z: the band grows with the plate height and
// narrows as the compound speeds up in time (the temperature rises, k falls); its speeding up
// along the column (decompression) leaves w unchanged. Unlike z, xi moves at a finite rate up
// to a vacuum outlet, and at a constant inlet pressure its rate does not depend on position.
// r = g(t) p(z, t) with g = (1 + k) eta / (pi^2 - po^2) times constants; w falls with g^2 by
// many decades during a ramp, so the state holds q = w (g0 / g)^2 instead, which only grows
// smoothly: dq/dt = H r (g0 / g)^2 + 2 q (dp/dt)/p at fixed z.
namespace ostrel {

namespace {

using namespace migration_state;

// The lowest pressure, as a share of the inlet's, at which the band is evaluated. At a vacuum
// outlet the band's growth in time tends to a finite limit that this pressure reaches to 1e-6.
constexpr double kLowestPressureShare = 1e-6;

// The band's variance is held to a looser relative error per step than the position: a width
// is read to three figures and its error stays within 2e-4 of itself (1.6e-4 for a nearly
// unretained compound at a low inlet pressure to vacuum, below 3e-5 in most runs), while the
// steps, which the band would otherwise set, grow by a quarter. Retention times do not use it.
constexpr double kBandToleranceShare = 5;

// Of the way to the branch point of the band's growth, the share one step may cover, and the
// margin of the column beyond it.
constexpr double kShareToBranch = 0.4;
constexpr double kOutletMargin = 0.03;

// The crossing of the outlet is done in xi from this share of the column on, where it takes a
// step or two: over more of the column, time's errors in xi add up past the run's tolerance.
constexpr double kFinishInFractionFrom = 0.9;

// How much longer than at its present pace a compound may take to the outlet and still be
// finished in xi within its stretch.
constexpr double kFinishTimeMargin = 2;

// The longest step in xi to the outlet. One step over much of the column can pass the error
// test with an error many times the tolerance.
constexpr double kLongestFinalStep = 0.2;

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

// The carrier at one moment, the compound's retention factor then, and the rates they set.
struct Moment {
    FlowState flow;
    double logKelvin = 0;
    double retentionFactor = 0;
    double squareDifference = 0;  // pi^2 - po^2
    double cubeDifference = 0;    // pi^3 - po^3
    double inletDynPerS = 0;      // pi's rate of change
    // The rate of xi the carrier's flow alone gives, the same at every place.
    double fractionPerS = 0;
    // The scaled band's growth at local pressure p is growthPerPressure p + growthConstant.
    double growthPerPressure = 0;
    double growthConstant = 0;
};

// The rates at which the pressure profile changes xi and ln p under a fixed place.
struct ProfileDrift {
    double fractionPerS = 0;
    double logPressurePerS = 0;
};

class Migration {
public:
    Migration(const PeakRun& run, const CarrierPath& path, const Compound& compound)
        : path(path),
          column(ColumnOf(run.column)),
          retention(RetentionCurveOf(compound.retention, column.filmRatio)) {
        const std::optional<CarrierDiffusionData> gas = DiffusionDataOf(run.column.gas);
        if (gas && compound.formula) {
            fullerCoefficient = FullerCoefficient(*compound.formula, *gas);
        }
        fractionRatePerTerms = 3 * Square(column.radiusCm) / (32 * Square(column.lengthCm));
        velocityPerTerms = Square(column.radiusCm) / (16 * column.lengthCm);
        initialBandScale = BandScaleAt(CarrierAt(0, path.StretchEndsS().front()));
        growthPerTerms = Square(initialBandScale) / velocityPerTerms;
    }

    bool HasWidth() const { return fullerCoefficient.has_value(); }

    // Whether the band's figures went out of range along the way.
    bool BandLost() const { return bandLost; }

    // The rates of xi and w at timeS within a stretch of the program that ends at endS.
    State2 RatesInTime(double timeS, const State2& state, double endS) const {
        const Moment& now = MomentAt(timeS, endS);
        const double pressure = PressureAtFraction(now, state[kFraction]);
        const ProfileDrift drift = DriftAt(now, pressure);
        const double fractionRate = now.fractionPerS + drift.fractionPerS;
        const double bandRate = now.growthPerPressure * pressure + now.growthConstant +
                                2 * state[kBand] * drift.logPressurePerS;
        // Extreme parameters can carry the band's figures out of range while the compound still
        // moves: it then goes on without a width rather than stopping the run.
        if (!std::isfinite(bandRate)) {
            bandLost = true;
            return {fractionRate, 0};
        }
        return {fractionRate, bandRate};
    }

    // The longest step in time the band's growth allows from state at timeS, where the slope
    // of xi is slope[kFraction]. The pressure profile, continued past the outlet, falls to zero at
    // xi = pi^3 / (pi^3 - po^3), just beyond 1 at an ambient outlet and at 1 at a vacuum; the
    // band's growth has its branch point there, and a step that covers much of the way to it
    // fails the error test however small the tolerance. A share of the way, plus a margin that
    // lets the last step cross the outlet, keeps each step within what the error control
    // accepts.
    double ReachInTime(double timeS, const State2& state, const State2& slope, double endS) const {
        if (!(slope[kFraction] > 0)) {
            return std::numeric_limits<double>::infinity();
        }
        const Moment& now = MomentAt(timeS, endS);
        const double pi = now.flow.inletAbsDyn;
        const double branch = pi * pi * pi / now.cubeDifference;
        return (kShareToBranch * (branch - state[kFraction]) + kOutletMargin) / slope[kFraction];
    }

    // Whether the next step in time, as long as ReachInTime allows, would take the compound from
    // state at timeS, where its rates are slope, past the outlet, well before endS at its present
    // pace: the crossing is then better done in xi at once than by a step in time over the
    // outlet, which the error control rejects as often as not.
    bool FinishesWithinNextStep(double timeS, const State2& state, const State2& slope,
                                double endS) const {
        const double reachS = ReachInTime(timeS, state, slope, endS);
        return state[kFraction] >= kFinishInFractionFrom &&
               state[kFraction] + reachS * slope[kFraction] >= 1 &&
               timeS + kFinishTimeMargin * (1 - state[kFraction]) / slope[kFraction] <= endS;
    }

    // w at timeS from the scaled q.
    double VarianceAt(double timeS, double scaledVariance, double endS) const {
        const double scale = BandScaleAt(MomentAt(timeS, endS)) / initialBandScale;
        return scaledVariance * scale * scale;
    }

private:
    static double Square(double x) { return x * x; }

    static double BandScaleAt(const Moment& moment) {
        return (1 + moment.retentionFactor) * moment.flow.viscosityPoise / moment.squareDifference;
    }

    // The carrier, the profile and the retention factor at timeS.
    Moment CarrierAt(double timeS, double endS) const {
        const CarrierMoment carrier = path.At(timeS, endS);
        Moment moment;
        moment.flow = carrier.flow;
        moment.logKelvin = carrier.logKelvin;
        moment.inletDynPerS = carrier.inletDynPerS;
        SetProfile(moment);
        moment.retentionFactor =
            RetentionFactorAt(retention, moment.flow.tempC + kKelvinOffset, moment.logKelvin);
        return moment;
    }

    static void SetProfile(Moment& moment) {
        const double pi = moment.flow.inletAbsDyn;
        const double po = moment.flow.outletAbsDyn;
        moment.squareDifference = pi * pi - po * po;
        moment.cubeDifference = pi * pi * pi - po * po * po;
    }

    // The last two stages of a step, and the first of the next, fall at one time: the moment
    // there is kept rather than worked out thrice.
    const Moment& MomentAt(double timeS, double endS) const {
        if (timeS != lastMomentS || endS != lastMomentEndS) {
            lastMoment = CarrierAt(timeS, endS);
            SetRates(lastMoment);
            lastMomentS = timeS;
            lastMomentEndS = endS;
        }
        return lastMoment;
    }

    // The rates that depend on the moment alone, the same at every place. The carrier
    // velocity at local pressure p is u1 / p, and the band grows by H r with r = (1 + k) / u.
    void SetRates(Moment& moment) const {
        const double onePlusK = 1 + moment.retentionFactor;
        const double inverseEta = 1 / moment.flow.viscosityPoise;
        const double inverseOnePlusK = 1 / onePlusK;
        const double squareDifference = moment.squareDifference;
        moment.fractionPerS = fractionRatePerTerms * Square(squareDifference) * inverseEta *
                              inverseOnePlusK / moment.cubeDifference;
        if (!HasWidth()) {
            return;
        }
        const double velocityTimesPressure = velocityPerTerms * squareDifference * inverseEta;
        const double kelvin = moment.flow.tempC + kKelvinOffset;
        const double diffusionTimesPressure = GasDiffusionTimesPressure(*fullerCoefficient, kelvin);
        const PlateHeightInPressure height = GolayPlateHeightInPressure(
            {.velocityTimesPressure = velocityTimesPressure,
             .retentionFactor = moment.retentionFactor,
             .gasDiffusionTimesPressure = diffusionTimesPressure,
             .stationaryDiffusionCm2S =
                 diffusionTimesPressure * (kStationaryToGasDiffusionRatio / kStandardAtmosphereDyn),
             .boreDiameterCm = 2 * column.radiusCm,
             .filmCm = column.filmCm});
        // H r = (1 + k) p / u1 (constant + timesPressure / p), over the squared scale
        // ((1 + k) eta / (pi^2 - po^2) / initialBandScale)^2.
        const double perHeight = growthPerTerms * squareDifference * inverseEta * inverseOnePlusK;
        moment.growthPerPressure = perHeight * height.constantCm;
        moment.growthConstant = perHeight * height.timesPressure;
    }

    // How the pressure profile moves under a fixed place, from the inlet pressure's rate pi'.
    // At a fixed share s of the length p^2 = pi^2 - s (pi^2 - po^2): d ln p / dt is
    // pi pi' (1 - s) / p^2, and xi = (pi^3 - p^3) / (pi^3 - po^3) moves at
    // 3 pi pi' (pi (1 - xi) - p (1 - s)) / (pi^3 - po^3). A fixed inlet pressure leaves it still.
    ProfileDrift DriftAt(const Moment& now, double pressureDyn) const {
        if (now.inletDynPerS == 0) {
            return {};
        }
        const double pi = now.flow.inletAbsDyn;
        const double change = pi * now.inletDynPerS;
        const double restOfLength = 1 - (Square(pi) - Square(pressureDyn)) / now.squareDifference;
        const double restOfFraction = 1 - FractionAtPressure(now, pressureDyn);
        return {
            3 * change * (pi * restOfFraction - pressureDyn * restOfLength) / now.cubeDifference,
            change * restOfLength / Square(pressureDyn)};
    }

    // p^3 = pi^3 - xi (pi^3 - po^3), kept above a small share of the inlet pressure. Trial
    // states past the outlet see the outlet, so that a step overshooting it stays smooth.
    double PressureAtFraction(const Moment& moment, double fraction) const {
        const double pi = moment.flow.inletAbsDyn;
        return std::max(CubeRoot(pi * pi * pi - std::min(fraction, 1.0) * moment.cubeDifference),
                        kLowestPressureShare * pi);
    }

    static double FractionAtPressure(const Moment& moment, double pressureDyn) {
        const double pi = moment.flow.inletAbsDyn;
        return (pi * pi * pi - pressureDyn * pressureDyn * pressureDyn) / moment.cubeDifference;
    }

    const CarrierPath& path;
    Column column;
    RetentionCurve retention;
    std::optional<double> fullerCoefficient;
    // xi's rate is fractionRatePerTerms (pi^2 - po^2)^2 / ((pi^3 - po^3) eta (1 + k)), the
    // carrier velocity times the local pressure velocityPerTerms (pi^2 - po^2) / eta, and the
    // scaled band's growth growthPerTerms (pi^2 - po^2) / (eta (1 + k)) times (H p).
    double fractionRatePerTerms = 0;
    double velocityPerTerms = 0;
    double growthPerTerms = 0;
    double initialBandScale = 1;
    mutable bool bandLost = false;
    mutable double lastMomentS = std::numeric_limits<double>::quiet_NaN();
    mutable double lastMomentEndS = std::numeric_limits<double>::quiet_NaN();
    mutable Moment lastMoment;
};

// Where and with what band a compound leaves the column: time s and variance s^2.
struct Elution {
    ElutionStatus status = ElutionStatus::NotEluted;
    double timeS = 0;
    double varianceS2 = 0;
};

// The last step, from a state short of the outlet to xi = 1, with xi as the variable: the
// outlet is then hit exactly. It is taken in steps of at most kLongestFinalStep.
Elution FinishAtOutlet(const Migration& migration, double timeS, const State2& state, double endS,
                       IntegrationControl control) {
    control.initialStep = 1 - state[kFraction];
    const IntegrationResult result = IntegrateAdaptive(
        [&](double fraction, const State2& y) {
            const State2 rates = migration.RatesInTime(y[kTime], {fraction, y[kBand]}, endS);
            return State2{1 / rates[kFraction], rates[kBand] / rates[kFraction]};
        },
        state[kFraction], 1, State2{timeS, state[kBand]}, control,
        [](double, const State2&, const State2&) { return false; },
        [](double, const State2&, const State2&) { return kLongestFinalStep; });
    return {result.reachedEnd ? ElutionStatus::Eluted : ElutionStatus::Failed, result.y[kTime],
            migration.VarianceAt(result.y[kTime], result.y[kBand], endS)};
}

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

// Integrates stretch by stretch in time; the crossing of the outlet is done in xi, from the state
// before the step that would cross it, or from the state before the step that did.
Elution Elute(const Migration& migration, const PeakRun& run, const CarrierPath& path) {
    const double tolerance = run.relativeTolerance;
    IntegrationControl control{.relativeTolerance = {tolerance, kBandToleranceShare * tolerance},
                               .absoluteTolerance = {tolerance, tolerance}};
    const std::vector<double>& endsS = path.StretchEndsS();
    // A hundredth of the column at the starting pace: the error control takes it from there.
    control.initialStep = 1e-2 / migration.RatesInTime(0, {0, 0}, endsS.front())[kFraction];
    double startS = 0;
    State2 state{0, 0};
    for (const double endS : endsS) {
        bool finishEarly = true;
        for (;;) {
            double lastTimeS = startS;
            State2 last = state;
            bool finishing = false;
            const IntegrationResult result = IntegrateAdaptive(
                [&](double t, const State2& y) { return migration.RatesInTime(t, y, endS); },
                startS, endS, state, control,
                [&](double t, const State2& y, const State2& slope) {
                    if (y[kFraction] >= 1) {
                        return true;
                    }
                    lastTimeS = t;
                    last = y;
                    finishing = finishEarly && migration.FinishesWithinNextStep(t, y, slope, endS);
                    return finishing;
                },
                [&](double t, const State2& y, const State2& slope) {
                    return migration.ReachInTime(t, y, slope, endS);
                },
                [&](double, const State2&, const State2& slope) {
                    return AbsoluteToleranceInTime(control, slope);
                });
            if (finishing || result.y[kFraction] >= 1) {
                const Elution elution = FinishAtOutlet(migration, lastTimeS, last, endS, control);
                // The way to the outlet went past the stretch's end after all: on in time.
                if (finishing &&
                    !(elution.status == ElutionStatus::Eluted && elution.timeS <= endS)) {
                    startS = lastTimeS;
                    state = last;
                    finishEarly = false;
                    continue;
                }
                return elution;
            }
            if (!result.reachedEnd) {
                return {ElutionStatus::Failed};
            }
            // At a change of course the solution's derivatives jump: the next stretch starts
            // with the last step taken, not one grown on the smooth end of this stretch.
            control.initialStep = std::min(result.nextStep, result.lastStep);
            startS = endS;
            state = result.y;
            break;
        }
    }
    return {};
}

double ElutionLimitS(const TemperatureProgram& program) {
    return (ProgramDuration(program) + kElutionLimitMin) * kSecondsPerMinute;
}

Peak SimulatePeakOnPath(const PeakRun& run, const CarrierPath& path, const Compound& compound) {
    const Migration migration(run, path, compound);
    const double limitS = path.StretchEndsS().back();
    const Elution elution = Elute(migration, run, path);
    Peak peak;
    peak.name = compound.name;
    // A time that is not a number is a failure too; one past the limit did not elute.
    const bool failed = elution.status == ElutionStatus::Failed || std::isnan(elution.timeS);
    if (failed || elution.status != ElutionStatus::Eluted || !(elution.timeS <= limitS)) {
        peak.status = failed ? ElutionStatus::Failed : ElutionStatus::NotEluted;
        return peak;
    }
    const double timeMin = elution.timeS / kSecondsPerMinute;
    peak.eluted = true;
    peak.status = timeMin > ProgramDuration(run.program) ? ElutionStatus::AfterProgram
                                                         : ElutionStatus::Eluted;
    peak.retentionMin = timeMin;
    peak.elutionTempC = OvenTemperatureAt(run.program, timeMin);
    peak.retentionFactorAtElution =
        RetentionFactor(compound.retention, ColumnOf(run.column).filmRatio, peak.elutionTempC);
    // Extreme parameters can carry the variance out of range; no width then, never NaN.
    if (migration.HasWidth() && !migration.BandLost() && std::isfinite(elution.varianceS2) &&
        elution.varianceS2 >= 0) {
        peak.sigmaS = std::sqrt(elution.varianceS2);
    }
    return peak;
}

}  // namespace

Peak SimulatePeak(const PeakRun& run, const Compound& compound) {
    return SimulatePeakOnPath(run, CarrierPath(run, ElutionLimitS(run.program)), compound);
}

std::vector<Peak> SimulatePeaks(const PeakRun& run, const std::vector<Compound>& compounds) {
    const CarrierPath path(run, ElutionLimitS(run.program));
    std::vector<Peak> peaks;
    peaks.reserve(compounds.size());
    for (const Compound& compound : compounds) {
        peaks.push_back(SimulatePeakOnPath(run, path, compound));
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
