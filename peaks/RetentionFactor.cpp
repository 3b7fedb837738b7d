#include "RetentionFactor.h"

#include <cmath>

#include "flow/Units.h"

namespace ostrel {

double RetentionFactor(const RetentionParameters& parameters, double filmRatio, double tempC) {
    const double kelvin = tempC + kKelvinOffset;
    const double tchar = parameters.tcharC + kKelvinOffset;
    const double heatTerm = parameters.deltaCpJMolK / kGasConstant;
    const double lnK0 = (heatTerm + tchar / parameters.thetacharC) * (tchar / kelvin - 1) +
                        heatTerm * std::log(kelvin / tchar);
    return filmRatio / parameters.phi0 * std::exp(lnK0);
}

}  // namespace ostrel
