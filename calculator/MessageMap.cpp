/*
 * Routes a user action to the controller method that handles it by searching one constant table.
 * The small templates wrap controller methods of different shapes into plain functions with the
 * single signature a table entry stores. DispatchNotification walks the table in order, runs the
 * first entry that matches both notification and control, and reports whether there was one.
 */
#include "MessageMap.h"

#include <array>

#include "CalculatorController.h"
#include "ids/ResourceIds.h"

namespace ostrel {

namespace {

// The control id of an entry that takes every sender.
constexpr int kAnySender = 0;

using Controller = CalculatorController;

// The method is a template argument rather than a run-time one, so each instantiation is an
// ordinary function whose address fits MessageMapEntry::handler. The argument is dropped because
// these handlers take none.
template <void (Controller::*handler)()>
void Run(Controller& controller, int /*argument*/) {
    (controller.*handler)();
}

// Passes the argument on unchanged: the signed step for a spin, the sending control's id for a
// scroll.
template <void (Controller::*handler)(int)>
void RunWithArgument(Controller& controller, int argument) {
    (controller.*handler)(argument);
}

// The unit is fixed in the instantiation, so the table row alone decides which radio button
// selects which unit.
template <PressureUnit unit>
void RunSelectPressureUnit(Controller& controller, int /*argument*/) {
    controller.SelectPressureUnit(unit);
}

// Works like the pressure unit wrapper, with the outlet mode fixed by the table row.
template <OutletMode mode>
void RunSelectOutletMode(Controller& controller, int /*argument*/) {
    controller.SelectOutletMode(mode);
}

constexpr Notification kEdit = Notification::EditChanged;
constexpr Notification kSpin = Notification::SpinStep;
constexpr Notification kClick = Notification::ButtonClicked;

// The array takes its size from its entries, so a row can be added without changing a count. The
// hold-up time and inlet flow edits have no row, so a change reported for them runs nothing. The
// split flow, split ratio and inlet temperature edits have a change row but no spin row.
constexpr std::array kMessageMap{
    MessageMapEntry{kEdit, ids::kColumnLengthEdit, &Run<&Controller::OnColumnLengthChanged>},
    MessageMapEntry{kEdit, ids::kInnerDiameterEdit, &Run<&Controller::OnInnerDiameterChanged>},
    MessageMapEntry{kEdit, ids::kFilmThicknessEdit, &Run<&Controller::OnFilmThicknessChanged>},
    MessageMapEntry{kEdit, ids::kColumnTemperatureEdit,
                    &Run<&Controller::OnColumnTemperatureChanged>},
    MessageMapEntry{kEdit, ids::kInletPressureEdit, &Run<&Controller::OnInletPressureChanged>},
    MessageMapEntry{kEdit, ids::kOutletFlowEdit, &Run<&Controller::OnOutletFlowChanged>},
    MessageMapEntry{kEdit, ids::kAverageVelocityEdit, &Run<&Controller::OnAverageVelocityChanged>},
    MessageMapEntry{kEdit, ids::kOutletPressureEdit, &Run<&Controller::OnOutletPressureChanged>},
    MessageMapEntry{kEdit, ids::kSplitFlowEdit, &Run<&Controller::OnSplitFlowChanged>},
    MessageMapEntry{kEdit, ids::kSplitRatioEdit, &Run<&Controller::OnSplitRatioChanged>},
    MessageMapEntry{kEdit, ids::kInletTemperatureEdit,
                    &Run<&Controller::OnInletTemperatureChanged>},

    MessageMapEntry{kSpin, ids::kColumnLengthSpin,
                    &RunWithArgument<&Controller::OnColumnLengthSpin>},
    MessageMapEntry{kSpin, ids::kInnerDiameterSpin,
                    &RunWithArgument<&Controller::OnInnerDiameterSpin>},
    MessageMapEntry{kSpin, ids::kFilmThicknessSpin,
                    &RunWithArgument<&Controller::OnFilmThicknessSpin>},
    MessageMapEntry{kSpin, ids::kColumnTemperatureSpin,
                    &RunWithArgument<&Controller::OnColumnTemperatureSpin>},
    MessageMapEntry{kSpin, ids::kInletPressureSpin,
                    &RunWithArgument<&Controller::OnInletPressureSpin>},
    MessageMapEntry{kSpin, ids::kOutletFlowSpin, &RunWithArgument<&Controller::OnOutletFlowSpin>},
    MessageMapEntry{kSpin, ids::kAverageVelocitySpin,
                    &RunWithArgument<&Controller::OnAverageVelocitySpin>},
    MessageMapEntry{kSpin, ids::kOutletPressureSpin,
                    &RunWithArgument<&Controller::OnOutletPressureSpin>},

    MessageMapEntry{kClick, ids::kKpaRadio, &RunSelectPressureUnit<PressureUnit::Kpa>},
    MessageMapEntry{kClick, ids::kPsiRadio, &RunSelectPressureUnit<PressureUnit::Psi>},
    MessageMapEntry{kClick, ids::kBarRadio, &RunSelectPressureUnit<PressureUnit::Bar>},
    MessageMapEntry{kClick, ids::kKgfPerCm2Radio, &RunSelectPressureUnit<PressureUnit::KgfPerCm2>},
    MessageMapEntry{kClick, ids::kOneAtmosphereRadio,
                    &RunSelectOutletMode<OutletMode::OneAtmosphere>},
    MessageMapEntry{kClick, ids::kVacuumRadio, &RunSelectOutletMode<OutletMode::Vacuum>},
    MessageMapEntry{kClick, ids::kOtherOutletRadio, &RunSelectOutletMode<OutletMode::Other>},

    MessageMapEntry{Notification::ComboSelectionChanged, ids::kCarrierGasCombo,
                    &Run<&Controller::SelectCarrierGas>},

    // Sliders and the horizontal spin buttons alike; the handler tells them apart by id.
    MessageMapEntry{Notification::HorizontalScroll, kAnySender,
                    &RunWithArgument<&Controller::OnSliderScroll>},
};

}  // namespace

// The span views a constant with static lifetime, so it stays valid for the whole run.
std::span<const MessageMapEntry> CalculatorMessageMap() {
    return kMessageMap;
}

bool DispatchNotification(CalculatorController& controller, Notification notification,
                          int controlId, int argument) {
    for (const MessageMapEntry& entry : kMessageMap) {
        // The notification must match even for an entry that takes every sender. Such an entry
        // would hide later rows of the same notification, so rows for particular scroll controls
        // would have to stand before it.
        if (entry.notification == notification &&
            (entry.controlId == controlId || entry.controlId == kAnySender)) {
            // The handler is not given controlId. For a scroll the caller must therefore pass the
            // sender's id as the argument too, or the handler sees the default 0.
            entry.handler(controller, argument);
            return true;
        }
    }
    return false;
}

}  // namespace ostrel
