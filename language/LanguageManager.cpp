#include "LanguageManager.h"

#include <algorithm>

#include "SignedDecimal.h"
#include "ids/ResourceIds.h"

namespace ostrel {

namespace {

constexpr std::string_view kLanguageIdEntry = "LanguageId";
constexpr std::string_view kInstallerLanguageEntry = "InstallerLanguage";

std::uint16_t LowWord(std::int64_t value) {
    return static_cast<std::uint16_t>(value & 0xFFFF);
}

}  // namespace

LanguageManager::LanguageManager(LanguagePlatform& platform)
    : platform(platform), builtInLanguage(platform.BuiltInLanguage()) {
    CollectLanguages();
}

void LanguageManager::CollectLanguages() {
    languages.clear();
    if (builtInLanguage != 0) languages.push_back(builtInLanguage);
    // Neither duplicates nor the letters of a file name are checked: the list is what the
    // modules say they are.
    for (const std::filesystem::path& file : platform.FindModuleFiles()) {
        const std::uint16_t language = platform.ReadModuleLanguage(file);
        if (language != 0) languages.push_back(language);
    }
}

void LanguageManager::SelectStartLanguage() {
    currentLanguage = LowWord(platform.ReadProfileInt(kLanguageIdEntry, 0));
    if (LoadCurrentLanguage()) return;
    currentLanguage =
        LowWord(ParseSignedDecimal(platform.ReadProfileString(kInstallerLanguageEntry)));
    if (LoadCurrentLanguage()) return;
    if (SelectDisplayLanguage()) return;
    currentLanguage = builtInLanguage;
}

// With no choice recorded, the first of the user's display languages that the built-in
// resources or a module beside the executable bring, as the platform's start-up would pick it.
bool LanguageManager::SelectDisplayLanguage() {
    for (const std::uint16_t language : platform.PreferredDisplayLanguages()) {
        if (std::find(languages.begin(), languages.end(), language) == languages.end()) continue;
        currentLanguage = language;
        if (LoadCurrentLanguage()) return true;
    }
    return false;
}

bool LanguageManager::LoadCurrentLanguage() {
    if (currentLanguage == 0) return false;
    if (currentLanguage == builtInLanguage) {
        platform.UseBuiltInResources();
        return true;
    }
    return MakeLanguageCurrent(currentLanguage);
}

bool LanguageManager::MakeLanguageCurrent(std::uint16_t language) {
    const std::string abbreviation = platform.LocaleAbbreviation(language);
    if (abbreviation.empty()) return false;
    const std::filesystem::path file = platform.ModuleFileName(abbreviation);
    const LanguagePlatform::ModuleLoad load = platform.LoadModule(file);
    if (!load.loaded) {
        platform.ReportProblem("language module " + file.string() + " refused: " + load.refusal);
    }
    return load.loaded;
}

void LanguageManager::OnLanguageButton() {
    if (currentLanguage == kEnglish) {
        ChooseLanguage(kFirstLanguageCommand);
    } else if (currentLanguage == kRussian) {
        ChooseLanguage(kFirstLanguageCommand + 1);
    }
}

void LanguageManager::ChooseLanguage(int commandId) {
    const std::int64_t index = std::int64_t{commandId} - kFirstLanguageCommand;
    if (index < 0 || index >= static_cast<std::int64_t>(languages.size())) return;
    const std::uint16_t chosen = languages[static_cast<std::size_t>(index)];
    // A choice that did not reach the profile would be lost at the next start: say so.
    if (!platform.WriteProfileInt(kLanguageIdEntry, chosen)) {
        platform.ShowMessage(ids::kLanguageNotSavedString);
        return;
    }
    // Load the chosen language once, then return to the current one: the interface keeps its
    // language until the next start.
    const std::uint16_t saved = currentLanguage;
    currentLanguage = chosen;
    LoadCurrentLanguage();
    currentLanguage = saved;
    LoadCurrentLanguage();
    platform.ShowMessage(ids::kRestartMessageString);
}

void LanguageManager::Release() {
    platform.UseBuiltInResources();
    languages.clear();
}

}  // namespace ostrel
