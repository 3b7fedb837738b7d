/*
 * Connects the language manager to Qt, the module files and the profile. Requests from the program
 * go to the manager, which does its work by calling back the platform functions implemented here.
 * Loading a module that passes the checks makes it the source of the current resources, and
 * dropping it brings the built-in document back. Text passes between the two sides as UTF-8 and
 * file paths as UTF-16.
 */
#include "ResourceLanguage.h"

#include <QLocale>
#include <QLoggingCategory>
#include <QMessageBox>

#include "LanguageModules.h"
#include "LocaleAbbreviation.h"
#include "Profile.h"
#include "ids/ResourceIds.h"

namespace ostrel {
namespace {

Q_LOGGING_CATEGORY(lcLanguage, "ostrel.language")

void ShowInformation(QWidget* parent, const QString& title, const QString& text) {
    QMessageBox::information(parent, title, text);
}

QString ToQString(std::string_view text) {
    // The view need not end in a null, so its length is passed along.
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

QString PathText(const std::filesystem::path& path) {
    // Going through UTF-16 keeps letters that the Windows code page of a narrow path string could
    // not hold.
    return QString::fromStdU16String(path.u16string());
}

std::filesystem::path ToPath(const QString& path) {
    return std::filesystem::path(path.toStdU16String());
}

}  // namespace

// Only a reference to the profile is kept, so the profile must outlive this object; COstrelApp
// declares it first, which gives that order.
ResourceLanguage::ResourceLanguage(const Profile& profile, QString executablePath,
                                   ResourceDocument builtIn)
    : profile(profile),
      executablePath(std::move(executablePath)),
      builtInResources(std::move(builtIn)),
      showMessage(ShowInformation),
      manager(*this) {}

ResourceLanguage::~ResourceLanguage() {
    // Released here, while the members and these overrides still exist for any call the manager
    // makes back.
    manager.Release();
}

void ResourceLanguage::ChooseLanguage(int commandId, QWidget* parent) {
    // ShowMessage takes its parent window from here during the call. Clearing it afterwards leaves
    // no pointer to a dialog that may since have closed.
    messageParent = parent;
    manager.ChooseLanguage(commandId);
    messageParent = nullptr;
}

void ResourceLanguage::OnLanguageButton(QWidget* parent) {
    messageParent = parent;
    manager.OnLanguageButton();
    messageParent = nullptr;
}

const ResourceDocument& ResourceLanguage::CurrentResources() const {
    return loadedModule ? *loadedModule : builtInResources;
}

std::uint16_t ResourceLanguage::BuiltInLanguage() const {
    return static_cast<std::uint16_t>(builtInResources.Version().language);
}

std::vector<std::filesystem::path> ResourceLanguage::FindModuleFiles() const {
    std::vector<std::filesystem::path> files;
    // The ostrel:: prefix is needed because the member of the same name hides the free function.
    for (const QString& path : ostrel::FindModuleFiles(executablePath)) {
        files.push_back(ToPath(path));
    }
    return files;
}

std::uint16_t ResourceLanguage::ReadModuleLanguage(const std::filesystem::path& file) const {
    return ostrel::ReadModuleLanguage(PathText(file));
}

std::string ResourceLanguage::LocaleAbbreviation(std::uint16_t language) const {
    return ostrel::LocaleAbbreviation(language).toStdString();
}

// The default locale's interface languages: the user's unless the program set another.
std::vector<std::uint16_t> ResourceLanguage::PreferredDisplayLanguages() const {
    // The order of preference is kept and unknown names are dropped. Ids can repeat: "en-US" and
    // "en" both give 1033.
    std::vector<std::uint16_t> languages;
    for (const QString& name : QLocale().uiLanguages()) {
        const std::uint16_t language = DisplayLanguageId(name);
        if (language != 0) languages.push_back(language);
    }
    return languages;
}

std::filesystem::path ResourceLanguage::ModuleFileName(std::string_view abbreviation) const {
    return ToPath(ostrel::ModuleFileName(executablePath, ToQString(abbreviation)));
}

LanguagePlatform::ModuleLoad ResourceLanguage::LoadModule(const std::filesystem::path& file) {
    QString refusal;
    std::optional<ResourceDocument> module = ostrel::LoadModule(PathText(file), &refusal);
    if (!module) return {.loaded = false, .refusal = refusal.toStdString()};
    // A module that cannot show the main window would lock the user out at every start.
    const std::optional<DialogTemplate> mainDialog = module->Dialog(ids::kMainDialog);
    if (!mainDialog) return {.loaded = false, .refusal = "it has no main window (dialog 102)"};
    // Both measures go into the refusal, so the report shows which module size was turned down.
    if (!IsShowableDialogSize(mainDialog->width, mainDialog->height)) {
        return {.loaded = false,
                .refusal = "its main window (dialog 102) measures " +
                           std::to_string(mainDialog->width) + " x " +
                           std::to_string(mainDialog->height) + " dialog units"};
    }
    // The current module is replaced only after every check, so a refused file leaves the
    // resources in use as they were.
    loadedModule = std::move(module);
    return {.loaded = true, .refusal = {}};
}

void ResourceLanguage::UseBuiltInResources() {
    // From here CurrentResources falls back to the built-in document; without a loaded module
    // nothing changes.
    loadedModule.reset();
}

std::int64_t ResourceLanguage::ReadProfileInt(std::string_view entry, std::int64_t fallback) const {
    // A stored number outside the 32-bit range also comes back as the fallback.
    return profile.ReadInt(ToQString(entry), fallback);
}

std::string ResourceLanguage::ReadProfileString(std::string_view entry) const {
    return profile.ReadString(ToQString(entry), QString()).toStdString();
}

bool ResourceLanguage::WriteProfileInt(std::string_view entry, int value) {
    return profile.WriteInt(ToQString(entry), value);
}

void ResourceLanguage::ShowMessage(int stringId) {
    // The text is looked up at the time of the call, so it follows whichever resources are current
    // then.
    showMessage(messageParent, profile.ApplicationName(), CurrentResources().String(stringId));
}

void ResourceLanguage::ReportProblem(const std::string& text) {
    // Without noquote the text would be logged in quotation marks with its special characters
    // escaped.
    qCWarning(lcLanguage).noquote() << ToQString(text);
}

}  // namespace ostrel
