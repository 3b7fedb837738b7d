#include "COstrelApp.h"

#include <QLoggingCategory>
#include <clocale>

#include "ExecutablePath.h"
#include "ids/ResourceIds.h"
#include "resources/BuiltInDocument.h"

namespace ostrel {
namespace {

#if defined(_WIN32)
constexpr const char* kCharacterLocale = "ru-RU";
#else
constexpr const char* kCharacterLocale = "ru_RU.UTF-8";
#endif

Q_LOGGING_CATEGORY(lcStart, "ostrel.start")

}  // namespace

COstrelApp::COstrelApp(MainDialogRunner runMainDialog)
    : COstrelApp(std::move(runMainDialog), RunningExecutablePath(), BuiltInDocument()) {}

COstrelApp::COstrelApp(MainDialogRunner runMainDialog, const QString& executablePath,
                       ResourceDocument builtIn)
    : profile(ExecutableBaseName(executablePath)),
      resourceLanguage(profile, executablePath, std::move(builtIn)),
      runMainDialog(std::move(runMainDialog)) {}

bool COstrelApp::InitInstance() {
    SetCharacterLocale();
    profile.SetRegistryKey(kProfileKey);
    resourceLanguage.SelectStartLanguage();
    // A language chosen later applies from the next start, Qt's texts with it.
    qtTranslations = InstallQtTranslations(resourceLanguage.CurrentLanguage());
    // Modules without a main window are refused, so only damaged built-in resources get here.
    if (!resourceLanguage.CurrentResources().Dialog(ids::kMainDialog)) {
        qCCritical(lcStart) << "no window to show: the built-in resources have no main window"
                               " (dialog 102)";
        exitCode = 1;
        return false;
    }
    if (runMainDialog) runMainDialog(*this);
    return false;
}

// Character classification follows Russian where the system has that locale; a missing one
// changes nothing. Number texts must not follow any locale: QApplication has applied the
// user's (setlocale(LC_ALL, "")), so LC_NUMERIC goes back to "C".
void COstrelApp::SetCharacterLocale() {
    std::setlocale(LC_CTYPE, kCharacterLocale);
    std::setlocale(LC_NUMERIC, "C");
}

}  // namespace ostrel
