#include "ColumnState.h"

#include <array>
#include <cmath>
#include <limits>

#include "display/NumberText.h"
#include "flow/FlowEquations.h"
#include "flow/Units.h"

namespace ostrel {

namespace {

// Below this outlet flow the split ratio is not worth dividing for.
constexpr double kSplitRatioFlowGuard = 1e-10;

// Digits after the point of the pressure texts: chosen by the unit at format time.
constexpr int kPressureDecimals = -1;

struct TextField {
    std::string ColumnState::*text;
    double ColumnState::*value;
    int decimals;
};

// In the order of the text fields.
constexpr std::array<TextField, 13> kTextFields = {{
    {&ColumnState::columnLengthText, &ColumnState::columnLengthM, 1},
    {&ColumnState::innerDiameterText, &ColumnState::innerDiameterMm, 2},
    {&ColumnState::filmThicknessText, &ColumnState::filmThicknessUm, 2},
    {&ColumnState::columnTemperatureText, &ColumnState::columnTemperatureC, 0},
    {&ColumnState::inletPressureText, &ColumnState::inletPressureInUnit, kPressureDecimals},
    {&ColumnState::outletFlowText, &ColumnState::outletFlowMlMin, 3},
    {&ColumnState::averageVelocityText, &ColumnState::averageVelocityCmS, 1},
    {&ColumnState::outletPressureText, &ColumnState::outletPressureInUnit, kPressureDecimals},
    {&ColumnState::splitFlowText, &ColumnState::splitFlowMlMin, 3},
    {&ColumnState::splitRatioText, &ColumnState::splitRatio, 1},
    {&ColumnState::holdupTimeText, &ColumnState::holdupTimeMin, 3},
    {&ColumnState::inletTemperatureText, &ColumnState::inletTemperatureC, 0},
    {&ColumnState::inletFlowText, &ColumnState::inletFlowMlMin, 3},
}};

int PressureDecimals(PressureUnit unit) {
    return unit == PressureUnit::Bar || unit == PressureUnit::KgfPerCm2 ? 3 : 1;
}

}  // namespace

void ColumnState::Recalculate() {
    const double factor = PressureUnitFactor(pressureUnit);
    inletPressureDyn = factor * inletPressureInUnit;
    outletPressureDyn = OutletPressureDyn(factor);
    const ColumnConditions column = Conditions();
    const ColumnFlowLaw law = MakeColumnFlowLaw(column);
    outletFlowMlMin = ComputeOutletFlow(law, inletPressureDyn);
    averageVelocityCmS = ComputeAverageVelocity(law, inletPressureDyn);
    holdupTimeMin = ComputeHoldupTime(column, averageVelocityCmS);
    inletFlowMlMin = ComputeInletFlow(law, inletPressureDyn, outletFlowMlMin);
    ApplySplitRule();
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
        const int decimals =
            field.decimals == kPressureDecimals ? PressureDecimals(pressureUnit) : field.decimals;
        this->*field.text = FormatFixed(this->*field.value, decimals);
    }
}

void ColumnState::ParseFields() {
    for (const TextField& field : kTextFields) {
        this->*field.value = ParseLeadingNumber(this->*field.text);
    }
}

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
    if (!(quotient > kBelowMinimum && quotient < kAboveMaximum)) {
        return std::numeric_limits<std::int32_t>::min();
    }
    return static_cast<std::int32_t>(quotient);
}

}  // namespace ostrel
