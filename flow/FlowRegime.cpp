#include "FlowRegime.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "FlowEquations.h"
#include "GasViscosity.h"
#include "Units.h"

namespace ostrel {

namespace {

// CODATA 2018, erg / (mol K).
constexpr double kGasConstant = 8.314462618e7;

// String ids of the built-in gases' names identify them.
constexpr int kHeliumNameId = 111;
constexpr int kHydrogenNameId = 112;
constexpr int kNitrogenNameId = 113;
constexpr int kArgonMethaneNameId = 114;

}  // namespace

// Molar masses: IUPAC standard atomic weights (2021). Heat-capacity ratios near 300 K: 5/3 for
// the monatomic gases, 1.405 for hydrogen and 1.400 for nitrogen, 1.31 for methane (NIST
// Chemistry WebBook, cp and cv at 1 bar). The fourth gas stands for argon or methane: methane's
// figures give the faster sound and the smaller Reynolds number, so the warnings stay plain.
std::optional<GasMolecularData> MolecularDataOf(const CarrierGas& gas) {
    switch (gas.nameId) {
        case kHeliumNameId:
            return GasMolecularData{5.0 / 3, 4.0026};
        case kHydrogenNameId:
            return GasMolecularData{1.405, 2.016};
        case kNitrogenNameId:
            return GasMolecularData{1.400, 28.014};
        case kArgonMethaneNameId:
            return GasMolecularData{1.31, 16.043};
        default:
            return std::nullopt;
    }
}

double SpeedOfSoundCmS(double heatCapacityRatio, double molarMassGMol, double kelvin) {
    return std::sqrt(heatCapacityRatio * kGasConstant * kelvin / molarMassGMol);
}

double MassFlowGS(double outletFlowMlMin, double molarMassGMol) {
    const double referenceDensity =
        kStandardAtmosphereDyn * molarMassGMol / (kGasConstant * kReferenceTemperatureK);
    return outletFlowMlMin / kSecondsPerMinute * referenceDensity;
}

double ReynoldsNumber(double massFlowGS, double boreDiameterCm, double viscosityPoise) {
    return 4 * massFlowGS / (std::numbers::pi * boreDiameterCm * viscosityPoise);
}

double SupersonicShare(double massFlowGS, double molarMassGMol, double kelvin, double boreRadiusCm,
                       double inletAbsDyn, double outletAbsDyn, double speedCmS) {
    const double area = std::numbers::pi * boreRadiusCm * boreRadiusCm;
    const double sonicDyn = massFlowGS * kGasConstant * kelvin / (molarMassGMol * area * speedCmS);
    if (!(sonicDyn > outletAbsDyn)) return 0;
    const double share = (sonicDyn * sonicDyn - outletAbsDyn * outletAbsDyn) /
                         (inletAbsDyn * inletAbsDyn - outletAbsDyn * outletAbsDyn);
    return std::clamp(share, 0.0, 1.0);
}

std::optional<FlowRegime> AssessFlowRegime(const ColumnConditions& column, double inletGaugeDyn,
                                           double outletFlowMlMin) {
    const std::optional<GasMolecularData> gas = MolecularDataOf(column.gas);
    const double radius = ColumnRadius(column.innerDiameterMm, column.filmUm);
    const double kelvin = column.columnTempC + kKelvinOffset;
    const double inletAbs = inletGaugeDyn + column.ambientDyn;
    if (!gas || !(radius > 0) || !(kelvin > 0) || !std::isfinite(inletAbs) ||
        !std::isfinite(outletFlowMlMin) || !(inletAbs > column.outletAbsDyn)) {
        return std::nullopt;
    }
    FlowRegime regime;
    const double massFlow = MassFlowGS(outletFlowMlMin, gas->molarMassGMol);
    regime.speedOfSoundCmS = SpeedOfSoundCmS(gas->heatCapacityRatio, gas->molarMassGMol, kelvin);
    regime.supersonicShare = SupersonicShare(massFlow, gas->molarMassGMol, kelvin, radius, inletAbs,
                                             column.outletAbsDyn, regime.speedOfSoundCmS);
    regime.reynolds =
        ReynoldsNumber(massFlow, 2 * radius, GasViscosity(column.gas, column.columnTempC));
    if (!std::isfinite(regime.supersonicShare) || !std::isfinite(regime.reynolds)) {
        return std::nullopt;
    }
    return regime;
}

}  // namespace ostrel
