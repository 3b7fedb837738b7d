#include "ColumnState.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <limits>
#include <string_view>

#include "DialogControls.h"
#include "calculator/ControlIds.h"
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
    int editId;
    int decimals;
};

// In the order the dialog exchanges them with its edits.
constexpr std::array<TextField, 13> kTextFields = {{
    {&ColumnState::columnLengthText, &ColumnState::columnLength, ids::kColumnLengthEdit, 1},
    {&ColumnState::innerDiameterText, &ColumnState::innerDiameter, ids::kInnerDiameterEdit, 2},
    {&ColumnState::filmThicknessText, &ColumnState::filmThickness, ids::kFilmThicknessEdit, 2},
    {&ColumnState::columnTemperatureText, &ColumnState::columnTemperature,
     ids::kColumnTemperatureEdit, 0},
    {&ColumnState::inletPressureText, &ColumnState::inletPressure, ids::kInletPressureEdit,
     kPressureDecimals},
    {&ColumnState::outletFlowText, &ColumnState::outletFlow, ids::kOutletFlowEdit, 3},
    {&ColumnState::averageVelocityText, &ColumnState::averageVelocity, ids::kAverageVelocityEdit,
     1},
    {&ColumnState::outletPressureText, &ColumnState::outletPressure, ids::kOutletPressureEdit,
     kPressureDecimals},
    {&ColumnState::splitFlowText, &ColumnState::splitFlow, ids::kSplitFlowEdit, 3},
    {&ColumnState::splitRatioText, &ColumnState::splitRatio, ids::kSplitRatioEdit, 1},
    {&ColumnState::holdupTimeText, &ColumnState::holdupTime, ids::kHoldupTimeEdit, 3},
    {&ColumnState::inletTemperatureText, &ColumnState::inletTemperature, ids::kInletTemperatureEdit,
     0},
    {&ColumnState::inletFlowText, &ColumnState::inletFlow, ids::kInletFlowEdit, 3},
}};

int PressureDecimals(PressureUnit unit) {
    return unit == PressureUnit::Bar || unit == PressureUnit::KgfPerCm2 ? 3 : 1;
}

// printf "%.<decimals>f" with '.' whatever the process locale.
std::string FormatFixed(double value, int decimals) {
    // Room for the largest double in full: 309 digits, sign, point and decimals.
    std::array<char, 400> buffer;
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value,
                                      std::chars_format::fixed, decimals);
    return std::string(buffer.data(), result.ptr);
}

// White space as strtod skips it in the C locale.
bool IsBlank(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

constexpr long long kExponentCap = 1'000'000'000;

// Decimal places from the point to the first significant digit of the mantissa at the start
// of number (positive left of the point); advances position past the mantissa.
long long MantissaScale(std::string_view number, std::size_t& position) {
    long long scale = 0;
    while (position < number.size() && number[position] == '0') {
        ++position;
    }
    for (; position < number.size() && IsDigit(number[position]); ++position) {
        scale = std::min(scale + 1, kExponentCap);
    }
    if (position < number.size() && number[position] == '.') {
        const bool wholePartIsZero = scale == 0;
        for (++position; wholePartIsZero && position < number.size() && number[position] == '0';
             ++position) {
            scale = std::max(scale - 1, -kExponentCap);
        }
        while (position < number.size() && IsDigit(number[position])) {
            ++position;
        }
    }
    return scale;
}

// The exponent written from position on ("e-12"), 0 when there is none; capped.
long long WrittenExponent(std::string_view number, std::size_t position) {
    if (position == number.size() || (number[position] != 'e' && number[position] != 'E')) {
        return 0;
    }
    ++position;
    const bool negative = position < number.size() && number[position] == '-';
    if (position < number.size() && (number[position] == '-' || number[position] == '+')) {
        ++position;
    }
    long long exponent = 0;
    for (; position < number.size() && IsDigit(number[position]); ++position) {
        exponent = std::min(exponent * 10 + (number[position] - '0'), kExponentCap);
    }
    return negative ? -exponent : exponent;
}

// Whether an unsigned decimal number that from_chars found out of range overflowed (rather
// than underflowed): its leading significant digit lies left of the point.
bool Overflows(std::string_view number) {
    std::size_t position = 0;
    const long long scale = MantissaScale(number, position);
    return scale + WrittenExponent(number, position) > 0;
}

// The number at the start of text by the strtod rule, '.' whatever the process locale:
// leading white space, an optional sign, digits with an optional fraction and exponent, or
// inf, infinity, nan; the rest is ignored. No number gives 0, overflow infinity, underflow 0.
double ParseLeadingNumber(std::string_view text) {
    std::size_t start = 0;
    while (start < text.size() && IsBlank(text[start])) {
        ++start;
    }
    bool negative = false;
    if (start < text.size() && (text[start] == '+' || text[start] == '-')) {
        negative = text[start] == '-';
        ++start;
    }
    // from_chars takes a '-' of its own; a second sign is no number.
    if (start == text.size() || text[start] == '+' || text[start] == '-') {
        return 0;
    }
    const char* first = text.data() + start;
    const char* last = text.data() + text.size();
    double value = 0;
    const auto result = std::from_chars(first, last, value, std::chars_format::general);
    if (result.ec == std::errc::invalid_argument) {
        return 0;
    }
    if (result.ec == std::errc::result_out_of_range) {
        value = Overflows(std::string_view(first, result.ptr - first))
                    ? std::numeric_limits<double>::infinity()
                    : 0.0;
    }
    return negative ? -value : value;
}

}  // namespace

void ColumnState::Recalculate() {
    const double factor = PressureUnitFactor(pressureUnit);
    inletPressureDyn = factor * inletPressure;
    outletPressureDyn = factor * outletPressure;
    const ColumnConditions column = Conditions();
    outletFlow = ComputeOutletFlow(column, inletPressureDyn);
    averageVelocity = ComputeAverageVelocity(column, inletPressureDyn);
    holdupTime = ComputeHoldupTime(column, averageVelocity);
    inletFlow = ComputeInletFlow(column, inletPressureDyn);
    ApplySplitRule();
    inletPressure = inletPressureDyn / factor;
    outletPressure = outletPressureDyn / factor;
}

ColumnConditions ColumnState::Conditions() const {
    return {.lengthCm = columnLength * kCentimetresPerMetre,
            .innerDiameterMm = innerDiameter,
            .filmUm = filmThickness,
            .columnTempC = columnTemperature,
            .inletTempC = inletTemperature,
            .outletAbsDyn = outletPressureDyn,
            .gas = carrierGas};
}

void ColumnState::ApplySplitRule() {
    if (splitRatioHeld) {
        splitFlow = outletFlow * splitRatio;
        return;
    }
    // A NaN flow fails the comparison and gives a ratio of 0.
    splitRatio = std::fabs(outletFlow) > kSplitRatioFlowGuard ? splitFlow / outletFlow : 0;
}

void ColumnState::FormatFields() {
    for (const TextField& field : kTextFields) {
        const int decimals =
            field.decimals == kPressureDecimals ? PressureDecimals(pressureUnit) : field.decimals;
        this->*field.text = FormatFixed(this->*field.value, decimals);
    }
    if (boundControls == nullptr) {
        return;
    }
    for (const TextField& field : kTextFields) {
        const std::string& text = this->*field.text;
        if (boundControls->EditText(field.editId) != text) {
            boundControls->SetEditText(field.editId, text);
        }
    }
}

void ColumnState::ParseFields() {
    if (boundControls != nullptr) {
        for (const TextField& field : kTextFields) {
            this->*field.text = boundControls->EditText(field.editId);
        }
    }
    for (const TextField& field : kTextFields) {
        this->*field.value = ParseLeadingNumber(this->*field.text);
    }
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
