#pragma once

#include "CarrierGas.h"

namespace ostrel {

// Dynamic viscosity in poise at columnTempC (degrees Celsius). No guard: at or below absolute
// zero the result is 0 or NaN.
double GasViscosity(const CarrierGas& gas, double columnTempC);

}  // namespace ostrel
