#pragma once

#include <QString>
#include <QStringList>

namespace ostrel {

// What the command line asks for. --help and --version are answered on standard output without
// a window; --print-window opens the calculator, describes it and closes it (for scripts that
// check an installation); the first argument that is not an option names a method file, which
// opens in the oven program window over the calculator; every other argument is ignored.
// Reading the arguments needs no QCoreApplication, so the answers need no display; the method
// is read from the arguments QApplication leaves (Qt's own options take values).
class CommandLine {
public:
    explicit CommandLine(const QStringList& arguments);

    bool WantsHelp() const { return wantsHelp; }
    bool WantsVersion() const { return wantsVersion; }
    bool WantsWindowPrinted() const { return wantsWindowPrinted; }
    // The method file named, as an absolute path; empty when none is.
    const QString& MethodPath() const { return methodPath; }

    // The text that answers --help or --version; empty when the calculator should open. Needs a
    // QCoreApplication (the usage line names the running executable).
    QString Answer(const QString& applicationName, const QString& version) const;

private:
    bool wantsHelp = false;
    bool wantsVersion = false;
    bool wantsWindowPrinted = false;
    QString methodPath;
};

}  // namespace ostrel
