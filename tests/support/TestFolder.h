#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <system_error>

namespace ostrel::testing {

// A folder of the running test's own under the test temporary folder, made empty when the
// fixture is made and removed with what it holds when the fixture goes. Named after the test,
// after prefix where fixtures of one binary share test names, because tests run side by side as
// processes.
class TestFolder : public std::filesystem::path {
public:
    explicit TestFolder(const std::string& prefix = {})
        : std::filesystem::path(
              std::filesystem::path(::testing::TempDir()) /
              (prefix + ::testing::UnitTest::GetInstance()->current_test_info()->name())) {
        std::filesystem::remove_all(*this);
        std::filesystem::create_directories(*this);
    }
    ~TestFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(*this, ignored);
    }
    TestFolder(const TestFolder&) = delete;
    TestFolder& operator=(const TestFolder&) = delete;
};

}  // namespace ostrel::testing
