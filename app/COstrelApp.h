#pragma once

#include <QString>
#include <functional>

#include "Profile.h"
#include "QtTranslations.h"
#include "ResourceLanguage.h"

namespace ostrel {

// The application: its language manager, the profile, and the start-up that runs the main
// dialog once. Construct it before the QApplication (the language list is built then), call
// InitInstance once the QApplication exists, and let it go after the QApplication: its
// destruction releases the language manager.
class COstrelApp {
public:
    // The profile's registry key; the application's name completes the location.
    static inline const QString kProfileKey =
        QStringLiteral("Локальные приложения, созданные с помощью мастера приложений");

    // Builds the main dialog on the current resources and runs it modally.
    using MainDialogRunner = std::function<void(COstrelApp&)>;

    explicit COstrelApp(MainDialogRunner runMainDialog);
    // executablePath: where the language modules are looked for, and the application's name.
    COstrelApp(MainDialogRunner runMainDialog, const QString& executablePath,
               ResourceDocument builtIn);

    // The start-up: locale, profile key, start language, the main dialog's modal run. Returns
    // false: the program ends when the dialog closes.
    bool InitInstance();

    // The process's exit status: non-zero when the start could show no window.
    int ExitCode() const { return exitCode; }

    ResourceLanguage& Languages() { return resourceLanguage; }
    const ResourceLanguage& Languages() const { return resourceLanguage; }
    const Profile& GetProfile() const { return profile; }

private:
    void SetCharacterLocale();

    Profile profile;
    ResourceLanguage resourceLanguage;
    MainDialogRunner runMainDialog;
    std::unique_ptr<QTranslator> qtTranslations;  // Qt's own texts in the start language
    int exitCode = 0;
};

}  // namespace ostrel
