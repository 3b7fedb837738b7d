#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <utility>

#include "InMemoryMethodControls.h"
#include "flow/CarrierGasTable.h"
#include "ids/MethodWindowIds.h"
#include "method_model/MethodWindowModel.h"

namespace ostrel::testing {

// The calculator's 30 m x 0.25 mm x 0.25 um helium column at 100 kPa and 50 C: the program
// starts at 50 C for 2 min, 10 C/min to 200, hold 1, 20 C/min to 300, hold 5 (28 min).
inline MethodWindowStart ExampleStart(PressureUnit unit = PressureUnit::Kpa) {
    MethodWindowStart start;
    start.setup.gas = CarrierGasTable::Entry(0);
    start.setup.lengthM = 30;
    start.setup.innerDiameterMm = 0.25;
    start.setup.filmUm = 0.25;
    start.setup.outletAbsDyn = kStandardAtmosphereDyn;
    start.setup.inletTempC = 250;
    start.inletGaugeDyn = 100 * PressureUnitFactor(PressureUnit::Kpa);
    start.unit = unit;
    start.ovenTempC = 50;
    return start;
}

// The window's model on in-memory controls, set up and started as the window opens it; the
// user's actions run the handler the window would run.
class OpenMethodWindow : public ::testing::Test {
protected:
    void Open(const MethodWindowStart& start = ExampleStart(),
              MethodWindowModel::CalculatorReader calculator = {},
              MethodFileMemory* methodFiles = nullptr) {
        model = std::make_unique<MethodWindowModel>(controls, start, std::move(calculator),
                                                    methodFiles);
        model->SetUpControls();
        model->StartUp();
    }

    void Type(int boxId, double value) {
        controls.EnterNumber(boxId, value);
        model->OnNumberChanged(boxId);
    }
    void Choose(int comboId, int index) {
        controls.Choose(comboId, index);
        model->OnChoiceChanged(comboId);
    }
    void EditRamp(int row, int column, const std::string& text) {
        controls.EditCell(method_ids::kRampTable, row, column, text);
        model->OnRampEdited();
    }
    void Click(int buttonId) { model->OnButtonClicked(buttonId); }

    std::vector<std::vector<std::string>> Rows() const { return controls.FigureRows(); }
    std::string Status() const { return controls.ControlText(method_ids::kStatusText); }

    InMemoryMethodControls controls;
    std::unique_ptr<MethodWindowModel> model;
};

}  // namespace ostrel::testing
