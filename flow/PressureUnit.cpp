/*
 * Maps a display unit to its dyn/cm^2 factor; Kpa and values outside the enum reach the final
 * return.
 */
#include "PressureUnit.h"

namespace ostrel {

double PressureUnitFactor(PressureUnit unit) {
    switch (unit) {
        case PressureUnit::Psi:
            return 68947.5;
        case PressureUnit::Bar:
            return 1000000;
        case PressureUnit::KgfPerCm2:
            return 980665;
        case PressureUnit::Kpa:
            break;
    }
    return 10000;
}

}  // namespace ostrel
