/*
 * Drives LanguageManager against a platform held in memory, so a test sets module files, display
 * languages and profile entries as plain containers and reads back what the manager did to them.
 * The usual path is to fill the platform, build a manager, call SelectStartLanguage, perhaps press
 * the button, then compare CurrentLanguage with the platform's current module, loads, messages and
 * problems. The platform keeps its state when a second manager is built on it, which acts as a
 * restart with the same profile. A loop that wants a fresh start for each case therefore has to
 * clear that state itself.
 */
#include <gtest/gtest.h>

#include <limits>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "language/LanguageManager.h"
#include "language/LanguagePlatform.h"

namespace ostrel {
namespace {

using Languages = std::vector<std::uint16_t>;

// Module files, profile and messages in memory. Module "ostrelXYZ.dll" has the language and
// refusal its entry gives; abbreviations are known for 1031, 1033, 1036 and 1049.
class InMemoryLanguagePlatform : public LanguagePlatform {
public:
    // Tests fill this by position, as in {1033, ""}, so the order of the two fields matters.
    struct Module {
        std::uint16_t language = 0;
        std::string refusal;  // empty: loads
    };

    std::uint16_t BuiltInLanguage() const override { return builtIn; }
    // The map hands out its keys in name order, so DEU comes before ENU whatever order a test adds
    // them in. The expected language lists rely on that.
    std::vector<std::filesystem::path> FindModuleFiles() const override {
        std::vector<std::filesystem::path> files;
        for (const auto& [name, module] : modules) files.push_back(name);
        return files;
    }
    // A file that is not in the map reads as 0, the same value as a module that names no language.
    std::uint16_t ReadModuleLanguage(const std::filesystem::path& file) const override {
        const auto found = modules.find(file.string());
        return found == modules.end() ? 0 : found->second.language;
    }
    std::string LocaleAbbreviation(std::uint16_t language) const override {
        const std::map<std::uint16_t, std::string> known = {
            {1031, "DEU"}, {1033, "ENU"}, {1036, "FRA"}, {1049, "RUS"}};
        const auto found = known.find(language);
        return found == known.end() ? std::string() : found->second;
    }
    std::vector<std::uint16_t> PreferredDisplayLanguages() const override {
        return displayLanguages;
    }
    // The result has to equal a key of modules for LoadModule to find it: "DEU" gives
    // "ostrelDEU.dll".
    std::filesystem::path ModuleFileName(std::string_view abbreviation) const override {
        return "ostrel" + std::string(abbreviation) + ".dll";
    }
    // Only a successful load changes current and loads. A missing or refused module leaves the
    // resources that were current before in place.
    ModuleLoad LoadModule(const std::filesystem::path& file) override {
        const auto found = modules.find(file.string());
        if (found == modules.end()) return {.loaded = false, .refusal = "missing"};
        if (!found->second.refusal.empty()) {
            return {.loaded = false, .refusal = found->second.refusal};
        }
        current = file.string();
        loads.push_back(file.string());
        return {.loaded = true, .refusal = {}};
    }
    // Clears current but not loads, so a test can still see that a module was loaded and then
    // dropped again.
    void UseBuiltInResources() override { current.reset(); }
    // Uses find rather than operator[], so reading an absent entry does not create it;
    // ChooseLanguageOutsideTheListDoesNothing checks that profileInts is still empty after a
    // start. Values are 64 bits wide, so a test can store a number larger than a language
    // identifier.
    std::int64_t ReadProfileInt(std::string_view entry, std::int64_t fallback) const override {
        const auto found = profileInts.find(std::string(entry));
        return found == profileInts.end() ? fallback : found->second;
    }
    std::string ReadProfileString(std::string_view entry) const override {
        const auto found = profileTexts.find(std::string(entry));
        return found == profileTexts.end() ? std::string() : found->second;
    }
    bool WriteProfileInt(std::string_view entry, int value) override {
        if (!profileWritable) return false;
        profileInts[std::string(entry)] = value;
        return true;
    }
    // Stores the resources current at this moment along with the identifier, so a test can tell
    // which language the user would have read the message in.
    void ShowMessage(int stringId) override {
        messages.push_back({stringId, current.value_or("built-in")});
    }
    void ReportProblem(const std::string& text) override { problems.push_back(text); }

    struct Message {
        int stringId;
        std::string resources;  // the resources current when it was shown
        // EXPECT_EQ needs this to compare whole vectors of messages.
        bool operator==(const Message&) const = default;
    };

    // Tests that leave this alone expect 1049 whenever no other source supplies a usable language.
    std::uint16_t builtIn = 1049;
    std::vector<std::uint16_t> displayLanguages;
    std::map<std::string, Module> modules;  // by file name, in name order
    std::map<std::string, std::int64_t> profileInts;
    std::map<std::string, std::string> profileTexts;
    bool profileWritable = true;
    std::optional<std::string> current;  // the current module; none: built-in
    std::vector<std::string> loads;
    std::vector<Message> messages;
    std::vector<std::string> problems;
};

class LanguageManagerTest : public ::testing::Test {
protected:
    // The key is the name ModuleFileName builds from "ENU", the abbreviation known for 1033.
    void AddEnglish() { platform.modules["ostrelENU.dll"] = {1033, ""}; }

    InMemoryLanguagePlatform platform;
};

// The list is not freed of duplicates: 1049 appears once for the built-in resources and again for
// ostrelZZZ.dll. Only the module whose language is 0 is left out.
TEST_F(LanguageManagerTest, ListsTheBuiltInLanguageThenEachModuleThatNamesOne) {
    platform.modules["ostrelDEU.dll"] = {1031, ""};
    platform.modules["ostrelENU.dll"] = {1033, ""};
    platform.modules["ostrelXYZ.dll"] = {0, ""};     // names no language
    platform.modules["ostrelZZZ.dll"] = {1049, ""};  // the built-in one again
    const LanguageManager manager(platform);
    EXPECT_EQ(manager.Languages(), (Languages{1049, 1031, 1033, 1049}));

    // A built-in language of 0 counts as none, just as it does for a module, so the list now
    // begins with the first module.
    platform.builtIn = 0;
    EXPECT_EQ(LanguageManager(platform).Languages(), (Languages{1031, 1033, 1049}));
}

TEST_F(LanguageManagerTest, StartLanguageComesFromLanguageIdThenInstallerThenBuiltIn) {
    AddEnglish();
    platform.modules["ostrelDEU.dll"] = {1031, ""};
    struct Case {
        std::optional<std::int64_t> languageId;
        std::string installerLanguage;
        std::uint16_t expected;
        std::optional<std::string> module;
    };
    // 1033 + 65536 is 66569, whose low 16 bits are 1033 again, so English is still chosen. The
    // installer's text is read as a leading number: "1031xyz" gives 1031, " +1033" gives 1033, and
    // "abc" gives nothing usable, which leaves the built-in language.
    const Case cases[] = {
        {std::nullopt, "", 1049, std::nullopt},
        {1033, "1031", 1033, "ostrelENU.dll"},
        {1033 + 65536, "", 1033, "ostrelENU.dll"},
        {1036, "1031xyz", 1031, "ostrelDEU.dll"},  // no French module
        {1036, "abc", 1049, std::nullopt},
        {1049, "1033", 1049, std::nullopt},    // the built-in language: no installer read
        {7, " +1033", 1033, "ostrelENU.dll"},  // no abbreviation for 7
    };
    for (const Case& c : cases) {
        // An absent LanguageId is a case of its own, so the entry is removed here instead of being
        // set to some neutral number.
        platform.profileInts.clear();
        if (c.languageId) platform.profileInts["LanguageId"] = *c.languageId;
        platform.profileTexts["InstallerLanguage"] = c.installerLanguage;
        // Without this, a module loaded by the previous case would still be current when a case
        // expects the built-in resources.
        platform.current.reset();
        LanguageManager manager(platform);
        manager.SelectStartLanguage();
        EXPECT_EQ(manager.CurrentLanguage(), c.expected) << c.installerLanguage;
        // The language reported and the resources loaded are checked separately, since one could
        // be right while the other is not.
        EXPECT_EQ(platform.current, c.module) << c.installerLanguage;
    }
}

// The display language counts only where no choice was recorded, and only one that the built-in
// resources or a module bring; it is then the language in force.
TEST_F(LanguageManagerTest, FirstStartFollowsTheDisplayLanguage) {
    AddEnglish();
    struct Case {
        std::vector<std::uint16_t> display;
        std::optional<std::int64_t> languageId;
        std::string installerLanguage;
        std::uint16_t expected;
    };
    const Case cases[] = {
        {{1033}, std::nullopt, "", 1033},
        {{1031, 1033}, std::nullopt, "", 1033},  // no German module: the next one
        {{1049, 1033}, std::nullopt, "", 1049},
        {{1031}, std::nullopt, "", 1049},
        {{1033}, 1049, "", 1049},              // the recorded choice first
        {{1049}, std::nullopt, "1033", 1033},  // then the installer's
        {{}, std::nullopt, "", 1049},
    };
    for (const Case& c : cases) {
        platform.displayLanguages = c.display;
        platform.profileInts.clear();
        if (c.languageId) platform.profileInts["LanguageId"] = *c.languageId;
        platform.profileTexts["InstallerLanguage"] = c.installerLanguage;
        platform.current.reset();
        LanguageManager manager(platform);
        manager.SelectStartLanguage();
        EXPECT_EQ(manager.CurrentLanguage(), c.expected);
        // English is the only module here, so a module must be current exactly when 1033 is
        // expected; 1049 comes from the built-in resources.
        EXPECT_EQ(platform.current.has_value(), c.expected == 1033);
    }
    // A display language without a module, such as 1031 here, is passed over without a report. The
    // streamed front() is evaluated only when the check fails, that is, when there is a first
    // problem to show.
    EXPECT_TRUE(platform.problems.empty()) << platform.problems.front();
}

// LanguageId asks for 1033, whose module exists but refuses to load, so the installer's 1031 is
// used. The refusal text passes from LoadModule into the reported problem, after the file name.
TEST_F(LanguageManagerTest, RefusedModuleIsReportedAndTheNextSourceTried) {
    platform.modules["ostrelENU.dll"] = {1033, "it has no main window (dialog 102)"};
    platform.modules["ostrelDEU.dll"] = {1031, ""};
    platform.profileInts["LanguageId"] = 1033;
    platform.profileTexts["InstallerLanguage"] = "1031";
    LanguageManager manager(platform);
    manager.SelectStartLanguage();
    EXPECT_EQ(manager.CurrentLanguage(), 1031);
    EXPECT_EQ(platform.current, "ostrelDEU.dll");
    ASSERT_EQ(platform.problems.size(), 1u);
    EXPECT_EQ(platform.problems[0],
              "language module ostrelENU.dll refused: it has no main window (dialog 102)");
}

TEST_F(LanguageManagerTest, ButtonRecordsTheOtherLanguageAndKeepsTheInterface) {
    AddEnglish();
    LanguageManager russian(platform);
    russian.SelectStartLanguage();
    russian.OnLanguageButton();
    // Indexing would create a missing entry with the value 0, so an absent choice fails this
    // comparison too.
    EXPECT_EQ(platform.profileInts["LanguageId"], 1033);
    // The chosen module was loaded once and the built-in resources are current again.
    EXPECT_EQ(platform.loads, std::vector<std::string>{"ostrelENU.dll"});
    EXPECT_EQ(russian.CurrentLanguage(), 1049);
    EXPECT_EQ(platform.messages,
              (std::vector<InMemoryLanguagePlatform::Message>{{118, "built-in"}}));

    // Starts from the LanguageId of 1033 that the first manager just wrote, so this one comes up
    // in English and its button leads back to 1049.
    LanguageManager english(platform);
    english.SelectStartLanguage();
    english.OnLanguageButton();
    EXPECT_EQ(platform.profileInts["LanguageId"], 1049);
    EXPECT_EQ(english.CurrentLanguage(), 1033);
    EXPECT_EQ(platform.messages.back().resources, "ostrelENU.dll");
}

// A choice that never reached the profile would be lost at the next start.
TEST_F(LanguageManagerTest, ChoiceThatCannotBeSavedSaysSo) {
    AddEnglish();
    platform.profileWritable = false;
    LanguageManager manager(platform);
    manager.SelectStartLanguage();
    manager.OnLanguageButton();
    EXPECT_EQ(platform.messages,
              (std::vector<InMemoryLanguagePlatform::Message>{{127, "built-in"}}));
    // The empty list shows that the module is not loaded when the write fails, and the message is
    // 127 instead of 118.
    EXPECT_TRUE(platform.loads.empty());
    EXPECT_EQ(manager.CurrentLanguage(), 1049);
}

TEST_F(LanguageManagerTest, ButtonDoesNothingWithoutASecondEntryOrInAThirdLanguage) {
    LanguageManager alone(platform);
    alone.SelectStartLanguage();
    alone.OnLanguageButton();
    // There are two entries from here on, so a short list is no longer the reason the button does
    // nothing; the current language, 1031, is.
    platform.modules["ostrelDEU.dll"] = {1031, ""};
    platform.profileInts["LanguageId"] = 1031;
    LanguageManager german(platform);
    german.SelectStartLanguage();
    german.OnLanguageButton();
    EXPECT_TRUE(platform.messages.empty());
    EXPECT_EQ(platform.profileInts["LanguageId"], 1031);
}

TEST_F(LanguageManagerTest, ChooseLanguageOutsideTheListDoesNothing) {
    AddEnglish();
    LanguageManager manager(platform);
    manager.SelectStartLanguage();
    // The list holds 1049 and 1033, so the valid commands are the first one and the one after it.
    // The first two values lie just outside that range on either side, and the extremes of int
    // probe the step from command to list position.
    for (const int command :
         {LanguageManager::kFirstLanguageCommand - 1, LanguageManager::kFirstLanguageCommand + 2, 0,
          std::numeric_limits<int>::min(), std::numeric_limits<int>::max()}) {
        manager.ChooseLanguage(command);
    }
    EXPECT_TRUE(platform.messages.empty());
    EXPECT_TRUE(platform.profileInts.empty());
}

TEST_F(LanguageManagerTest, ReleaseMakesTheBuiltInResourcesCurrentAndEmptiesTheList) {
    AddEnglish();
    platform.profileInts["LanguageId"] = 1033;
    LanguageManager manager(platform);
    manager.SelectStartLanguage();
    // Makes sure a module really is current first; otherwise the check after Release could pass
    // without Release doing anything.
    ASSERT_EQ(platform.current, "ostrelENU.dll");
    manager.Release();
    EXPECT_EQ(platform.current, std::nullopt);
    EXPECT_TRUE(manager.Languages().empty());
}

}  // namespace
}  // namespace ostrel
