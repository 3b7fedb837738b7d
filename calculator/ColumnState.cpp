/*
 * Holds a column's inputs, results and field texts and keeps them consistent. A recalculation
 * converts the pressures to dyn, computes the figures, stores them, applies the split rule and
 * converts back. One table pairs texts with values for both formatting and parsing, so the two
 * directions cover the same fields.
 */
#include "ColumnState.h"

#include <array>
#include <cmath>
#include <limits>

#include "display/FigurePrecision.h"
#include "display/NumberText.h"
#include "flow/Units.h"

namespace ostrel {

namespace {

// Below this outlet flow the split ratio is not worth dividing for.
constexpr double kSplitRatioFlowGuard = 1e-10;

// Member pointers let one loop serve all fields; the figure selects the precision, and for
// pressures the unit is passed along too.
struct TextField {
    std::string ColumnState::*text;
    double ColumnState::*value;
    Figure figure;
};

// In the order of the text fields.
constexpr std::array<TextField, 13> kTextFields = {{
    {&ColumnState::columnLengthText, &ColumnState::columnLengthM, Figure::ColumnLength},
    {&ColumnState::innerDiameterText, &ColumnState::innerDiameterMm, Figure::InnerDiameter},
    {&ColumnState::filmThicknessText, &ColumnState::filmThicknessUm, Figure::FilmThickness},
    {&ColumnState::columnTemperatureText, &ColumnState::columnTemperatureC,
     Figure::ColumnTemperature},
    {&ColumnState::inletPressureText, &ColumnState::inletPressureInUnit, Figure::Pressure},
    {&ColumnState::outletFlowText, &ColumnState::outletFlowMlMin, Figure::Flow},
    {&ColumnState::averageVelocityText, &ColumnState::averageVelocityCmS, Figure::Velocity},
    {&ColumnState::outletPressureText, &ColumnState::outletPressureInUnit, Figure::Pressure},
    {&ColumnState::splitFlowText, &ColumnState::splitFlowMlMin, Figure::Flow},
    {&ColumnState::splitRatioText, &ColumnState::splitRatio, Figure::SplitRatio},
    {&ColumnState::holdupTimeText, &ColumnState::holdupTimeMin, Figure::HoldupTime},
    {&ColumnState::inletTemperatureText, &ColumnState::inletTemperatureC,
     Figure::ColumnTemperature},
    {&ColumnState::inletFlowText, &ColumnState::inletFlowMlMin, Figure::Flow},
}};

}  // namespace

void ColumnState::Recalculate() {
    const double factor = ConvertPressuresToDyn();
    // Conditions reads the outlet pressure in dyn, so the conversion above has to come first.
    StoreFigures(ComputeColumnFigures(Conditions(), inletPressureDyn));
    ApplySplitRule();
    ConvertPressuresFromDyn(factor);
}

// Overwrites the requested value as well as the results, and the inlet pressure only in dyn; the
// caller must still convert it to the display unit.
void ColumnState::StoreFigures(const ColumnFigures& figures) {
    inletPressureDyn = figures.inletGaugeDyn;
    outletFlowMlMin = figures.outletFlowMlMin;
    averageVelocityCmS = figures.averageVelocityCmS;
    holdupTimeMin = figures.holdupTimeMin;
    inletFlowMlMin = figures.inletFlowMlMin;
}

// The returned factor is meant for ConvertPressuresFromDyn, so that both directions use the same
// unit.
double ColumnState::ConvertPressuresToDyn() {
    const double factor = PressureUnitFactor(pressureUnit);
    inletPressureDyn = factor * inletPressureInUnit;
    outletPressureDyn = OutletPressureDyn(factor);
    return factor;
}

void ColumnState::ConvertPressuresFromDyn(double factor) {
    inletPressureInUnit = inletPressureDyn / factor;
    outletPressureInUnit = outletPressureDyn / factor;
}

ColumnConditions ColumnState::Conditions() const {
    return {.lengthCm = columnLengthM * kCentimetresPerMetre,
            .innerDiameterMm = innerDiameterMm,
            .filmUm = filmThicknessUm,
            .columnTempC = columnTemperatureC,
            .inletTempC = inletTemperatureC,
            .outletAbsDyn = outletPressureDyn,
            .gas = carrierGas};
}

void ColumnState::ApplySplitRule() {
    // With a column flow of 1.2, a held ratio of 50 gives a split flow of 60; a held split flow of
    // 60 gives a ratio of 50.
    if (splitRatioHeld) {
        splitFlowMlMin = outletFlowMlMin * splitRatio;
        return;
    }
    // A NaN flow fails the comparison and gives a ratio of 0.
    splitRatio =
        std::fabs(outletFlowMlMin) > kSplitRatioFlowGuard ? splitFlowMlMin / outletFlowMlMin : 0;
}

void ColumnState::FormatFields() {
    for (const TextField& field : kTextFields) {
        this->*field.text = FormatFigure(this->*field.value, field.figure, pressureUnit);
    }
}

// Results are parsed along with inputs, so afterwards each value has only the precision of its
// text.
void ColumnState::ParseFields() {
    for (const TextField& field : kTextFields) {
        this->*field.value = ParseLeadingNumber(this->*field.text);
    }
}

// The two fixed modes ignore the displayed outlet pressure, so its rounding cannot reach the
// computation.
double ColumnState::OutletPressureDyn(double factor) const {
    switch (outletMode) {
        case OutletMode::OneAtmosphere:
            return kStandardAtmosphereDyn;
        case OutletMode::Vacuum:
            return 0;
        case OutletMode::Other:
            break;
    }
    return factor * outletPressureInUnit;
}

std::int32_t ColumnState::SliderPosition(double value, double step) {
    const double quotient = value / step;
    // Compared in double so that no out-of-range conversion is ever made; NaN fails both.
    constexpr double kBelowMinimum = -2147483649.0;
    constexpr double kAboveMaximum = 2147483648.0;
    // Both bounds lie one beyond the integer range, since truncation still brings 2147483647.5 to
    // 2147483647. Anything outside, NaN included, gives the smallest integer.
    if (!(quotient > kBelowMinimum && quotient < kAboveMaximum)) {
        return std::numeric_limits<std::int32_t>::min();
    }
    // Truncates toward zero: 2.57 at a step of 0.1 gives 25, and -85.7 at a step of 1 gives -85.
    return static_cast<std::int32_t>(quotient);
}

}  // namespace ostrel
