/*
 * Maps a pressure unit to the string id of its display name, or to its fixed symbol.
 */
#include "UnitNames.h"

#include "ids/ResourceIds.h"

namespace ostrel {

int PressureUnitNameId(PressureUnit unit) {
    switch (unit) {
        case PressureUnit::Psi:
            return ids::kPsiNameString;
        case PressureUnit::Bar:
            return ids::kBarNameString;
        case PressureUnit::KgfPerCm2:
            return ids::kKgfPerCm2NameString;
        case PressureUnit::Kpa:
            break;
    }
    // Kpa leaves the switch to end here, so a value outside the enumeration gets the kPa name too.
    return ids::kKpaNameString;
}

std::string_view PressureUnitSymbol(PressureUnit unit) {
    switch (unit) {
        case PressureUnit::Psi:
            return "psi";
        case PressureUnit::Bar:
            return "bar";
        case PressureUnit::KgfPerCm2:
            return "kgf/cm2";
        case PressureUnit::Kpa:
            break;
    }
    // The same fallback as for the name ids, so both functions agree.
    return "kPa";
}

}  // namespace ostrel
