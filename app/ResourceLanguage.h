#pragma once

#include <QString>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "dialog/LanguageChooser.h"
#include "dialog/ResourceDocument.h"

class QWidget;

namespace ostrel {

class Profile;

// The application's language manager. The built-in resources are one language (Russian, 1049);
// language modules beside the executable bring others. It lists the languages once, applies
// the profile's language at start, and records a new choice for the next start: the interface
// language never changes while the program runs. Every string, template and icon is read from
// CurrentResources(): the loaded module when there is one, else the built-in document.
class ResourceLanguage : public LanguageChooser {
public:
    // Command id of the first list entry; ChooseLanguage takes this plus an index.
    static constexpr int kFirstLanguageCommand = 0x6F00;
    static constexpr std::uint16_t kEnglish = 1033;
    static constexpr std::uint16_t kRussian = 1049;
    static constexpr int kRestartMessageId = 118;

    // Shows an information message with one OK button over the parent.
    using MessageBox =
        std::function<void(QWidget* parent, const QString& title, const QString& text)>;

    // Takes the built-in language from builtIn's version record and lists the modules beside
    // the executable. The profile is read and written later, once its key is set.
    ResourceLanguage(const Profile& profile, QString executablePath, ResourceDocument builtIn);
    ~ResourceLanguage() override;

    ResourceLanguage(const ResourceLanguage&) = delete;
    ResourceLanguage& operator=(const ResourceLanguage&) = delete;

    void CollectLanguages();
    void SelectStartLanguage();
    bool LoadCurrentLanguage();
    void ChooseLanguage(int commandId, QWidget* parent);
    // The built-in resources current again, the module dropped, the list emptied.
    void Release();

    std::uint16_t CurrentLanguage() const override { return currentLanguage; }
    void OnLanguageButton(QWidget* parent) override;

    const std::vector<std::uint16_t>& Languages() const { return languages; }
    std::uint16_t BuiltInLanguage() const { return builtInLanguage; }
    bool HasLoadedModule() const { return loadedModule.has_value(); }
    // Valid until the next LoadCurrentLanguage, ChooseLanguage or Release, which may replace
    // the module: keep a copy for longer.
    const ResourceDocument& CurrentResources() const;
    // The version record of the executable's own resources.
    VersionRecord ExecutableVersion() const { return builtInResources.Version(); }

    void SetMessageBox(MessageBox show) { showMessage = std::move(show); }

private:
    bool MakeLanguageCurrent(std::uint16_t language);

    const Profile& profile;
    QString executablePath;
    ResourceDocument builtInResources;
    MessageBox showMessage;

    std::vector<std::uint16_t> languages;
    std::uint16_t builtInLanguage = 0;
    std::uint16_t currentLanguage = 0;
    std::optional<ResourceDocument> loadedModule;
};

}  // namespace ostrel
