#include <QApplication>
#include <QCoreApplication>
#include <QStringList>
#include <cstdio>

#include "COstrelApp.h"
#include "CommandLine.h"
#include "ProfileMethodFiles.h"
#include "StartMethod.h"
#include "WindowReport.h"
#include "dialog/COstrelDlg.h"

namespace {

// What the run is asked to do once the calculator is shown.
struct StartRequest {
    QString methodPath;  // empty for none
    bool printWindow = false;
};

// The main dialog's modal run on the current resources. The method opens before the windows are
// described, so that the description shows it.
void RunMainDialog(ostrel::COstrelApp& application, const StartRequest& request) {
    ostrel::ResourceLanguage& languages = application.Languages();
    ostrel::ProfileMethodFiles methodFiles(application.GetProfile());
    ostrel::COstrelDlg dialog(languages.CurrentResources(), languages.ExecutableVersion(),
                              languages, &methodFiles);
    if (!request.methodPath.isEmpty()) ostrel::OpenMethodOnceShown(dialog, request.methodPath);
    if (request.printWindow) ostrel::PrintWindowOnceShown();
    dialog.DoModal();
}

QStringList ArgumentList(int argc, char** argv) {
    QStringList arguments;
    for (int i = 0; i < argc; ++i) arguments << QString::fromLocal8Bit(argv[i]);
    return arguments;
}

// --help and --version: answered with no window and no display.
int PrintAnswer(const ostrel::CommandLine& commandLine, int argc, char** argv) {
    QCoreApplication coreApplication(argc, argv);
    const QByteArray answer =
        commandLine
            .Answer(QCoreApplication::applicationName(), QStringLiteral(OSTREL_PRODUCT_VERSION))
            .toLocal8Bit();
    std::fwrite(answer.constData(), 1, static_cast<size_t>(answer.size()), stdout);
    return std::fflush(stdout) == 0 ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
    const ostrel::CommandLine commandLine(ArgumentList(argc, argv));
    if (commandLine.WantsHelp() || commandLine.WantsVersion()) {
        return PrintAnswer(commandLine, argc, argv);
    }
    // The application object comes first: its language list is built before Qt starts, and it
    // is released after Qt has gone.
    StartRequest request;
    ostrel::COstrelApp application(
        [&request](ostrel::COstrelApp& app) { RunMainDialog(app, request); });
    QApplication qtApplication(argc, argv);
    // Without Qt's own options and their values, which are no method.
    request.methodPath = ostrel::CommandLine(QApplication::arguments()).MethodPath();
    request.printWindow = commandLine.WantsWindowPrinted();
    application.InitInstance();
    return application.ExitCode();
}
