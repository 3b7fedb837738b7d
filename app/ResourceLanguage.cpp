#include "ResourceLanguage.h"

#include <QMessageBox>

#include "LanguageModules.h"
#include "LocaleAbbreviation.h"
#include "Profile.h"
#include "SignedDecimal.h"

namespace ostrel {
namespace {

const QString kLanguageIdEntry = QStringLiteral("LanguageId");
const QString kInstallerLanguageEntry = QStringLiteral("InstallerLanguage");

std::uint16_t LowWord(qint64 value) {
    return static_cast<std::uint16_t>(value & 0xFFFF);
}

void ShowInformation(QWidget* parent, const QString& title, const QString& text) {
    QMessageBox::information(parent, title, text);
}

}  // namespace

ResourceLanguage::ResourceLanguage(const Profile& profile, QString executablePath,
                                   ResourceDocument builtIn)
    : profile(profile),
      executablePath(std::move(executablePath)),
      builtInResources(std::move(builtIn)),
      showMessage(ShowInformation) {
    builtInLanguage = LowWord(builtInResources.Version().language);
    CollectLanguages();
}

ResourceLanguage::~ResourceLanguage() {
    Release();
}

void ResourceLanguage::CollectLanguages() {
    languages.clear();
    if (builtInLanguage != 0) languages.push_back(builtInLanguage);
    // Neither duplicates nor the letters of a file name are checked: the list is what the
    // modules say they are.
    for (const QString& path : FindModuleFiles(executablePath)) {
        const std::uint16_t language = ReadModuleLanguage(path);
        if (language != 0) languages.push_back(language);
    }
}

void ResourceLanguage::SelectStartLanguage() {
    currentLanguage = LowWord(profile.ReadInt(kLanguageIdEntry, 0));
    if (LoadCurrentLanguage()) return;
    currentLanguage =
        LowWord(ParseSignedDecimal(profile.ReadString(kInstallerLanguageEntry, QString())));
    if (LoadCurrentLanguage()) return;
    currentLanguage = builtInLanguage;
}

bool ResourceLanguage::LoadCurrentLanguage() {
    if (currentLanguage == 0) return false;
    if (currentLanguage == builtInLanguage) {
        loadedModule.reset();
        return true;
    }
    return MakeLanguageCurrent(currentLanguage);
}

bool ResourceLanguage::MakeLanguageCurrent(std::uint16_t language) {
    const QString abbreviation = LocaleAbbreviation(language);
    if (abbreviation.isEmpty()) return false;
    std::optional<ResourceDocument> module =
        LoadModule(ModuleFileName(executablePath, abbreviation));
    if (!module) return false;
    loadedModule = std::move(module);
    return true;
}

void ResourceLanguage::OnLanguageButton(QWidget* parent) {
    if (currentLanguage == kEnglish) {
        ChooseLanguage(kFirstLanguageCommand, parent);
    } else if (currentLanguage == kRussian) {
        ChooseLanguage(kFirstLanguageCommand + 1, parent);
    }
}

void ResourceLanguage::ChooseLanguage(int commandId, QWidget* parent) {
    const qint64 index = qint64{commandId} - kFirstLanguageCommand;
    if (index < 0 || index >= static_cast<qint64>(languages.size())) return;
    const std::uint16_t chosen = languages[static_cast<std::size_t>(index)];
    profile.WriteInt(kLanguageIdEntry, chosen);
    // Load the chosen language once, then return to the current one: the interface keeps its
    // language until the next start.
    const std::uint16_t saved = currentLanguage;
    currentLanguage = chosen;
    LoadCurrentLanguage();
    currentLanguage = saved;
    LoadCurrentLanguage();
    showMessage(parent, profile.ApplicationName(), CurrentResources().String(kRestartMessageId));
}

void ResourceLanguage::Release() {
    loadedModule.reset();
    languages.clear();
}

const ResourceDocument& ResourceLanguage::CurrentResources() const {
    return loadedModule ? *loadedModule : builtInResources;
}

}  // namespace ostrel
