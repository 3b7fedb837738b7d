#include <QApplication>

#include "COstrelApp.h"
#include "dialog/COstrelDlg.h"

namespace {

// The main dialog's modal run on the current resources.
void RunMainDialog(ostrel::COstrelApp& application) {
    ostrel::ResourceLanguage& languages = application.Languages();
    ostrel::COstrelDlg dialog(languages.CurrentResources(), languages.ExecutableVersion(),
                              languages);
    dialog.DoModal();
}

}  // namespace

int main(int argc, char** argv) {
    // The application object comes first: its language list is built before Qt starts, and it
    // is released after Qt has gone.
    ostrel::COstrelApp application(RunMainDialog);
    QApplication qtApplication(argc, argv);
    application.InitInstance();
    return 0;
}
