// Language modules on Windows: found beside the executable, read, loaded as data and refused;
// the registry profile. The build copies the English module beside this test as
// ostrel_win32_testsENU.dll, the name the module scheme gives it.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iterator>

#include "language/LanguageManager.h"
#include "win32/WideText.h"
#include "win32/Win32Controls.h"
#include "win32/WindowsLanguagePlatform.h"

namespace ostrel::win32 {
namespace {

// The built-in resources give "Гелий" for this string and the English module "Helium", so one
// lookup tells which of the two is current.
constexpr int kHeliumString = 111;
// The test checks that the real module is longer than this before cutting it, since otherwise the
// "truncated" case would be the whole module and load.
constexpr std::size_t kTruncatedBytes = 1000;

// A string lookup needs the resource handle but no window, hence the null first argument.
std::string StringOf(HINSTANCE resources, int id) {
    return Win32Controls(nullptr, resources).LoadString(id);
}

// The stream is a temporary that ends with its statement, so the bytes are written and the file
// closed before the path goes back to the caller.
std::filesystem::path TempFile(const char* name, const std::string& bytes) {
    const std::filesystem::path file = std::filesystem::temp_directory_path() / name;
    std::ofstream(file, std::ios::binary) << bytes;
    return file;
}

std::string ReadBytes(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Each test gets a new fixture, but a copied module and the registry profile outlive it; TearDown
// removes both so that the next test again finds one module and no saved language.
class LanguageModuleTest : public ::testing::Test {
protected:
    void TearDown() override {
        std::error_code ignored;
        std::filesystem::remove(german, ignored);
        const std::wstring key = std::wstring(L"Software\\") +
                                 WindowsLanguagePlatform::kProfileKey + L"\\" +
                                 platform.ApplicationName();
        // The result is ignored because tests that write no profile leave no key to delete.
        RegDeleteKeyW(HKEY_CURRENT_USER, key.c_str());
    }

    // Declared before the two paths because their initialisers call it, and members are
    // initialised in the order of declaration.
    WindowsLanguagePlatform platform;
    std::filesystem::path english = platform.ModuleFileName("ENU");
    std::filesystem::path german = platform.ModuleFileName("DEU");
};

TEST_F(LanguageModuleTest, FindsTheEnglishModuleAndReadsBothLanguages) {
    EXPECT_EQ(platform.BuiltInLanguage(), 1049);
    EXPECT_EQ(platform.LocaleAbbreviation(1033), "ENU");
    EXPECT_EQ(english.filename(), "ostrel_win32_testsENU.dll");
    const auto files = platform.FindModuleFiles();
    ASSERT_EQ(files.size(), 1u);
    // Compares the files the two paths lead to, so a different spelling of the same path still
    // passes.
    EXPECT_TRUE(std::filesystem::equivalent(files[0], english));
    EXPECT_EQ(platform.ReadModuleLanguage(english), 1033);
}

TEST_F(LanguageModuleTest, LoadsTheModuleAsDataAndDropsIt) {
    EXPECT_EQ(StringOf(platform.CurrentResources(), kHeliumString), "Гелий");
    ASSERT_TRUE(platform.LoadModule(english).loaded);
    EXPECT_EQ(StringOf(platform.CurrentResources(), kHeliumString), "Helium");
    platform.UseBuiltInResources();
    EXPECT_EQ(StringOf(platform.CurrentResources(), kHeliumString), "Гелий");
}

TEST_F(LanguageModuleTest, RefusesWhatIsNoUsableModuleAndKeepsTheResources) {
    const std::string module = ReadBytes(english);
    ASSERT_GT(module.size(), kTruncatedBytes);
    const struct {
        const char* name;
        std::filesystem::path file;
    } cases[] = {
        {"missing", std::filesystem::temp_directory_path() / "ostrel-missingENU.dll"},
        {"truncated", TempFile("ostrel-truncatedENU.dll", module.substr(0, kTruncatedBytes))},
        {"not a DLL", TempFile("ostrel-textENU.dll", "{\"strings\": {\"111\": \"x\"}}")},
        {"empty", TempFile("ostrel-emptyENU.dll", std::string())},
    };
    // A refusal must give a reason, leave the Russian string current and report language 0.
    for (const auto& refused : cases) {
        const LanguagePlatform::ModuleLoad load = platform.LoadModule(refused.file);
        EXPECT_FALSE(load.loaded) << refused.name;
        EXPECT_FALSE(load.refusal.empty()) << refused.name;
        EXPECT_EQ(StringOf(platform.CurrentResources(), kHeliumString), "Гелий") << refused.name;
        EXPECT_EQ(platform.ReadModuleLanguage(refused.file), 0) << refused.name;
    }
}

// Nothing trusts a module's name: English resources under the German name count as English,
// and German is never offered.
TEST_F(LanguageModuleTest, ModuleNamedForAnotherLanguageCountsAsTheLanguageItsResourcesName) {
    ASSERT_TRUE(std::filesystem::copy_file(english, german));
    EXPECT_EQ(platform.ReadModuleLanguage(german), 1033);
    const std::vector<std::uint16_t> languages = LanguageManager(platform).Languages();
    ASSERT_EQ(languages.size(), 3u);
    EXPECT_EQ(languages[0], 1049);
    // The module and its copy are both listed as 1033, so with the built-in 1049 the list has
    // three entries; duplicates are not merged.
    EXPECT_EQ(std::count(languages.begin(), languages.end(), 1033), 2);
    EXPECT_EQ(std::count(languages.begin(), languages.end(), 1031), 0);
}

TEST_F(LanguageModuleTest, ProfileRoundTripsAndStartsInTheChosenLanguage) {
    // Nothing is stored yet, so the caller's 7 comes back; after the write the default is 0, which
    // shows that 1033 was really read.
    EXPECT_EQ(platform.ReadProfileInt("LanguageId", 7), 7);
    EXPECT_EQ(platform.ReadProfileString("InstallerLanguage"), "");
    ASSERT_TRUE(platform.WriteProfileInt("LanguageId", 1033));
    EXPECT_EQ(platform.ReadProfileInt("LanguageId", 0), 1033);

    LanguageManager languages(platform);
    EXPECT_EQ(languages.Languages(), (std::vector<std::uint16_t>{1049, 1033}));
    // The choice comes from the LanguageId written above, so that write has to come first.
    languages.SelectStartLanguage();
    EXPECT_EQ(languages.CurrentLanguage(), 1033);
    EXPECT_EQ(StringOf(platform.CurrentResources(), kHeliumString), "Helium");
    // Release brings back the built-in resources, as the Russian string shows.
    languages.Release();
    EXPECT_EQ(StringOf(platform.CurrentResources(), kHeliumString), "Гелий");
}

}  // namespace
}  // namespace ostrel::win32
