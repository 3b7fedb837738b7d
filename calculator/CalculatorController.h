#pragma once

#include <string>

#include "DialogControls.h"
#include "FieldExchange.h"
#include "OutletMode.h"
#include "flow/PressureUnit.h"

namespace ostrel {

class ColumnState;
struct Quantity;

// What each user action recomputes and redisplays. Works on the window's ColumnState and reaches
// the controls only through DialogControls. Handlers call one another directly (spin and slider
// handlers run the change handlers); no write to a control re-enters a handler.
class CalculatorController {
public:
    CalculatorController(ColumnState& state, DialogControls& controls);
    CalculatorController(const CalculatorController&) = delete;
    CalculatorController& operator=(const CalculatorController&) = delete;

    // Slider ranges of the window's start-up, in slider positions.
    void SetStartSliderRanges();

    // The first computation of the window's start-up: slider positions, outlet pressure, texts,
    // the gas list with the first gas selected, kPa and an outlet of one atmosphere. Slider
    // ranges are set before; the texts afterwards are the first display.
    void StartUp();

    // Edit changes.
    void OnColumnLengthChanged();
    void OnInnerDiameterChanged();
    void OnFilmThicknessChanged();
    void OnColumnTemperatureChanged();
    void OnInletPressureChanged();
    void OnOutletFlowChanged();
    void OnAverageVelocityChanged();
    void OnOutletPressureChanged();
    void OnSplitFlowChanged();
    void OnSplitRatioChanged();
    void OnInletTemperatureChanged();

    // Spin steps: delta is the signed step count the spin proposes (-1 raises the value).
    void OnColumnLengthSpin(int delta);
    void OnInnerDiameterSpin(int delta);
    void OnFilmThicknessSpin(int delta);
    void OnColumnTemperatureSpin(int delta);
    void OnInletPressureSpin(int delta);
    void OnOutletFlowSpin(int delta);
    void OnAverageVelocitySpin(int delta);
    void OnOutletPressureSpin(int delta);

    // Any horizontal scroll; sliderId is the control that sent it, 0 when none.
    void OnSliderScroll(int sliderId);

    void SelectPressureUnit(PressureUnit unit);
    void SelectOutletMode(OutletMode mode);
    void SelectCarrierGas();

private:
    void ApplyEditChange(int editId);
    void ApplyChange(const Quantity& quantity);
    void StepEditBySpin(int editId, int delta);
    void StepBySpin(const Quantity& quantity, int delta);
    // False when the requested flow or velocity could not be met.
    bool Compute(const Quantity& quantity);
    void ShowFields();
    void ReportRequest(int editId, bool met);
    void ReportFlowRegime();
    void HideBalloonTip();
    void MoveSlider(int sliderId);
    bool SolveForFlow();
    bool SolveForVelocity();
    void ApplySplitInput(bool splitRatioHeld, int editId);
    void RestoreSelection(int editId, EditSelection selection);
    void SetPressureSliderRanges(double lowestInletPressure, double highestPressure);
    void SetPressureLabels(int unitNameId);
    void FillGasList();

    ColumnState& state;
    DialogControls& controls;
    FieldExchange fields;
    // The edit whose unmet request a balloon tip reports (0: none), and the text it reports.
    int balloonEditId = 0;
    std::string balloonEditText;
    // Whether that tip is the flow regime's, and its text.
    bool regimeTipShown = false;
    std::string regimeMessage;
};

}  // namespace ostrel
