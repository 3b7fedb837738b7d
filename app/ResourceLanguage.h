#pragma once

#include <QString>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "dialog/LanguageChooser.h"
#include "language/LanguageManager.h"
#include "language/LanguagePlatform.h"
#include "resources/ResourceDocument.h"

class QWidget;

namespace ostrel {

class Profile;

// The application's language manager on Qt: the language rules (LanguageManager) over resource
// documents read from files beside the executable, the profile in QSettings and Qt's message
// box. Every string, template and icon is read from CurrentResources(): the loaded module when
// there is one, else the built-in document.
class ResourceLanguage : public LanguageChooser, private LanguagePlatform {
public:
    static constexpr int kFirstLanguageCommand = LanguageManager::kFirstLanguageCommand;
    static constexpr std::uint16_t kEnglish = LanguageManager::kEnglish;
    static constexpr std::uint16_t kRussian = LanguageManager::kRussian;

    // Shows an information message with one OK button over the parent.
    using MessageBox =
        std::function<void(QWidget* parent, const QString& title, const QString& text)>;

    // Takes the built-in language from builtIn's version record and lists the modules beside
    // the executable. The profile is read and written later, once its key is set.
    ResourceLanguage(const Profile& profile, QString executablePath, ResourceDocument builtIn);
    ~ResourceLanguage() override;

    ResourceLanguage(const ResourceLanguage&) = delete;
    ResourceLanguage& operator=(const ResourceLanguage&) = delete;

    void CollectLanguages() { manager.CollectLanguages(); }
    void SelectStartLanguage() { manager.SelectStartLanguage(); }
    bool LoadCurrentLanguage() { return manager.LoadCurrentLanguage(); }
    void ChooseLanguage(int commandId, QWidget* parent);
    void Release() { manager.Release(); }

    std::uint16_t CurrentLanguage() const override { return manager.CurrentLanguage(); }
    void OnLanguageButton(QWidget* parent) override;

    const std::vector<std::uint16_t>& Languages() const { return manager.Languages(); }
    // The language of the built-in resources' version record; 0 when it names none.
    std::uint16_t BuiltInLanguage() const override;
    bool HasLoadedModule() const { return loadedModule.has_value(); }
    // Valid until the next LoadCurrentLanguage, ChooseLanguage or Release, which may replace
    // the module: keep a copy for longer.
    const ResourceDocument& CurrentResources() const;
    // The version record of the executable's own resources.
    VersionRecord ExecutableVersion() const { return builtInResources.Version(); }

    void SetMessageBox(MessageBox show) { showMessage = std::move(show); }

private:
    std::vector<std::filesystem::path> FindModuleFiles() const override;
    std::uint16_t ReadModuleLanguage(const std::filesystem::path& file) const override;
    std::string LocaleAbbreviation(std::uint16_t language) const override;
    std::vector<std::uint16_t> PreferredDisplayLanguages() const override;
    std::filesystem::path ModuleFileName(std::string_view abbreviation) const override;
    ModuleLoad LoadModule(const std::filesystem::path& file) override;
    void UseBuiltInResources() override;
    std::int64_t ReadProfileInt(std::string_view entry, std::int64_t fallback) const override;
    std::string ReadProfileString(std::string_view entry) const override;
    bool WriteProfileInt(std::string_view entry, int value) override;
    void ShowMessage(int stringId) override;
    void ReportProblem(const std::string& text) override;

    const Profile& profile;
    QString executablePath;
    ResourceDocument builtInResources;
    MessageBox showMessage;
    std::optional<ResourceDocument> loadedModule;
    QWidget* messageParent = nullptr;  // only while the button's choice is made
    LanguageManager manager;           // last: it lists the languages through the others
};

}  // namespace ostrel
