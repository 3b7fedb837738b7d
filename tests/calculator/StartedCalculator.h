#pragma once

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "calculator/CalculatorController.h"
#include "calculator/ColumnState.h"
#include "ids/ResourceIds.h"
#include "tests/support/InMemoryControls.h"
#include "tests/support/SimulatedUser.h"

namespace ostrel {

// The calculator as the window shows it after start-up, with a simulated user.
class StartedCalculator : public ::testing::Test {
protected:
    StartedCalculator() {
        controller.SetStartSliderRanges();
        controller.StartUp();
    }

    // The 30 m column: 0.25 mm, 0.25 um, 100 degrees C, inlet 100 kPa, helium, outlet at one
    // atmosphere (its text 101.3 is read back), split ratio 50.
    void EnterColumnOf30m() {
        user.Replace(ids::kColumnLengthEdit, "30");
        user.Replace(ids::kInnerDiameterEdit, "0.25");
        user.Replace(ids::kFilmThicknessEdit, "0.25");
        user.Replace(ids::kColumnTemperatureEdit, "100");
        user.Replace(ids::kInletPressureEdit, "100");
        user.Replace(ids::kSplitRatioEdit, "50");
    }

    std::string Text(int editId) const { return controls.EditText(editId); }
    int Position(int sliderId) const { return controls.GetSliderPosition(sliderId); }
    EditSelection Selection(int editId) const { return controls.GetEditSelection(editId); }

    ColumnState state;
    InMemoryControls controls;
    CalculatorController controller{state, controls};
    SimulatedUser user{controls, controller};
};

// printf's fixed format in the C locale, for expected texts; a value that rounds to zero shows
// without a sign, as every text of the program does.
inline std::string Fixed(double value, int decimals) {
    char buffer[512];
    std::snprintf(buffer, sizeof buffer, "%.*f", decimals, value);
    std::string text = buffer;
    if (text.front() == '-' && text.find_first_not_of("-0.") == std::string::npos) text.erase(0, 1);
    return text;
}

}  // namespace ostrel
