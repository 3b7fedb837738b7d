#pragma once

#include <cstdint>
#include <string>

#include "OutletMode.h"
#include "flow/CarrierGas.h"
#include "flow/ColumnConditions.h"
#include "flow/ColumnFigures.h"
#include "flow/PressureUnit.h"

namespace ostrel {

// The calculator's one set of current values and their thirteen display texts.
//
// Every value with a unit names it: M, Mm, Um, C (degrees Celsius), MlMin, CmS, Min; InUnit is
// the display unit pressureUnit (inlet gauge above one standard atmosphere, outlet absolute,
// 0 = vacuum), and the *Dyn members hold the same pressures in dyn/cm^2 for the flow equations.
//
// Plain values and texts: it knows no control. The controller moves the texts to and from the
// edit boxes (FieldExchange). Typing and spinning make the edited text an input with the
// precision it shows; a text the user left as the program wrote it stands for the exact value it
// was rendered from, so that rounding for display never feeds back into the results.
class ColumnState {
public:
    static constexpr double coarseStep = 0.1;
    static constexpr double mediumStep = 0.01;
    static constexpr double fineStep = 0.001;

    // Recomputes every derived value from the inputs; touches no text and no control.
    void Recalculate();
    // Takes the inlet pressure (dyn/cm^2) and the results of one computation.
    void StoreFigures(const ColumnFigures& figures);
    void ApplySplitRule();
    // Sets the *Dyn pressures from the display values; returns the unit's factor for the way
    // back.
    double ConvertPressuresToDyn();
    void ConvertPressuresFromDyn(double factor);
    // The column and its conditions for the flow model, with the outlet as outletPressureDyn
    // holds it: callers convert the pressures to dyn/cm^2 first.
    ColumnConditions Conditions() const;
    // Renders the thirteen values into their texts.
    void FormatFields();
    // Reads the thirteen values back from their texts.
    void ParseFields();
    // outletPressure in dyn/cm^2 at factor dyn/cm^2 per display unit. A fixed outlet is exactly
    // one standard atmosphere or 0, whatever the rounding of its display value.
    double OutletPressureDyn(double factor) const;

    // value / step truncated toward zero; INT32_MIN when NaN or out of the 32-bit range.
    static std::int32_t SliderPosition(double value, double step);

    double columnLengthM = 0.1;
    double innerDiameterMm = 0.01;
    double filmThicknessUm = 0;
    double columnTemperatureC = -85;
    double inletPressureInUnit = 1.0;
    double outletPressureInUnit = 0;
    double outletFlowMlMin = 0;
    double averageVelocityCmS = 0;
    double holdupTimeMin = 0;
    double splitFlowMlMin = 0;
    double splitRatio = 0;
    double inletTemperatureC = 0;
    double inletFlowMlMin = 0;
    double inletPressureDyn = 0;
    double outletPressureDyn = 0;

    bool splitRatioHeld = true;
    bool sliderDriven = false;
    PressureUnit pressureUnit = PressureUnit::Kpa;
    // The checked outlet button, kept so that a fixed outlet stays exact.
    OutletMode outletMode = OutletMode::Other;
    CarrierGas carrierGas;

    std::string columnLengthText;
    std::string innerDiameterText;
    std::string filmThicknessText;
    std::string columnTemperatureText;
    std::string inletPressureText;
    std::string outletFlowText;
    std::string averageVelocityText;
    std::string outletPressureText;
    std::string splitFlowText;
    std::string splitRatioText;
    std::string holdupTimeText;
    std::string inletTemperatureText;
    std::string inletFlowText;
};

}  // namespace ostrel
