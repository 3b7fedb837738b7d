#include <QApplication>

#include "COstrelApp.h"

namespace {

// The main dialog's modal run on the current resources; the dialog plugs in here.
void RunMainDialog(ostrel::COstrelApp&) {}

}  // namespace

int main(int argc, char** argv) {
    // The application object comes first: its language list is built before Qt starts, and it
    // is released after Qt has gone.
    ostrel::COstrelApp application(RunMainDialog);
    QApplication qtApplication(argc, argv);
    application.InitInstance();
    return 0;
}
