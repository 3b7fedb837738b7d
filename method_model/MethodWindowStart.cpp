/*
 * Turns the calculator's state into the window's start, with both pressures converted by the
 * factor of the unit the calculator shows.
 */
#include "MethodWindowStart.h"

#include "calculator/ColumnState.h"

namespace ostrel {

MethodWindowStart MethodStartOf(const ColumnState& calculator) {
    const double factor = PressureUnitFactor(calculator.pressureUnit);
    MethodWindowStart start;
    start.setup.gas = calculator.carrierGas;
    start.setup.lengthM = calculator.columnLengthM;
    start.setup.innerDiameterMm = calculator.innerDiameterMm;
    start.setup.filmUm = calculator.filmThicknessUm;
    start.setup.outletAbsDyn = calculator.OutletPressureDyn(factor);
    start.setup.inletTempC = calculator.inletTemperatureC;
    // The inlet pressure is typed in that unit; start.unit keeps the unit beside the converted
    // figure.
    start.inletGaugeDyn = calculator.inletPressureInUnit * factor;
    start.unit = calculator.pressureUnit;
    start.ovenTempC = calculator.columnTemperatureC;
    return start;
}

}  // namespace ostrel
