#pragma once

#include <optional>
#include <string>
#include <vector>

#include "flow/PressureUnit.h"
#include "method/InputError.h"

namespace ostrel {

class ColumnFields;
class MethodWindowControls;

// A number box and the input it holds.
struct BoxInput {
    int boxId;
    MethodInput input;
};

// The refusal of the first box whose text reads as no number, naming its input: a text the
// window cannot read is refused as a wrong number is, never passed over for the value before it.
std::optional<InputError> CheckTypedNumbers(const MethodWindowControls& controls,
                                            const std::vector<BoxInput>& boxes,
                                            SetupSide side = SetupSide::Original);

// The same of a table's cells, the columns holding inputs in order, its rows ramps from 1.
std::optional<InputError> CheckTypedCells(const MethodWindowControls& controls, int tableId,
                                          const std::vector<MethodInput>& columns);

// The program page's fields in their order: the column, the inlet pressure, the initial
// temperature and hold, the ramps, the table's step; and the inlet pressure (in unit) against
// what a method file holds, which the calculator and ostrel-cli do not limit.
std::optional<InputError> CheckProgramPageTexts(const MethodWindowControls& controls,
                                                const ColumnFields& column, PressureUnit unit);

// value at decimals where that reads back as value, else in as many digits as it needs: a cell's
// text is the program.
std::string ExactCellText(double value, int decimals);

// A cell's number by the one rule for typed numbers; NaN for a text that is none.
double ReadCellNumber(const MethodWindowControls& controls, int tableId, int row, int column);

}  // namespace ostrel
