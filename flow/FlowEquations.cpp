/*
 * Reduces a column to the constants of its flow equations and evaluates flows and velocity from
 * them at a given inlet pressure. The overloads that take ColumnConditions build a ColumnFlowLaw
 * for a single call; a caller with several pressures can build one and reuse it. Gauge pressures
 * become absolute by adding the law's ambientDyn, and an outlet of exactly 0 has its own branch in
 * the outlet flow and the velocity.
 */
#include "FlowEquations.h"

#include <cmath>

#include "GasViscosity.h"
#include "Units.h"

// Every expression keeps the association written here: the displayed digits depend on it.
namespace ostrel {

double ColumnRadius(double innerDiameterMm, double filmUm) {
    // The film lines both sides of the bore, so it counts twice: 0.25 mm with a 0.25 um film
    // leaves 249.5 um, a radius of 0.012475 cm.
    double freeBoreUm = innerDiameterMm * kMicrometresPerMillimetre - filmUm * 2;
    // The radius enters the equations in even powers, so a negative one would give a plausible
    // positive flow instead of none.
    if (freeBoreUm < 0) {
        freeBoreUm = 0;
    }
    return freeBoreUm / kMicrometresPerCentimetre * 0.5;
}

ColumnFlowLaw MakeColumnFlowLaw(const ColumnConditions& column) {
    return MakeColumnFlowLaw(column, GasViscosity(column.gas, column.columnTempC));
}

ColumnFlowLaw MakeColumnFlowLaw(const ColumnConditions& column, double viscosityPoise) {
    ColumnFlowLaw law;
    law.lengthCm = column.lengthCm;
    law.ambientDyn = column.ambientDyn;
    law.viscosityPoise = viscosityPoise;
    law.outletAbsDyn = column.outletAbsDyn;
    law.outletAbsSquared = std::pow(column.outletAbsDyn, 2);
    law.outletAbsCubed = std::pow(column.outletAbsDyn, 3);
    law.radius = ColumnRadius(column.innerDiameterMm, column.filmUm);
    law.kelvin = column.columnTempC + kKelvinOffset;
    law.inletKelvin = column.inletTempC + kKelvinOffset;
    law.boreTerm = std::pow(law.radius, 4) * kSixtyPi;
    law.conductance = law.boreTerm / ((viscosityPoise * 16) * column.lengthCm);
    law.velocityDivisor = (viscosityPoise * 32) * column.lengthCm;
    law.velocityFactor = (law.radius * 3 * law.radius) / law.velocityDivisor;
    return law;
}

double ComputeOutletFlow(const ColumnFlowLaw& law, double inletGaugeDyn) {
    const double inletAbs = inletGaugeDyn + law.ambientDyn;
    const double outletAbs = law.outletAbsDyn;
    // The general form divides by the outlet pressure and multiplies it back in, which fails at 0.
    // This branch is the same equation with that factor cancelled.
    if (outletAbs == 0) {
        const double x = std::pow(inletAbs, 2) / kStandardAtmosphereDyn;
        return x * law.conductance * (kReferenceTemperatureK / law.kelvin);
    }
    const double u = (std::pow(inletAbs, 2) - law.outletAbsSquared) / outletAbs;
    // No reverse flow when the inlet is below the outlet.
    if (u < 0) {
        return 0;
    }
    return u * law.conductance * (outletAbs / kStandardAtmosphereDyn) *
           (kReferenceTemperatureK / law.kelvin);
}

double ComputeAverageVelocity(const ColumnFlowLaw& law, double inletGaugeDyn) {
    return ComputeAverageVelocityForInletAbs(law, inletGaugeDyn + law.ambientDyn);
}

double ComputeAverageVelocityForInletAbs(const ColumnFlowLaw& law, double inletAbs) {
    if (law.outletAbsDyn == 0) {
        // With both outlet powers at 0 the general quotient below reduces to inletAbs *
        // velocityFactor, which is what this line computes.
        return (inletAbs * 3 * law.radius * law.radius) / law.velocityDivisor;
    }
    return (std::pow(inletAbs * inletAbs - law.outletAbsSquared, 2) * law.velocityFactor) /
           (std::pow(inletAbs, 3) - law.outletAbsCubed);
}

double ComputeInletFlow(const ColumnFlowLaw& law, double inletGaugeDyn, double outletFlow) {
    const double inletAbs = inletGaugeDyn + law.ambientDyn;
    // The same amount of gas at the inlet's pressure and temperature: at two atmospheres and the
    // reference temperature, an outlet flow of 1 mL/min is 0.5 mL/min here.
    return (kStandardAtmosphereDyn / inletAbs) * outletFlow *
           (law.inletKelvin / kReferenceTemperatureK);
}

double ComputeOutletFlow(const ColumnConditions& column, double inletGaugeDyn) {
    return ComputeOutletFlow(MakeColumnFlowLaw(column), inletGaugeDyn);
}

double ComputeAverageVelocity(const ColumnConditions& column, double inletGaugeDyn) {
    return ComputeAverageVelocity(MakeColumnFlowLaw(column), inletGaugeDyn);
}

double ComputeInletFlow(const ColumnConditions& column, double inletGaugeDyn) {
    const ColumnFlowLaw law = MakeColumnFlowLaw(column);
    return ComputeInletFlow(law, inletGaugeDyn, ComputeOutletFlow(law, inletGaugeDyn));
}

double ComputeHoldupTime(const ColumnConditions& column, double averageVelocity) {
    // 3000 cm at 25 cm/s take 120 s, which gives 2 min.
    return column.lengthCm / averageVelocity / kSecondsPerMinute;
}

}  // namespace ostrel
