/*
 * Checks the platform-facing helpers that language selection rests on. A module's file name is
 * built from the executable's path and a locale abbreviation, matching files are found in the
 * executable's folder, and a language id is read from a module's document. The Profile tests cover
 * the stored values that steer the choice. Plain functions are run over tables of input and
 * expected result, while module and profile tests work in the folder that LanguageFolder supplies.
 * A Profile needs SetRegistryKey before its reads and writes take effect.
 */
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <limits>

#include "LanguageFolder.h"
#include "app/COstrelApp.h"
#include "app/ExecutablePath.h"
#include "app/LanguageModules.h"
#include "app/LocaleAbbreviation.h"
#include "language/SignedDecimal.h"
#include "tests/support/QtPrinters.h"

namespace ostrel {
namespace {

// The cut is made in the file name alone, so the dot in the folder "v1.2" does not count. With
// several dots just the last part goes: "ostrel.tar.gz" loses ".gz" and becomes
// "ostrel.tarENU.dll".
TEST(ModuleFileName, ReplacesTheExtensionFromTheLastDotOfTheFileName) {
    const std::pair<const char*, const char*> cases[] = {
        {"/opt/ostrel/ostrel", "/opt/ostrel/ostrelENU.dll"},
        {"C:/Program Files/Ostrel/Ostrel.exe", "C:/Program Files/Ostrel/OstrelENU.dll"},
        {"/opt/v1.2/ostrel", "/opt/v1.2/ostrelENU.dll"},
        {"/opt/ostrel.tar.gz", "/opt/ostrel.tarENU.dll"},
        {"/opt/ostrel.", "/opt/ostrelENU.dll"},
        {"ostrel", "ostrelENU.dll"},
    };
    for (const auto& [executable, module] : cases) {
        EXPECT_EQ(ModuleFileName(executable, "ENU"), module) << executable;
    }
}

// The whole id decides, not its primary language: 1033 (0x409) and 2057 (0x809) are both English
// but give ENU and ENG. An id without an entry gives empty text, as the last four cases show.
TEST(LocaleAbbreviation, KnowsWindowsAbbreviations) {
    const std::pair<std::uint16_t, const char*> cases[] = {
        {1033, "ENU"}, {1049, "RUS"}, {1031, "DEU"}, {1036, "FRA"}, {1040, "ITA"}, {1034, "ESP"},
        {3082, "ESN"}, {1041, "JPN"}, {2052, "CHS"}, {1028, "CHT"}, {1042, "KOR"}, {1046, "PTB"},
        {2070, "PTG"}, {1043, "NLD"}, {1045, "PLK"}, {1029, "CSY"}, {1053, "SVE"}, {1030, "DAN"},
        {1044, "NOR"}, {1035, "FIN"}, {1032, "ELL"}, {1055, "TRK"}, {1058, "UKR"}, {1059, "BEL"},
        {1087, "KKZ"}, {2057, "ENG"}, {0, ""},       {1, ""},       {1047, ""},    {65535, ""},
    };
    for (const auto& [language, abbreviation] : cases) {
        EXPECT_EQ(LocaleAbbreviation(language), abbreviation) << language;
    }
}

// Leading white space, one sign and then digits are read, up to the first other character. Where
// atoi leaves overflow undefined, the result here is clamped: 2147483648 gives 2147483647.
TEST(SignedDecimal, ReadsAsAtoiDoes) {
    const std::pair<const char*, std::int32_t> cases[] = {
        {"1033", 1033},
        {"1033abc", 1033},
        {"  \t\n+1049", 1049},
        {"-12", -12},
        {"abc", 0},
        {"", 0},
        {"+", 0},
        {"-", 0},
        {"+-5", 0},
        {" - 5", 0},
        {"0009", 9},
        {"2147483647", std::numeric_limits<std::int32_t>::max()},
        {"2147483648", std::numeric_limits<std::int32_t>::max()},
        {"-2147483648", std::numeric_limits<std::int32_t>::min()},
        {"-99999999999999999999999999999", std::numeric_limits<std::int32_t>::min()},
        {"99999999999999999999999999999", std::numeric_limits<std::int32_t>::max()},
    };
    for (const auto& [text, expected] : cases) {
        EXPECT_EQ(ParseSignedDecimal(text), expected) << text;
    }
    EXPECT_EQ(ParseSignedDecimal("١٢"), 0);  // only ASCII digits count
}

// The canonical path is expected, so a program started through a symbolic link still gets the real
// file's folder and name.
TEST(ExecutablePath, IsTheRunningExecutable) {
    const QString path = RunningExecutablePath();
    EXPECT_EQ(path, QFileInfo(QCoreApplication::applicationFilePath()).canonicalFilePath());
    EXPECT_EQ(ExecutableBaseName(path), "ostrel_app_tests");
    EXPECT_EQ(ExecutableBaseName("C:/Ostrel/Ostrel.exe"), "Ostrel");
}

class ModuleSearch : public LanguageFolder {};

// The three places may hold other characters than letters: "123" and "..." both match. Name order
// follows the character codes, so the dot comes before the digits and the digits before the
// capitals.
TEST_F(ModuleSearch, FindsExactlyThreeLettersBeforeDllInNameOrder) {
    for (const char* name : {"ostrelFRA.dll", "ostrelDEU.dll", "ostrelENU.dll", "ostrelEN.dll",
                             "ostrelENUS.dll", "ostrel.dll", "ostrelENU.dll.bak", "xostrelENU.dll",
                             "ostrelENU.so", "ostrel", "ostrel123.dll", "ostrel....dll"}) {
        WriteFile(name, "{}");
    }
    // A folder with a fitting name must be left out of the result.
    ASSERT_TRUE(QDir(folder.path()).mkdir("ostrelDIR.dll"));
    QStringList expected;
    for (const char* name :
         {"ostrel....dll", "ostrel123.dll", "ostrelDEU.dll", "ostrelENU.dll", "ostrelFRA.dll"}) {
        expected.append(FilePath(name));
    }
    EXPECT_EQ(FindModuleFiles(ExecutablePath()), expected);
    // The extension is dropped before the search, so "ostrel.exe" finds the same modules as
    // "ostrel".
    EXPECT_EQ(FindModuleFiles(FilePath("ostrel.exe")), expected);
    EXPECT_TRUE(FindModuleFiles(QString()).isEmpty());
}

// Zero stands for no language, both for a document that names none and for a file that does not
// exist.
TEST_F(ModuleSearch, ReadsTheLanguageWithoutLoading) {
    WriteModule("DEU", 1031);
    WriteModule("XYZ", "{}");
    EXPECT_EQ(ReadModuleLanguage(FilePath("ostrelDEU.dll")), 1031);
    EXPECT_EQ(ReadModuleLanguage(FilePath("ostrelXYZ.dll")), 0);
    EXPECT_EQ(ReadModuleLanguage(FilePath("ostrelNON.dll")), 0);
}

class ProfileTest : public LanguageFolder {};

TEST_F(ProfileTest, LivesInTheSettingsFolderNamedAfterTheExecutable) {
    // The key stays the registry's on Windows; elsewhere it names no folder.
    for (const QString& name : {QStringLiteral("ostrel"), QStringLiteral("ostrel-nightly")}) {
        SCOPED_TRACE(name.toStdString());
        Profile named(name);
        named.SetRegistryKey(COstrelApp::kProfileKey);
        EXPECT_TRUE(named.WriteInt("LanguageId", 1033));
        EXPECT_TRUE(QFileInfo::exists(FilePath("config/ostrel/" + name + ".conf")));
        EXPECT_EQ(named.ReadInt("LanguageId", 0), 1033);
        // Reading through QSettings directly proves where the value went: organization "ostrel",
        // application named after the executable.
        EXPECT_EQ(QSettings("ostrel", name).value("LanguageId").toInt(), 1033);
    }
    EXPECT_FALSE(QFileInfo::exists(FilePath("config/" + COstrelApp::kProfileKey)));
}

// A list or a byte array is not turned into text, although QVariant could convert the latter.
// Numbers written as text are accepted from -5 up to 4294967295 in these cases, but 4294967296,
// one past the unsigned 32-bit range, gives the default 7.
TEST_F(ProfileTest, ValuesOfTheWrongTypeReadAsTheDefault) {
    SetProfileValue("Number", QStringList{"1", "2"});
    EXPECT_EQ(profile.ReadInt("Number", 7), 7);
    EXPECT_EQ(profile.ReadString("Number", "x"), "x");
    SetProfileValue("Number", "4294967296");
    EXPECT_EQ(profile.ReadInt("Number", 7), 7);
    SetProfileValue("Number", "4294967295");
    EXPECT_EQ(profile.ReadInt("Number", 7), 4294967295);
    SetProfileValue("Number", "-5");
    EXPECT_EQ(profile.ReadInt("Number", 7), -5);
    SetProfileValue("Text", QByteArray("bytes"));
    EXPECT_EQ(profile.ReadString("Text", "x"), "x");
    SetProfileValue("Text", "1033");
    EXPECT_EQ(profile.ReadString("Text", "x"), "1033");
    EXPECT_EQ(profile.ReadString("Missing", "x"), "x");
}

// Without a key a read returns its default and a write reports failure, leaving the stored 1033
// untouched.
TEST_F(ProfileTest, WithoutTheKeyNothingIsReadOrWritten) {
    SetProfileValue("LanguageId", 1033);
    Profile keyless("ostrel");
    EXPECT_EQ(keyless.ReadInt("LanguageId", 0), 0);
    EXPECT_FALSE(keyless.WriteInt("LanguageId", 1049));
    EXPECT_EQ(ProfileValue("LanguageId").toInt(), 1033);
}

TEST_F(ProfileTest, UnwritableLocationReportsTheFailedWrite) {
    MakeProfileUnwritable();
    EXPECT_FALSE(profile.WriteInt("LanguageId", 1033));
    // The refused value must not linger in memory: a read after the failed write gives the
    // default.
    EXPECT_EQ(profile.ReadInt("LanguageId", 0), 0);
    EXPECT_EQ(profile.ReadString("InstallerLanguage", ""), "");
}

}  // namespace
}  // namespace ostrel
