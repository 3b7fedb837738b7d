#include "CommandLine.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFileInfo>

namespace ostrel {
namespace {

const QString kDescription = QStringLiteral(
    "Pressure and flow calculator for gas-chromatography capillary columns.\n"
    "Without options it opens the calculator; its settings are kept in\n"
    "~/.config/ostrel/<executable name>.conf.");

const QString kPrintWindow = QStringLiteral("print-window");
const QString kMethod = QStringLiteral("method");

// The options of the help text and of reading, so the two never disagree.
void DescribeOptions(QCommandLineParser& parser) {
    parser.setApplicationDescription(kDescription);
    // Qt's own options are single-dash words (-reverse, -stylesheet): read as letters they
    // would turn into -v or -h.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    // Qt's own help option would also offer --help-all, which this program does not answer.
    parser.addOption(QCommandLineOption({QStringLiteral("h"), QStringLiteral("help")},
                                        QStringLiteral("Displays help on commandline options.")));
    parser.addVersionOption();
    parser.addOption(QCommandLineOption(
        kPrintWindow, QStringLiteral("Open the calculator, print its caption and the id and text "
                                     "of each control, then close it.")));
    parser.addPositionalArgument(
        kMethod,
        QStringLiteral("A method file (.ostrel-method) to open in the oven program window."),
        QStringLiteral("[method]"));
}

}  // namespace

CommandLine::CommandLine(const QStringList& arguments) {
    QCommandLineParser parser;
    DescribeOptions(parser);
    // Unknown arguments are not an error: the calculator opens as it always has.
    parser.parse(arguments);
    wantsHelp = parser.isSet(QStringLiteral("help"));
    wantsVersion = parser.isSet(QStringLiteral("version"));
    wantsWindowPrinted = parser.isSet(kPrintWindow);
    const QStringList positional = parser.positionalArguments();
    // Absolute, so that the path the window keeps for the next start holds from any folder.
    if (!positional.isEmpty() && !positional.front().isEmpty()) {
        methodPath = QFileInfo(positional.front()).absoluteFilePath();
    }
}

QString CommandLine::Answer(const QString& applicationName, const QString& version) const {
    if (wantsHelp) {
        QCommandLineParser parser;
        DescribeOptions(parser);
        return parser.helpText();
    }
    if (wantsVersion) return applicationName + QLatin1Char(' ') + version + QLatin1Char('\n');
    return {};
}

}  // namespace ostrel
