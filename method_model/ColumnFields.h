#pragma once

#include <optional>

#include "flow/PressureUnit.h"
#include "ids/MethodWindowIds.h"
#include "method/ColumnSetup.h"
#include "method/InputError.h"

namespace ostrel {

class MethodWindowControls;

// The geometry is shown and typed a digit finer than the calculator shows it.
inline constexpr int kColumnLengthDecimals = 2;
inline constexpr int kColumnBoreDecimals = 3;  // diameter, film and outlet pressure

// The fields of one column setup: gas, length, diameter, film, outlet choice and outlet pressure
// (in the calculator's unit). The inlet temperature is not shown: it stays as the setup gave it.
class ColumnFields {
public:
    // What the fields hold, enough to show them again as they were: the outlet choice too, which
    // the setup alone does not fix ("other" may name one atmosphere).
    struct Entries {
        ColumnSetup setup;
        int outletChoice = 0;
    };

    ColumnFields(MethodWindowControls& controls, const method_ids::ColumnEditorIds& ids,
                 PressureUnit unit);

    // Labels, lists and number formats, before anything is shown.
    void SetUpControls();
    void Show(const ColumnSetup& setup);
    ColumnSetup Read() const;
    Entries ReadEntries() const;
    void ShowEntries(const Entries& entries);

    // The refusal of a field whose text reads as no number.
    std::optional<InputError> CheckTypedNumbers(SetupSide side) const;

    bool Owns(int controlId) const;
    bool IsOutletChoice(int controlId) const { return controlId == ids.outletCombo; }
    // One atmosphere and vacuum put their pressure into the outlet box; only "other" lets it be
    // typed.
    void OnOutletChoiceChanged();

private:
    MethodWindowControls& controls;
    const method_ids::ColumnEditorIds ids;
    PressureUnit unit;
    double inletTempC = 0;
};

}  // namespace ostrel
