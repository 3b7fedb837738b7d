#pragma once

#include <cstdint>
#include <vector>

#include "LanguagePlatform.h"

namespace ostrel {

// The rules of the interface language. The built-in resources are one language; language
// modules beside the executable bring others. The manager lists the languages once, applies the
// profile's language at start, and records a new choice for the next start: the interface
// language never changes while the program runs.
class LanguageManager {
public:
    // Command id of the first list entry; ChooseLanguage takes this plus an index.
    static constexpr int kFirstLanguageCommand = 0x6F00;
    static constexpr std::uint16_t kEnglish = 1033;
    static constexpr std::uint16_t kRussian = 1049;

    // Reads the built-in language and lists the languages; the profile is read later.
    explicit LanguageManager(LanguagePlatform& platform);

    void CollectLanguages();
    void SelectStartLanguage();
    // True when the resources of the current language are current.
    bool LoadCurrentLanguage();
    void ChooseLanguage(int commandId);
    // The language button: records the other language for the next start and says so, or
    // says that it could not be recorded.
    void OnLanguageButton();
    // The built-in resources current again, the module dropped, the list emptied.
    void Release();

    std::uint16_t CurrentLanguage() const { return currentLanguage; }
    std::uint16_t BuiltInLanguage() const { return builtInLanguage; }
    const std::vector<std::uint16_t>& Languages() const { return languages; }

private:
    bool SelectDisplayLanguage();
    bool MakeLanguageCurrent(std::uint16_t language);

    LanguagePlatform& platform;
    std::vector<std::uint16_t> languages;
    std::uint16_t builtInLanguage = 0;
    std::uint16_t currentLanguage = 0;
};

}  // namespace ostrel
