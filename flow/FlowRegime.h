#pragma once

#include <optional>

#include "CarrierGas.h"
#include "ColumnConditions.h"

// Where the laminar compressible-flow law no longer describes the column: the gas it gives
// moves faster than sound over part of the column, or the flow is past the laminar range of a
// round tube. The law's figures are what they are; these say that the instrument would not
// deliver them. Units: pressures dyn/cm^2 absolute, velocities cm/s, mass flows g/s.
namespace ostrel {

// Flow in a round tube stays laminar up to a Reynolds number of about 2000 (Reynolds 1883;
// 2000 to 2300 in the textbooks, e.g. White, Fluid Mechanics, 6.2); the lower figure is taken.
// Gas chromatography runs below 10.
inline constexpr double kLaminarReynoldsLimit = 2000;

// The share of the column's length over which the law's velocity may exceed the speed of
// sound before the law is plainly wrong. At a vacuum outlet the law's velocity has no bound at
// the very exit, so every column is supersonic over some tiny stretch (a millionth of the
// length for a usual GC-MS column); a hundredth is far beyond that.
inline constexpr double kLargestSupersonicShare = 0.01;

// The carrier's facts the flow law leaves out: heat-capacity ratio cp/cv and molar mass.
struct GasMolecularData {
    double heatCapacityRatio = 0;
    double molarMassGMol = 0;
};

// The built-in gases by their name's string id; none for any other gas.
std::optional<GasMolecularData> MolecularDataOf(const CarrierGas& gas);

// c = sqrt(gamma R T / M) of an ideal gas.
double SpeedOfSoundCmS(double heatCapacityRatio, double molarMassGMol, double kelvin);

// The mass flow of an outlet flow stated at 1 atm and 298.15 K (mL/min).
double MassFlowGS(double outletFlowMlMin, double molarMassGMol);

// Re = rho u d / eta. rho u is the mass flux, the same all along the column, so Re is too:
// 4 m / (pi d eta), d the free bore's diameter.
double ReynoldsNumber(double massFlowGS, double boreDiameterCm, double viscosityPoise);

// The share of the column's length where the law's local velocity exceeds speedCmS. Along the
// column p^2 falls linearly with length and p u is the same everywhere (m R T / (M A)): the
// velocity reaches speedCmS where p falls to p* = m R T / (M A speedCmS).
double SupersonicShare(double massFlowGS, double molarMassGMol, double kelvin, double boreRadiusCm,
                       double inletAbsDyn, double outletAbsDyn, double speedCmS);

// A column's state against the two limits.
struct FlowRegime {
    double speedOfSoundCmS = 0;
    double supersonicShare = 0;
    double reynolds = 0;

    bool Supersonic() const { return supersonicShare > kLargestSupersonicShare; }
    bool Turbulent() const { return reynolds > kLaminarReynoldsLimit; }
};

// The regime at an inlet pressure (gauge above the column's ambient, as the law reads it) and the
// outlet flow the law gives there. None for a gas without molecular data, a bare bore or
// figures that are not finite.
std::optional<FlowRegime> AssessFlowRegime(const ColumnConditions& column, double inletGaugeDyn,
                                           double outletFlowMlMin);

}  // namespace ostrel
