#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace ostrel {

// Largest main window, in dialog units, that a module may bring: beyond any screen.
inline constexpr int kMaxMainDialogUnits = 2000;

// Whether a module's main window of this size can be shown; a module whose window cannot is
// refused, since it would leave the user no window at every start.
constexpr bool IsShowableDialogSize(int width, int height) {
    return width > 0 && height > 0 && width <= kMaxMainDialogUnits && height <= kMaxMainDialogUnits;
}

// What the language rules need of the platform: language module files beside the executable,
// the current resources, the per-user profile and a message box. The Qt front end implements it
// on files and QSettings, the Windows one on DLLs and the registry, tests in memory.
// Texts are UTF-8.
class LanguagePlatform {
public:
    virtual ~LanguagePlatform() = default;

    // The language of the executable's own resources; 0 when they name none.
    virtual std::uint16_t BuiltInLanguage() const = 0;
    // Files beside the executable whose names fit the module pattern, in the platform's
    // directory order.
    virtual std::vector<std::filesystem::path> FindModuleFiles() const = 0;
    // The language a module file names, without making it current; 0 when it names none.
    virtual std::uint16_t ReadModuleLanguage(const std::filesystem::path& file) const = 0;
    // The three letters the platform gives a language ("ENU" for 1033); empty when none.
    virtual std::string LocaleAbbreviation(std::uint16_t language) const = 0;
    // The user's preferred display languages, most preferred first; empty when unknown.
    virtual std::vector<std::uint16_t> PreferredDisplayLanguages() const = 0;
    // The module file of a language abbreviation.
    virtual std::filesystem::path ModuleFileName(std::string_view abbreviation) const = 0;

    // Loads the module and makes it current in place of any module loaded before. A module
    // that is missing, unreadable, no module or unable to show the main window is refused:
    // nothing changes, and the result says why.
    struct ModuleLoad {
        bool loaded = false;
        std::string refusal;
    };
    virtual ModuleLoad LoadModule(const std::filesystem::path& file) = 0;
    // Makes the executable's own resources current and drops the loaded module, if any.
    virtual void UseBuiltInResources() = 0;

    // Profile values; the fallback when absent, unreadable or of the wrong type.
    virtual std::int64_t ReadProfileInt(std::string_view entry, std::int64_t fallback) const = 0;
    virtual std::string ReadProfileString(std::string_view entry) const = 0;
    // True when the value reached the profile.
    virtual bool WriteProfileInt(std::string_view entry, int value) = 0;

    // Shows string stringId of the current resources with the information icon.
    virtual void ShowMessage(int stringId) = 0;
    // Says what went wrong where a user or maintainer will see it (standard error here).
    virtual void ReportProblem(const std::string& text) = 0;
};

}  // namespace ostrel
