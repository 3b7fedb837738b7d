#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <stdexcept>
#include <string>
#include <vector>

#include "flow/CarrierGasTable.h"
#include "flow/Units.h"
#include "peaks/CarrierGasData.h"
#include "peaks/CarrierViscosity.h"
#include "peaks/CompoundLibrary.h"
#include "peaks/GasDiffusion.h"
#include "peaks/PeakRunCheck.h"
#include "peaks/PeakSimulation.h"
#include "peaks/PlateHeight.h"
#include "peaks/RetentionFactor.h"

// The simulation against references worked out here another way, from the same physical
// inputs (retention factor, viscosity, diffusion coefficient) but not through its
// integration: along the column in z rather than in time and the holdup fraction, with the
// plate height written out in the usual Golay form, the inlet pressure from the flow law in
// closed form, and the profile's motion left to a difference in time at fixed z.
namespace ostrel {
namespace {

constexpr int kHeliumPosition = 0;
constexpr int kHydrogenPosition = 1;

// The carrier at one moment, as these references see it.
struct Carrier {
    double tempC = 0;
    double inletDyn = 0;
    double outletDyn = 0;
    double viscosityPoise = 0;
};

// A compound's figures at the outlet: time s and the band's time variance s^2.
struct Outlet {
    double timeS = 0;
    double varianceS2 = 0;
};

class Reference {
public:
    Reference(const PeakRun& run, const Compound& compound) : run(run), compound(compound) {
        lengthCm = run.column.lengthM * 100;
        filmCm = run.column.filmUm * 1e-4;
        radiusCm = run.column.innerDiameterMm * 0.05 - filmCm;
        filmRatio = run.column.filmUm / (run.column.innerDiameterMm * 1000);
        fuller = FullerCoefficient(*compound.formula, *DiffusionDataOf(run.column.gas));
    }

    // Oven temperature and inlet pressure at timeS, from the program as written: held, then
    // linear over each ramp; under a set flow the inlet is what the Poiseuille flow law asks.
    Carrier CarrierAt(double timeS) const {
        const TemperatureProgram& program = run.program;
        double tempC = program.initialTempC;
        double gauge = run.carrier.setPoints.front();
        double startS = program.initialHoldMin * 60;
        for (std::size_t i = 0; i < program.ramps.size() && timeS > startS; ++i) {
            const OvenRamp& ramp = program.ramps[i];
            const double rampS = (ramp.finalTempC - tempC) / ramp.rateCPerMin * 60;
            const double share = std::min(1.0, (timeS - startS) / rampS);
            const double nextGauge = run.carrier.setPoints.size() > i + 1
                                         ? run.carrier.setPoints[i + 1]
                                         : run.carrier.setPoints.back();
            gauge += share * (nextGauge - gauge);
            tempC += share * (ramp.finalTempC - tempC);
            startS += rampS + ramp.holdMin * 60;
        }
        Carrier carrier;
        carrier.tempC = tempC;
        carrier.outletDyn = run.column.outletAbsDyn;
        carrier.viscosityPoise = *CarrierViscosityPoise(run.column.gas, run.viscosity, tempC);
        if (run.carrier.mode == ControlMode::ConstantPressure) {
            carrier.inletDyn = run.ambientDyn + gauge;
        } else {
            // F = pi r^4 (pi^2 - po^2) / (16 eta L patm) (Tref / T), mL/s at 1 atm and Tref.
            const double flowMlS = run.carrier.setPoints.front() / 60;
            const double kelvin = tempC + kKelvinOffset;
            const double squares =
                flowMlS * 16 * carrier.viscosityPoise * lengthCm * kStandardAtmosphereDyn * kelvin /
                (std::numbers::pi * std::pow(radiusCm, 4) * kReferenceTemperatureK);
            carrier.inletDyn = std::sqrt(Square(carrier.outletDyn) + squares);
        }
        return carrier;
    }

    // Local pressure where the share s = sqrt(1 - z/L) of the column's square root is still
    // ahead: p^2 = po^2 + s^2 (pi^2 - po^2), smooth in s up to a vacuum outlet.
    static double PressureAt(const Carrier& c, double ahead) {
        return std::sqrt(Square(c.outletDyn) +
                         Square(ahead) * (Square(c.inletDyn) - Square(c.outletDyn)));
    }

    // Carrier velocity, cm/s: u p = r^2 (pi^2 - po^2) / (16 eta L) at every place.
    double VelocityAt(const Carrier& c, double pressure) const {
        return Square(radiusCm) * (Square(c.inletDyn) - Square(c.outletDyn)) /
               (16 * c.viscosityPoise * lengthCm * pressure);
    }

    double RetentionFactorAt(const Carrier& c) const {
        return RetentionFactor(compound.retention, filmRatio, c.tempC);
    }

    // H = 2 Dg / u + (1 + 6k + 11k^2) d^2 u / (96 (1 + k)^2 Dg) + 2k df^2 u / (3 (1 + k)^2 Ds)
    // with d = 2 r, Dg at the local pressure and Ds a ten-thousandth of Dg at one atmosphere.
    double PlateHeightAt(const Carrier& c, double pressure) const {
        const double k = RetentionFactorAt(c);
        const double u = VelocityAt(c, pressure);
        const double kelvin = c.tempC + kKelvinOffset;
        const double gas = GasDiffusionCm2S(fuller, kelvin, pressure);
        const double stationary = kStationaryToGasDiffusionRatio *
                                  GasDiffusionCm2S(fuller, kelvin, kStandardAtmosphereDyn);
        const double d = 2 * radiusCm;
        return 2 * gas / u + (1 + 6 * k + 11 * k * k) * d * d * u / (96 * Square(1 + k) * gas) +
               2 * k * Square(filmCm) * u / (3 * Square(1 + k) * stationary);
    }

    // The inverse of the compound's speed, s/cm, at a share ahead and timeS.
    double SlownessAt(double ahead, double timeS) const {
        const Carrier c = CarrierAt(timeS);
        return (1 + RetentionFactorAt(c)) / VelocityAt(c, PressureAt(c, ahead));
    }

    // A held carrier: tR = integral of (1 + k) / u dz and the band's variance in time
    // integral of H (1 + k)^2 / u^2 dz, by Simpson's rule in the share ahead.
    Outlet ByQuadrature(int intervals) const {
        const Carrier c = CarrierAt(0);
        const double onePlusK = 1 + RetentionFactorAt(c);
        Outlet sums;
        for (int i = 0; i <= intervals; ++i) {
            const double ahead = static_cast<double>(i) / intervals;
            const double weight = (i == 0 || i == intervals) ? 1 : (i % 2 == 1 ? 4 : 2);
            const double pressure = PressureAt(c, ahead);
            const double slowness = onePlusK / VelocityAt(c, pressure);
            // dz = 2 L s ds
            const double dzPerShare = 2 * lengthCm * ahead;
            // A vacuum outlet's end adds nothing: there H r^2 falls to zero with p.
            if (dzPerShare == 0) {
                continue;
            }
            sums.timeS += weight * slowness * dzPerShare;
            sums.varianceS2 += weight * PlateHeightAt(c, pressure) * Square(slowness) * dzPerShare;
        }
        const double h = 1.0 / intervals / 3;
        return {sums.timeS * h, sums.varianceS2 * h};
    }

    // Any carrier: along z, dt/dz = r with r = (1 + k) / u the slowness, and the band's
    // variance in time at the local speed w = sigma_z^2 r^2 grows as dw/dz = H r^2 + 2 w dr/dt,
    // the last term its compression as the compound speeds up in time at a fixed place (its
    // speeding up along the column changes sigma_z and r in step and leaves w alone). Classical
    // Runge-Kutta in the share ahead, from the inlet (s = 1) to the outlet (s = 0), in at least
    // minimumSteps steps; dr/dt at fixed z by a central difference.
    Outlet AlongTheColumn(int minimumSteps, double relativeError) const {
        const auto rates = [this](double ahead, const Outlet& y) {
            const double dzPerShare = -2 * lengthCm * ahead;
            if (dzPerShare == 0) {
                return Outlet{};
            }
            const Carrier c = CarrierAt(y.timeS);
            const double pressure = PressureAt(c, ahead);
            const double r = (1 + RetentionFactorAt(c)) / VelocityAt(c, pressure);
            constexpr double kDtS = 1e-3;
            const double drdt =
                (SlownessAt(ahead, y.timeS + kDtS) - SlownessAt(ahead, y.timeS - kDtS)) /
                (2 * kDtS);
            return Outlet{
                r * dzPerShare,
                (PlateHeightAt(c, pressure) * r * r + 2 * y.varianceS2 * drdt) * dzPerShare};
        };
        const auto step = [&rates](double s, const Outlet& y, double h) {
            const auto add = [](const Outlet& y, const Outlet& d, double h) {
                return Outlet{y.timeS + h * d.timeS, y.varianceS2 + h * d.varianceS2};
            };
            const Outlet k1 = rates(s, y);
            const Outlet k2 = rates(s + h / 2, add(y, k1, h / 2));
            const Outlet k3 = rates(s + h / 2, add(y, k2, h / 2));
            const Outlet k4 = rates(s + h, add(y, k3, h));
            return Outlet{y.timeS + h / 6 * (k1.timeS + 2 * k2.timeS + 2 * k3.timeS + k4.timeS),
                          y.varianceS2 + h / 6 *
                                             (k1.varianceS2 + 2 * k2.varianceS2 +
                                              2 * k3.varianceS2 + k4.varianceS2)};
        };
        // Near the inlet a retained compound's slowness falls by decades as the oven warms:
        // each step is checked against two half steps and halved until they agree.
        Outlet y;
        double s = 1;
        double h = 1.0 / minimumSteps;
        while (s > 0) {
            h = std::min(h, s);
            const Outlet whole = step(s, y, -h);
            const Outlet halves = step(s - h / 2, step(s, y, -h / 2), -h / 2);
            const double error =
                std::max(std::abs(whole.timeS - halves.timeS) / halves.timeS,
                         std::abs(whole.varianceS2 - halves.varianceS2) / halves.varianceS2);
            if (error > relativeError) {
                h /= 2;
                continue;
            }
            y = halves;
            s -= h;
            h = std::min(2 * h, 1.0 / minimumSteps);
        }
        return y;
    }

private:
    static double Square(double x) { return x * x; }

    const PeakRun& run;
    const Compound& compound;
    double lengthCm = 0;
    double filmCm = 0;
    double radiusCm = 0;
    double filmRatio = 0;
    double fuller = 0;
};

ColumnSetup Column(int gas, double lengthM, double diameterMm, double filmUm, double outletDyn) {
    return {CarrierGasTable::Entry(gas), lengthM, diameterMm, filmUm, outletDyn, 250};
}

PeakRun MakeRun(const ColumnSetup& column, ControlMode mode, std::vector<double> setPoints,
                TemperatureProgram program) {
    PeakRun run;
    run.column = column;
    run.program = std::move(program);
    run.carrier = {mode, std::move(setPoints)};
    return run;
}

const std::vector<Compound>& Alkanes() {
    static const std::vector<Compound> alkanes = *LoadShippedLibrary("Leppert2020b");
    return alkanes;
}

const Compound& Alkane(const char* name) {
    for (const Compound& compound : Alkanes()) {
        if (compound.name == name) {
            return compound;
        }
    }
    throw std::runtime_error(name);
}

// phi0 so large that k is 0.
Compound Unretained() {
    Compound compound = Alkane("C10");
    compound.name = "unretained";
    compound.retention.phi0 = 1e300;
    return compound;
}

void ExpectPeakMeets(const Peak& peak, const Outlet& reference, double timeShare,
                     double widthShare) {
    ASSERT_TRUE(peak.eluted);
    ASSERT_TRUE(peak.sigmaS);
    EXPECT_NEAR(peak.retentionMin * 60 / reference.timeS, 1, timeShare);
    EXPECT_NEAR(*peak.sigmaS / std::sqrt(reference.varianceS2), 1, widthShare);
}

struct HeldCase {
    const char* label;
    ColumnSetup column;
    double inletGaugeDyn;
    double tempC;
};

// How far a width may be from the reference at the usual tolerance. The widest miss, 1.6e-4, is
// a nearly unretained compound on a wide bore with a thin film at a low inlet pressure to a
// vacuum; most are below 3e-5.
constexpr double kUsualWidthShare = 2e-4;

// Widths at a held carrier: an ambient outlet, a vacuum outlet, a thin and a thick film, an
// outlet above ambient, early and late compounds.
const HeldCase kHeldCases[] = {
    {"helium, ambient outlet, 120 C",
     Column(kHeliumPosition, 30, 0.25, 0.25, kStandardAtmosphereDyn), 1e6, 120},
    {"helium, vacuum outlet, 120 C", Column(kHeliumPosition, 30, 0.25, 0.25, 0), 1e5, 120},
    {"hydrogen, vacuum outlet, 180 C", Column(kHydrogenPosition, 15, 0.1, 0.1, 0), 3e5, 180},
    {"hydrogen, ambient outlet, 200 C",
     Column(kHydrogenPosition, 15, 0.1, 0.1, kStandardAtmosphereDyn), 3e6, 200},
    {"helium, wide bore, thin film, vacuum outlet, 10 kPa, 250 C",
     Column(kHeliumPosition, 30, 0.53, 0.1, 0), 1e4, 250},
    {"helium, thick film, outlet above ambient, 150 C", Column(kHeliumPosition, 10, 0.32, 1, 2e6),
     2e6, 150},
};

// At a held carrier the band's variance in time at the outlet is the integral of
// H (1 + k)^2 / u^2 along the column: met to the width's accuracy at the usual tolerance, and to
// far better when the tolerance is tightened.
TEST(PeakReferenceTest, HeldCarrierWidthsAreTheQuadratureOfThePlateHeight) {
    for (const HeldCase& c : kHeldCases) {
        SCOPED_TRACE(c.label);
        PeakRun run =
            MakeRun(c.column, ControlMode::ConstantPressure, {c.inletGaugeDyn}, {c.tempC, 1e4, {}});
        ASSERT_FALSE(CheckPeakRun(run));
        for (const char* name : {"C9", "C16", "C24"}) {
            SCOPED_TRACE(name);
            const Compound& compound = Alkane(name);
            const Outlet reference = Reference(run, compound).ByQuadrature(4000);
            run.relativeTolerance = 1e-6;
            ExpectPeakMeets(SimulatePeak(run, compound), reference, 1e-6, kUsualWidthShare);
            run.relativeTolerance = 1e-10;
            ExpectPeakMeets(SimulatePeak(run, compound), reference, 1e-12, 1e-8);
        }
    }
}

// The quadrature and the integration along the column are one reference two ways: at a held
// carrier they agree, which shows the second sound where only it can be used.
TEST(PeakReferenceTest, TheTwoReferencesAgreeAtAHeldCarrier) {
    for (const HeldCase& c : kHeldCases) {
        SCOPED_TRACE(c.label);
        const PeakRun run =
            MakeRun(c.column, ControlMode::ConstantPressure, {c.inletGaugeDyn}, {c.tempC, 1e4, {}});
        const Reference reference(run, Alkane("C16"));
        const Outlet quadrature = reference.ByQuadrature(4000);
        const Outlet along = reference.AlongTheColumn(4000, 1e-12);
        EXPECT_NEAR(along.timeS / quadrature.timeS, 1, 1e-10);
        EXPECT_NEAR(along.varianceS2 / quadrature.varianceS2, 1, 1e-8);
    }
}

struct ProgrammedCase {
    const char* label;
    PeakRun run;
};

// The inlet driven from 5 to 90 kPa within two minutes and back to 10 kPa; a set flow with the
// temperature ramped, to an ambient and to a vacuum outlet; a pressure held over a ramp to a
// vacuum outlet.
std::vector<ProgrammedCase> ProgrammedCases() {
    const ColumnSetup ambient = Column(kHeliumPosition, 30, 0.25, 0.25, kStandardAtmosphereDyn);
    const ColumnSetup vacuum = Column(kHeliumPosition, 30, 0.25, 0.25, 0);
    const TemperatureProgram ramp{40, 1, {{10, 300, 3}}};
    return {
        {"pressure program 5, 90, 10 kPa",
         MakeRun(ambient, ControlMode::ConstantPressure, {5e4, 9e5, 1e5},
                 {40, 0.5, {{40, 120, 0.2}, {30, 320, 2}}})},
        {"flow 1.2 mL/min, ambient outlet",
         MakeRun(ambient, ControlMode::ConstantFlow, {1.2}, ramp)},
        {"flow 1.2 mL/min, vacuum outlet", MakeRun(vacuum, ControlMode::ConstantFlow, {1.2}, ramp)},
        {"pressure 100 kPa, vacuum outlet",
         MakeRun(vacuum, ControlMode::ConstantPressure, {1e5}, ramp)},
    };
}

// Under a programmed carrier the retention time and the width against the integration along
// the column, for an unretained compound and alkanes early, middle and late: at the usual
// tolerance to what it promises, and tightened to far better.
TEST(PeakReferenceTest, ProgrammedRunsMeetTheIntegrationAlongTheColumn) {
    for (ProgrammedCase& c : ProgrammedCases()) {
        SCOPED_TRACE(c.label);
        ASSERT_FALSE(CheckPeakRun(c.run));
        for (const Compound& compound :
             {Unretained(), Alkane("C10"), Alkane("C13"), Alkane("C20"), Alkane("C30")}) {
            SCOPED_TRACE(compound.name);
            const Outlet reference = Reference(c.run, compound).AlongTheColumn(4000, 1e-12);
            c.run.relativeTolerance = 1e-6;
            ExpectPeakMeets(SimulatePeak(c.run, compound), reference, 1e-6, kUsualWidthShare);
            c.run.relativeTolerance = 1e-10;
            ExpectPeakMeets(SimulatePeak(c.run, compound), reference, 1e-9, 1e-8);
        }
    }
}

}  // namespace
}  // namespace ostrel
