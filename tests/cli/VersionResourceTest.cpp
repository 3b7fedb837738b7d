// ostrel-cli.exe carries a version resource as ostrel.exe does: the project's version, English.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "win32/VersionResource.h"
#include "win32/WideText.h"

namespace ostrel::win32 {
namespace {

TEST(VersionResourceTest, TheToolCarriesTheProjectsVersionInEnglish) {
    const std::optional<FileVersion> version = ReadFileVersion(ToWide(OSTREL_CLI_EXECUTABLE));
    ASSERT_TRUE(version.has_value()) << OSTREL_CLI_EXECUTABLE;
    const auto& numbers = version->productVersion;
    EXPECT_EQ(std::to_string(numbers[0]) + "." + std::to_string(numbers[1]) + "." +
                  std::to_string(numbers[2]) + "." + std::to_string(numbers[3]),
              OSTREL_PROJECT_VERSION);
    EXPECT_EQ(version->language, 1033);
}

}  // namespace
}  // namespace ostrel::win32
