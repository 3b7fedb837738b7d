/*
 * Finds the running program's path through a helper picked at compile time for the platform, turns
 * to Qt only when that helper has no answer, and cuts the application's name out of a path.
 */
#include "ExecutablePath.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#if defined(_WIN32)
#include <windows.h>
#elif defined(__APPLE__)
#include <mach-o/dyld.h>

#include <vector>
#elif defined(__linux__)
#include <QFile>
#include <filesystem>
#include <system_error>
#endif

namespace ostrel {
namespace {

#if defined(_WIN32)
// The module name as the system reports it in a buffer of MAX_PATH characters.
QString SystemExecutablePath() {
    wchar_t buffer[MAX_PATH] = {};
    const DWORD length = GetModuleFileNameW(nullptr, buffer, MAX_PATH);
    // A length of MAX_PATH means the name was cut to fit the buffer, so it counts as no answer
    // rather than as a wrong path.
    if (length == 0 || length >= MAX_PATH) return {};
    return QDir::fromNativeSeparators(
        QString::fromWCharArray(buffer, static_cast<qsizetype>(length)));
}
#elif defined(__APPLE__)
QString SystemExecutablePath() {
    uint32_t size = 0;
    // Without a buffer this call only stores the size it needs, which the buffer for the second
    // call is then made to fit.
    _NSGetExecutablePath(nullptr, &size);
    std::vector<char> buffer(size + 1, '\0');
    if (_NSGetExecutablePath(buffer.data(), &size) != 0) return {};
    return QFileInfo(QString::fromLocal8Bit(buffer.data())).canonicalFilePath();
}
#elif defined(__linux__)
QString SystemExecutablePath() {
    std::error_code error;
    const std::filesystem::path path = std::filesystem::read_symlink("/proc/self/exe", error);
    if (error) return {};
    return QFile::decodeName(QByteArray::fromStdString(path.native()));
}
#else
QString SystemExecutablePath() {
    return {};
}
#endif

}  // namespace

QString RunningExecutablePath() {
    QString path = SystemExecutablePath();
    // Before the application object exists Qt cannot be asked, and the result stays empty.
    if (path.isEmpty() && QCoreApplication::instance()) {
        path = QCoreApplication::applicationFilePath();
    }
    return path;
}

QString ExecutableBaseName(const QString& executablePath) {
    return QFileInfo(executablePath).completeBaseName();
}

}  // namespace ostrel
