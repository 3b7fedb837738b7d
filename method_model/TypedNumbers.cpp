/*
 * Tells typed text that reads as a number from text that does not, and names the first input to
 * refuse. The box and cell checks go through FaultOf, which turns the reader's fault into the
 * input's own; an empty optional means there is nothing to refuse. CheckProgramPageTexts chains
 * them and stops at the first error. ExactCellText and ReadCellNumber are the two directions for a
 * table cell, number to text and back.
 */
#include "TypedNumbers.h"

#include <charconv>

#include "ColumnFields.h"
#include "MethodWindowControls.h"
#include "display/NumberText.h"
#include "ids/MethodWindowIds.h"
#include "method/MethodLimits.h"

namespace ostrel {

namespace {

// None leaves the switch for the empty optional, so callers can test the result directly in an if.
std::optional<InputFault> FaultOf(NumberTextFault fault) {
    switch (fault) {
        case NumberTextFault::None:
            break;
        case NumberTextFault::NotANumber:
            return InputFault::NotFinite;
        case NumberTextFault::DecimalComma:
            return InputFault::DecimalComma;
    }
    return std::nullopt;
}

}  // namespace

std::optional<InputError> CheckTypedNumbers(const MethodWindowControls& controls,
                                            const std::vector<BoxInput>& boxes, SetupSide side) {
    for (const BoxInput& box : boxes) {
        if (const auto fault = FaultOf(controls.NumberFault(box.boxId))) {
            return InputError{box.input, *fault, side, 0};
        }
    }
    return std::nullopt;
}

std::optional<InputError> CheckTypedCells(const MethodWindowControls& controls, int tableId,
                                          const std::vector<MethodInput>& columns) {
    // Row by row, so a bad hold in ramp 1 is reported before a bad rate in ramp 2.
    for (int row = 0; row < controls.TableRowCount(tableId); ++row) {
        for (std::size_t column = 0; column < columns.size(); ++column) {
            const std::string text = controls.TableCellText(tableId, row, static_cast<int>(column));
            if (const auto fault = FaultOf(ReadNumberText(text).fault)) {
                return InputError{columns[column], *fault, SetupSide::Original, row + 1};
            }
        }
    }
    return std::nullopt;
}

std::optional<InputError> CheckProgramPageTexts(const MethodWindowControls& controls,
                                                const ColumnFields& column, PressureUnit unit) {
    using namespace method_ids;
    if (auto error = column.CheckTypedNumbers(SetupSide::Original)) return error;
    if (auto error = CheckTypedNumbers(controls, {{kInletPressureBox, MethodInput::SetPoint}})) {
        return error;
    }
    // Only after the text check, so that the number compared is the one typed; the factor takes it
    // out of the shown unit first.
    if (auto error =
            CheckMaximum(controls.NumberValue(kInletPressureBox) * PressureUnitFactor(unit),
                         MethodInput::SetPoint)) {
        return error;
    }
    if (auto error =
            CheckTypedNumbers(controls, {{kInitialTemperatureBox, MethodInput::InitialTemperature},
                                         {kInitialHoldBox, MethodInput::InitialHold}})) {
        return error;
    }
    if (auto error = CheckTypedCells(
            controls, kRampTable,
            {MethodInput::RampRate, MethodInput::RampFinalTemperature, MethodInput::RampHold})) {
        return error;
    }
    return CheckTypedNumbers(controls, {{kTableStepBox, MethodInput::TableStep}});
}

std::string ExactCellText(double value, int decimals) {
    const std::string fixed = FormatFixed(value, decimals);
    // At 2 decimals 12.5 becomes 12.50, which reads back equal and is kept; 0.125 does not
    // survive, so to_chars writes the shortest text that gives the same double.
    if (ReadNumberText(fixed).value == value) return fixed;
    char buffer[32];
    const auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value);
    return error == std::errc() ? std::string(buffer, end) : fixed;
}

double ReadCellNumber(const MethodWindowControls& controls, int tableId, int row, int column) {
    return ReadNumberText(controls.TableCellText(tableId, row, column)).value;
}

}  // namespace ostrel
