#include "COstrelApp.h"

#include <clocale>

#include "ExecutablePath.h"
#include "resources/BuiltInDocument.h"

namespace ostrel {
namespace {

#if defined(_WIN32)
constexpr const char* kCharacterLocale = "ru-RU";
#else
constexpr const char* kCharacterLocale = "ru_RU.UTF-8";
#endif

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
    // Without the main template there is no window to run, and the program simply ends.
    if (resourceLanguage.CurrentResources().Dialog(kMainDialogId) && runMainDialog) {
        runMainDialog(*this);
    }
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
