/*
 * Evaluates the retention factor in two stages: a curve prepared once per compound and column,
 * then a cheap evaluation per temperature that takes the logarithm from the caller.
 */
#include "RetentionFactor.h"

#include <cmath>

#include "flow/Units.h"

namespace ostrel {

double RetentionFactor(const RetentionParameters& parameters, double filmRatio, double tempC) {
    const double kelvin = tempC + kKelvinOffset;
    return RetentionFactorAt(RetentionCurveOf(parameters, filmRatio), kelvin, std::log(kelvin));
}

RetentionCurve RetentionCurveOf(const RetentionParameters& parameters, double filmRatio) {
    const double tchar = parameters.tcharC + kKelvinOffset;
    const double heatTerm = parameters.deltaCpJMolK / kGasConstant;
    // The slope makes ln k fall by 1/thetachar per degree at tchar. There both exponent terms
    // vanish, so k equals scale.
    return {.scale = filmRatio / parameters.phi0,
            .slope = heatTerm + tchar / parameters.thetacharC,
            .heatTerm = heatTerm,
            .tcharK = tchar,
            .logTchar = std::log(tchar)};
}

double RetentionFactorAt(const RetentionCurve& curve, double kelvin, double logKelvin) {
    const double lnK0 =
        curve.slope * (curve.tcharK / kelvin - 1) + curve.heatTerm * (logKelvin - curve.logTchar);
    return curve.scale * std::exp(lnK0);
}

}  // namespace ostrel
