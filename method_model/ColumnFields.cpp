/*
 * Moves a column setup between its record and the window's controls: SetUpControls fills the lists
 * and formats, Show writes a setup into the fields, and Read builds one back from them. The outlet
 * pressure is converted by the unit's factor on its way to and from its box. List positions carry
 * meaning: the gas list follows CarrierGasTable and the outlet list follows OutletChoice, so both
 * must be filled in that order before a setup is shown.
 */
#include "ColumnFields.h"

#include <algorithm>

#include "MethodTexts.h"
#include "MethodWindowControls.h"
#include "TypedNumbers.h"
#include "flow/CarrierGasTable.h"
#include "method/MethodLimits.h"

namespace ostrel {

namespace {

using namespace method_ids;

// In the order of the outlet list.
enum OutletChoice { kAtmosphere = 0, kVacuumOutlet = 1, kOther = 2 };

// Any value may be typed: the method tools refuse what makes no sense, by name.
constexpr double kLargest = 1e6;
constexpr int kLengthDecimals = kColumnLengthDecimals;
constexpr int kBoreDecimals = kColumnBoreDecimals;

// As far as a method file reaches: beyond, the checks refuse what is typed by name.
double Largest(MethodInput input) {
    return MaximumOf(input).value_or(kLargest);
}

}  // namespace

ColumnFields::ColumnFields(MethodWindowControls& controls, const ColumnEditorIds& ids,
                           PressureUnit unit)
    : controls(controls), ids(ids), unit(unit) {}

void ColumnFields::SetUpControls() {
    controls.SetControlText(ids.gasLabel, controls.LoadString(kGas));
    for (int position = 0; position < CarrierGasTable::Count(); ++position) {
        controls.AppendComboItem(ids.gasCombo,
                                 controls.LoadString(CarrierGasTable::Entry(position).nameId));
    }
    controls.SetControlText(ids.lengthLabel, controls.LoadString(kLength));
    const double longestM = Largest(MethodInput::ColumnLength);
    // The range is symmetric, so that a negative length fits the box's format and is left to the
    // later checks to refuse.
    controls.SetNumberFormat(ids.lengthBox, kLengthDecimals, -longestM, longestM);
    controls.SetControlText(ids.diameterLabel, controls.LoadString(kDiameter));
    const double widestMm = Largest(MethodInput::InnerDiameter);
    controls.SetNumberFormat(ids.diameterBox, kBoreDecimals, -widestMm, widestMm);
    controls.SetControlText(ids.filmLabel, controls.LoadString(kFilm));
    const double thickestUm = Largest(MethodInput::FilmThickness);
    controls.SetNumberFormat(ids.filmBox, kBoreDecimals, -thickestUm, thickestUm);
    controls.SetControlText(ids.outletLabel, controls.LoadString(kOutlet));
    for (const int choice : {kOneAtmosphere, kVacuum, kOtherOutlet}) {
        controls.AppendComboItem(ids.outletCombo, controls.LoadString(choice));
    }
    controls.SetControlText(
        ids.outletPressureLabel,
        FillPlaceholders(controls.LoadString(kOutletPressure), {PressureUnitName(controls, unit)}));
    controls.SetNumberFormat(ids.outletPressureBox, kBoreDecimals, -kLargest, kLargest);
}

void ColumnFields::Show(const ColumnSetup& setup) {
    for (int position = 0; position < CarrierGasTable::Count(); ++position) {
        // A gas whose nameId is not in the table matches no entry, and the list keeps its earlier
        // selection.
        if (CarrierGasTable::Entry(position).nameId == setup.gas.nameId) {
            controls.SetComboSelection(ids.gasCombo, position);
        }
    }
    controls.SetNumberValue(ids.lengthBox, setup.lengthM);
    controls.SetNumberValue(ids.diameterBox, setup.innerDiameterMm);
    controls.SetNumberValue(ids.filmBox, setup.filmUm);
    // The exact comparison holds for setups made by Read, which assigns these same constants. Any
    // other pressure counts as kOther, even one that looks like one atmosphere once rounded in the
    // box.
    const OutletChoice choice = setup.outletAbsDyn == kStandardAtmosphereDyn ? kAtmosphere
                                : setup.outletAbsDyn == 0                    ? kVacuumOutlet
                                                                             : kOther;
    controls.SetComboSelection(ids.outletCombo, choice);
    controls.SetNumberValue(ids.outletPressureBox, setup.outletAbsDyn / PressureUnitFactor(unit));
    controls.EnableControl(ids.outletPressureBox, choice == kOther);
    // No field holds it, so Read can only return what the latest Show was given, or 0 before the
    // first.
    inletTempC = setup.inletTempC;
}

ColumnSetup ColumnFields::Read() const {
    ColumnSetup setup;
    // A negative position, as for no selection, falls back to the first gas.
    setup.gas = CarrierGasTable::Entry(std::max(0, controls.GetComboSelection(ids.gasCombo)));
    setup.lengthM = controls.NumberValue(ids.lengthBox);
    setup.innerDiameterMm = controls.NumberValue(ids.diameterBox);
    setup.filmUm = controls.NumberValue(ids.filmBox);
    switch (controls.GetComboSelection(ids.outletCombo)) {
        case kAtmosphere:
            // Taken from the constant and not from the box, whose three decimals could round it
            // and make the equality test in Show fail.
            setup.outletAbsDyn = kStandardAtmosphereDyn;
            break;
        case kVacuumOutlet:
            setup.outletAbsDyn = 0;
            break;
        // Also reached when nothing is selected; the box's number is then used.
        default:
            setup.outletAbsDyn =
                controls.NumberValue(ids.outletPressureBox) * PressureUnitFactor(unit);
    }
    setup.inletTempC = inletTempC;
    return setup;
}

auto ColumnFields::ReadEntries() const -> Entries {
    return {Read(), controls.GetComboSelection(ids.outletCombo)};
}

void ColumnFields::ShowEntries(const Entries& entries) {
    Show(entries.setup);
    // Show has just chosen the outlet from the pressure alone, so a kOther of exactly one
    // atmosphere was listed as kAtmosphere. Setting the saved choice afterwards restores it, and
    // the next call enables the box to match.
    controls.SetComboSelection(ids.outletCombo, entries.outletChoice);
    OnOutletChoiceChanged();
}

std::optional<InputError> ColumnFields::CheckTypedNumbers(SetupSide side) const {
    std::vector<BoxInput> boxes{{ids.lengthBox, MethodInput::ColumnLength},
                                {ids.diameterBox, MethodInput::InnerDiameter},
                                {ids.filmBox, MethodInput::FilmThickness}};
    // Only "other" reads the outlet box.
    if (controls.GetComboSelection(ids.outletCombo) == kOther) {
        boxes.push_back({ids.outletPressureBox, MethodInput::OutletPressure});
    }
    // Qualified because the member of the same name hides the free function.
    return ostrel::CheckTypedNumbers(controls, boxes, side);
}

bool ColumnFields::Owns(int controlId) const {
    const int boxes[] = {ids.gasCombo, ids.lengthBox,   ids.diameterBox,
                         ids.filmBox,  ids.outletCombo, ids.outletPressureBox};
    return std::find(std::begin(boxes), std::end(boxes), controlId) != std::end(boxes);
}

void ColumnFields::OnOutletChoiceChanged() {
    const int choice = controls.GetComboSelection(ids.outletCombo);
    // With kOther neither branch runs and the box keeps its number, so after a change from vacuum
    // the typing starts at 0.
    if (choice == kAtmosphere) {
        controls.SetNumberValue(ids.outletPressureBox,
                                kStandardAtmosphereDyn / PressureUnitFactor(unit));
    } else if (choice == kVacuumOutlet) {
        controls.SetNumberValue(ids.outletPressureBox, 0);
    }
    controls.EnableControl(ids.outletPressureBox, choice == kOther);
}

}  // namespace ostrel
