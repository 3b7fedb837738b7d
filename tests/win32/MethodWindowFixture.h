#pragma once

// Win32Api.h before the model's headers: it takes back the names windows.h renames.
#include "win32/Win32Api.h"

#include <gtest/gtest.h>

#include "OpenMethodWindow.h"
#include "RealMethodWindow.h"
#include "ids/MethodWindowIds.h"

namespace ostrel::win32 {

// A key pressed in target, as the message loop hands it on.
inline MSG KeyDown(HWND target, WPARAM key) {
    MSG message{};
    message.hwnd = target;
    message.message = WM_KEYDOWN;
    message.wParam = key;
    return message;
}

// The calculator's column when the user takes it.
inline MethodWindowStart CalculatorNow() {
    MethodWindowStart now = testing::ExampleStart();
    now.setup.lengthM = 15;
    now.setup.innerDiameterMm = 0.32;
    return now;
}

// The oven program window in English on real controls, its calculator's column at hand.
class MethodWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(english);
        ASSERT_TRUE(real.CreateShown());
    }

    int RampCount() { return real.Window().Controls().TableRowCount(method_ids::kRampTable); }

    int FocusedId() { return GetDlgCtrlID(GetFocus()); }

    LoadedModule english = LoadEnglishModule();
    RealMethodWindow real{english.Get(), testing::ExampleStart(), CalculatorNow};
};

}  // namespace ostrel::win32
