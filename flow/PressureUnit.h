#pragma once

#include "Units.h"

namespace ostrel {

// Unit in which pressures are shown and typed.
enum class PressureUnit { Kpa = 0, Psi = 1, Bar = 2, KgfPerCm2 = 3 };

// dyn/cm^2 in one display unit: 10000, 68947.5, 1000000 or 980665.
double PressureUnitFactor(PressureUnit unit);

}  // namespace ostrel
