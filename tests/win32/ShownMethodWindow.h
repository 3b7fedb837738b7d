#pragma once

#include <gtest/gtest.h>

#include "OpenMethodWindow.h"
#include "RealMethodWindow.h"

namespace ostrel::win32 {

// The oven program window in English on real controls, made and shown before each test.
class ShownMethodWindow : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(english);
        ASSERT_TRUE(real.CreateShown());
    }

    LoadedModule english = LoadEnglishModule();
    RealMethodWindow real{english.Get(), testing::ExampleStart()};
};

}  // namespace ostrel::win32
