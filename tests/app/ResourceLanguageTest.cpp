/*
 * Checks how the interface language is picked at start and changed by the language button.
 * StartLanguages stands for one program start: the list holds the built-in language first, then
 * the modules found in the folder. SelectStartLanguage tries LanguageId, then InstallerLanguage,
 * and falls back to the built-in language. When the button acts, it stores a choice in the profile
 * and shows a message, so the change is seen by starting another object. Tests therefore fill the
 * folder and the profile before the start that is to read them.
 */
#include <gtest/gtest.h>

#include <limits>

#include "LanguageFolder.h"
#include "resources/BuiltInDocument.h"

namespace ostrel {
namespace {

using Languages = std::vector<std::uint16_t>;

// String 118 of the built-in resources and of the English module. Comparing against both shows
// which resources supplied a message.
const QString kBuiltInRestart = QStringLiteral("Для смены языка перезагрузите программу");
const QString kEnglishRestart = QStringLiteral("Restart the program to change the language");

class ResourceLanguageTest : public LanguageFolder {};

TEST_F(ResourceLanguageTest, NoModulesAndNoProfileGiveTheBuiltInLanguage) {
    auto languages = StartLanguages();
    EXPECT_EQ(languages->BuiltInLanguage(), 1049);
    EXPECT_EQ(languages->Languages(), Languages{1049});
    // No language is current until SelectStartLanguage runs, although the list is already filled.
    EXPECT_EQ(languages->CurrentLanguage(), 0);

    languages->SelectStartLanguage();
    EXPECT_EQ(languages->CurrentLanguage(), 1049);
    EXPECT_FALSE(languages->HasLoadedModule());
    EXPECT_EQ(languages->CurrentResources().String(118), kBuiltInRestart);

    // Entry 1 lies beyond the list: no write, no message.
    languages->OnLanguageButton(nullptr);
    EXPECT_TRUE(messages.empty());
    EXPECT_FALSE(ProfileValue("LanguageId").isValid());
}

// Plays three program starts over one profile: Russian, then English after the first button press,
// then Russian again after the second.
TEST_F(ResourceLanguageTest, EnglishModuleIsChosenForTheNextStartAndBack) {
    WriteEnglishModule();
    auto russian = StartLanguages();
    EXPECT_EQ(russian->Languages(), (Languages{1049, 1033}));
    russian->SelectStartLanguage();
    ASSERT_EQ(russian->CurrentLanguage(), 1049);

    // A made-up address that serves as a recognizable value. It is compared with the recorded
    // parent and must not be dereferenced.
    QWidget* const owner = reinterpret_cast<QWidget*>(0x1);
    russian->OnLanguageButton(owner);
    EXPECT_EQ(ProfileValue("LanguageId").toInt(), 1033);
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].parent, owner);
    EXPECT_EQ(messages[0].title, "ostrel");
    EXPECT_EQ(messages[0].text, kBuiltInRestart);
    // The interface keeps its language until the next start.
    EXPECT_EQ(russian->CurrentLanguage(), 1049);
    EXPECT_FALSE(russian->HasLoadedModule());
    // Ends the first run before the next one starts, so the choice can pass between them through
    // the profile alone.
    russian.reset();

    auto english = StartLanguages();
    english->SelectStartLanguage();
    EXPECT_EQ(english->CurrentLanguage(), 1033);
    EXPECT_TRUE(english->HasLoadedModule());
    EXPECT_EQ(english->CurrentResources().String(101), "About Ostrel...");

    english->OnLanguageButton(nullptr);
    EXPECT_EQ(ProfileValue("LanguageId").toInt(), 1049);
    ASSERT_EQ(messages.size(), 2u);
    // The message speaks the language still in use, not the one just chosen, because its text
    // comes from the current resources.
    EXPECT_EQ(messages[1].text, kEnglishRestart);
    EXPECT_EQ(english->CurrentLanguage(), 1033);
    EXPECT_TRUE(english->HasLoadedModule());
    english.reset();

    auto again = StartLanguages();
    again->SelectStartLanguage();
    EXPECT_EQ(again->CurrentLanguage(), 1049);
    EXPECT_FALSE(again->HasLoadedModule());
}

// LanguageId names a language without a module, so InstallerLanguage decides.
TEST_F(ResourceLanguageTest, InstallerLanguageDecidesWhenLanguageIdHasNoModule) {
    WriteEnglishModule();
    SetProfileValue("LanguageId", 1031);
    // The text is read like atoi and the low 16 bits are kept: -64503 + 65536 = 1033, so that
    // entry selects English. "0x409" is 1033 in hexadecimal, but reading stops at the "x" and
    // leaves 0. Results without a module fall back to 1049.
    const std::pair<const char*, std::uint16_t> cases[] = {
        {"1033", 1033}, {"1033abc", 1033}, {" \t+1033", 1033}, {"abc", 1049},
        {"", 1049},     {"-64503", 1033},  {"- 1033", 1049},   {"99999999999999999999", 1049},
        {"1049", 1049}, {"0x409", 1049},   {"67", 1049},
    };
    for (const auto& [installer, expected] : cases) {
        SetProfileValue("InstallerLanguage", QString::fromLatin1(installer));
        auto languages = StartLanguages();
        languages->SelectStartLanguage();
        EXPECT_EQ(languages->CurrentLanguage(), expected) << installer;
        EXPECT_EQ(languages->HasLoadedModule(), expected == 1033) << installer;
    }
}

// InstallerLanguage would select English if it were consulted. A LanguageId naming the built-in
// language settles the choice first, without needing a module.
TEST_F(ResourceLanguageTest, BuiltInLanguageIdLeavesInstallerLanguageUnread) {
    WriteEnglishModule();
    SetProfileValue("LanguageId", 1049);
    SetProfileValue("InstallerLanguage", "1033");
    auto languages = StartLanguages();
    languages->SelectStartLanguage();
    EXPECT_EQ(languages->CurrentLanguage(), 1049);
    EXPECT_FALSE(languages->HasLoadedModule());
}

// 1033 + 65536 = 66569, which is 1033 again once the upper bits are dropped.
TEST_F(ResourceLanguageTest, OnlyTheLowSixteenBitsOfLanguageIdCount) {
    WriteEnglishModule();
    SetProfileValue("LanguageId", 1033 + 65536);
    auto languages = StartLanguages();
    languages->SelectStartLanguage();
    EXPECT_EQ(languages->CurrentLanguage(), 1033);
    EXPECT_TRUE(languages->HasLoadedModule());
}

// The list does not remove duplicates. Entry 1 is then the built-in language once more, so the
// button stores 1049 and still asks for a restart.
TEST_F(ResourceLanguageTest, ModuleNamingTheBuiltInLanguageIsListedTwice) {
    WriteModule("XYZ", 1049);
    auto languages = StartLanguages();
    EXPECT_EQ(languages->Languages(), (Languages{1049, 1049}));
    languages->SelectStartLanguage();
    languages->OnLanguageButton(nullptr);
    EXPECT_EQ(ProfileValue("LanguageId").toInt(), 1049);
    EXPECT_EQ(messages.size(), 1u);
}

// The list here is 1049, 1031, 1033, so the current language is itself entry 1. The button acts
// from 1049 and from 1033 but not from here: nothing is stored and nothing is shown.
TEST_F(ResourceLanguageTest, ButtonDoesNothingInAThirdLanguage) {
    WriteEnglishModule();
    WriteModule("DEU", 1031);
    SetProfileValue("LanguageId", 1031);
    auto languages = StartLanguages();
    languages->SelectStartLanguage();
    ASSERT_EQ(languages->CurrentLanguage(), 1031);
    EXPECT_EQ(languages->CurrentResources().String(118), "restart 1031");

    languages->OnLanguageButton(nullptr);
    EXPECT_TRUE(messages.empty());
    EXPECT_EQ(ProfileValue("LanguageId").toInt(), 1031);
    EXPECT_EQ(languages->CurrentResources().String(118), "restart 1031");
}

// The list follows the directory in name order; the button reaches entries 0 and 1 only.
TEST_F(ResourceLanguageTest, SeveralModulesLeaveOnlyTheFirstTwoEntriesReachable) {
    WriteModule("FRA", 1036);
    WriteEnglishModule();
    WriteModule("DEU", 1031);
    auto languages = StartLanguages();
    // The modules were written in another order; DEU, ENU, FRA is the order of their file names,
    // after the built-in entry.
    EXPECT_EQ(languages->Languages(), (Languages{1049, 1031, 1033, 1036}));

    // From the built-in language the button takes entry 1, which is now German because DEU sorts
    // before ENU.
    languages->SelectStartLanguage();
    languages->OnLanguageButton(nullptr);
    EXPECT_EQ(ProfileValue("LanguageId").toInt(), 1031);

    // English is entry 2 here, and the button still leads from it to entry 0. Once German or the
    // built-in language is current, the button cannot bring English back.
    SetProfileValue("LanguageId", 1033);
    auto english = StartLanguages();
    english->SelectStartLanguage();
    english->OnLanguageButton(nullptr);
    EXPECT_EQ(ProfileValue("LanguageId").toInt(), 1049);
    EXPECT_EQ(messages.size(), 2u);
}

// A command is an offset from kFirstLanguageCommand into the list. With two entries, offsets 0 and
// 1 are valid, so -1 and 2 test the edges, and the extreme integers test that no arithmetic on the
// command wraps into the list.
TEST_F(ResourceLanguageTest, ChooseLanguageOutsideTheListDoesNothing) {
    WriteEnglishModule();
    auto languages = StartLanguages();
    languages->SelectStartLanguage();
    for (int command :
         {ResourceLanguage::kFirstLanguageCommand - 1, ResourceLanguage::kFirstLanguageCommand + 2,
          0, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()}) {
        languages->ChooseLanguage(command, nullptr);
    }
    EXPECT_TRUE(messages.empty());
    EXPECT_FALSE(ProfileValue("LanguageId").isValid());
    // The last valid offset does store its language, which shows that the silence above came from
    // the range check.
    languages->ChooseLanguage(ResourceLanguage::kFirstLanguageCommand + 1, nullptr);
    EXPECT_EQ(ProfileValue("LanguageId").toInt(), 1033);
}

TEST_F(ResourceLanguageTest, LanguageWithoutModuleOrAbbreviationFallsBackToBuiltIn) {
    WriteEnglishModule();
    // 1031 has an abbreviation but no module; 1 has no abbreviation; 0 is no language.
    for (std::uint16_t missing : {1031, 1, 0}) {
        SetProfileValue("LanguageId", missing);
        // Both values name the same missing language, so neither can hide the failure of the
        // other.
        SetProfileValue("InstallerLanguage", QString::number(missing));
        auto other = StartLanguages();
        other->SelectStartLanguage();
        EXPECT_EQ(other->CurrentLanguage(), 1049) << missing;
        EXPECT_FALSE(other->HasLoadedModule()) << missing;
    }
}

// Release also empties the list, yet CurrentResources stays usable because the built-in document
// remains.
TEST_F(ResourceLanguageTest, ReleaseMakesTheBuiltInResourcesCurrent) {
    WriteEnglishModule();
    SetProfileValue("LanguageId", 1033);
    auto languages = StartLanguages();
    languages->SelectStartLanguage();
    ASSERT_TRUE(languages->HasLoadedModule());
    languages->Release();
    EXPECT_FALSE(languages->HasLoadedModule());
    EXPECT_TRUE(languages->Languages().empty());
    EXPECT_EQ(languages->CurrentResources().String(118), kBuiltInRestart);
}

TEST_F(ResourceLanguageTest, ProfileValueOfTheWrongTypeFallsBackToTheDefault) {
    WriteEnglishModule();
    SetProfileValue("LanguageId", QStringList{"1033", "1033"});
    SetProfileValue("InstallerLanguage", QStringList{"1033", "1049"});
    auto lists = StartLanguages();
    lists->SelectStartLanguage();
    EXPECT_EQ(lists->CurrentLanguage(), 1049);

    // LanguageId must be a whole number, so the leading 1033 does not count, unlike in
    // InstallerLanguage. That value fails for another reason: it is a byte array, not text.
    // English would appear if either were accepted.
    SetProfileValue("LanguageId", "1033 and more");
    SetProfileValue("InstallerLanguage", QByteArray("1033"));
    auto texts = StartLanguages();
    texts->SelectStartLanguage();
    EXPECT_EQ(texts->CurrentLanguage(), 1049);
}

// The stored 1033 can no longer be read once the location is unwritable, so the start falls back
// to the built-in language.
TEST_F(ResourceLanguageTest, UnwritableProfileGivesDefaultsAndTheMessageStillShows) {
    WriteEnglishModule();
    SetProfileValue("LanguageId", 1033);
    MakeProfileUnwritable();
    auto languages = StartLanguages();
    languages->SelectStartLanguage();
    EXPECT_EQ(languages->CurrentLanguage(), 1049);

    // A failed write does not hold back the restart message.
    languages->OnLanguageButton(nullptr);
    EXPECT_EQ(messages.size(), 1u);
    EXPECT_FALSE(profile.WriteInt("LanguageId", 1033));
    EXPECT_FALSE(ProfileValue("LanguageId").isValid());
}

}  // namespace
}  // namespace ostrel
