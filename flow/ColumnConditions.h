#pragma once

#include "CarrierGas.h"
#include "Units.h"

namespace ostrel {

// A column and the conditions it runs at: everything the flow model needs besides the inlet
// pressure. Each field name carries its unit.
struct ColumnConditions {
    double lengthCm = 0;
    double innerDiameterMm = 0;
    double filmUm = 0;
    double columnTempC = 0;
    // Only the inlet flow depends on it.
    double inletTempC = 0;
    // Absolute; exactly 0 is a vacuum outlet.
    double outletAbsDyn = 0;
    CarrierGas gas;
    // What a gauge inlet pressure is read above: the calculator's one standard atmosphere, or a
    // laboratory's own.
    double ambientDyn = kStandardAtmosphereDyn;
};

}  // namespace ostrel
