#pragma once

#include <string>

#include "Handles.h"
#include "Win32Api.h"
#include "language/LanguagePlatform.h"

namespace ostrel::win32 {

// The language rules' platform on Windows: resource-only DLLs beside the executable, loaded as
// data files (nothing in them runs); the per-user registry profile; message boxes titled with
// the application's name, which is the executable's file name without its extension.
class WindowsLanguagePlatform : public LanguagePlatform {
public:
    // The profile's key under HKEY_CURRENT_USER\Software, before the application's name.
    static constexpr const wchar_t* kProfileKey =
        L"Локальные приложения, созданные с помощью мастера приложений";

    WindowsLanguagePlatform();
    WindowsLanguagePlatform(const WindowsLanguagePlatform&) = delete;
    WindowsLanguagePlatform& operator=(const WindowsLanguagePlatform&) = delete;

    // The module strings, dialogs and the icon are loaded from.
    HINSTANCE CurrentResources() const { return current; }
    // The window that message boxes belong to; none before the main window exists.
    void SetMessageOwner(HWND owner) { messageOwner = owner; }
    const std::wstring& ApplicationName() const { return applicationName; }

    std::uint16_t BuiltInLanguage() const override;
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

private:
    // The application's profile key, created when missing; empty when the registry refuses.
    RegistryKey OpenProfile() const;

    std::filesystem::path executable;
    std::wstring applicationName;
    HINSTANCE current;
    LoadedModule loadedModule;
    HWND messageOwner = nullptr;
};

}  // namespace ostrel::win32
