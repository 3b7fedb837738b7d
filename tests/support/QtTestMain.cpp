#include <gtest/gtest.h>

#include <QApplication>
#include <QLocale>
#include <QTemporaryDir>
#include <clocale>
#include <cstdio>

// One application object for every test; profiles never touch the real home folder. The
// locale stays as Qt sets it from the environment, as in the program.
int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QTemporaryDir configHome;
    if (!configHome.isValid()) return 1;
    qputenv("XDG_CONFIG_HOME", configHome.path().toLocal8Bit());
    QApplication application(argc, argv);
    // The first start follows the user's display language: the tests' user reads Russian.
    QLocale::setDefault(QLocale(QLocale::Russian, QLocale::Russia));
    // Qt has applied the environment's locale; a run meant for one that is missing must fail.
    const QByteArray required = qgetenv("OSTREL_REQUIRED_LOCALE");
    const char* numeric = std::setlocale(LC_NUMERIC, nullptr);
    if (!required.isEmpty() && (numeric == nullptr || required != numeric)) {
        std::fprintf(stderr, "locale %s is missing: the tests under it would prove nothing\n",
                     required.constData());
        return 1;
    }
    return RUN_ALL_TESTS();
}
