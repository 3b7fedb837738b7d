#include "Profile.h"

#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>
#include <QVariant>
#include <limits>

namespace ostrel {
namespace {

#if !defined(_WIN32)
// A profile holds a few short values: a larger file is damage, not settings.
constexpr qint64 kMaxProfileFileSize = 64 * 1024;

// QSettings reads a profile file whole, and blocks for ever on a pipe: a huge file would fill
// the memory and a pipe would hang the start. Its files are the application's and, as a
// fallback, the organisation's, in the user's configuration folder.
bool ProfileFilesUsable(const QString& organization, const QString& application) {
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    const QString files[] = {
        folder + u'/' + organization + u'/' + application + QStringLiteral(".conf"),
        folder + u'/' + organization + QStringLiteral(".conf")};
    for (const QString& path : files) {
        // Follows links; a dangling link or a loop reads as no file, as QSettings takes it.
        const QFileInfo info(path);
        if (info.exists() && (!info.isFile() || info.size() > kMaxProfileFileSize)) return false;
    }
    return true;
}
#endif

}  // namespace

Profile::Profile(QString applicationName) : applicationName(std::move(applicationName)) {}

void Profile::SetRegistryKey(const QString& key) {
    registryKey = key;
}

QString Profile::Organization() const {
#if defined(_WIN32)
    return registryKey;
#else
    // Linux users look for an application's settings in a folder named after it.
    return QStringLiteral("ostrel");
#endif
}

bool Profile::Usable() const {
    if (registryKey.isEmpty()) return false;
#if defined(_WIN32)
    return true;
#else
    return ProfileFilesUsable(Organization(), applicationName);
#endif
}

qint64 Profile::ReadInt(const QString& entry, qint64 fallback) const {
    if (!Usable()) return fallback;
    const QVariant value = QSettings(Organization(), applicationName).value(entry);
    if (value.typeId() != QMetaType::QString && value.typeId() != QMetaType::Int &&
        value.typeId() != QMetaType::UInt && value.typeId() != QMetaType::LongLong) {
        return fallback;
    }
    bool ok = false;
    const qint64 number = value.toLongLong(&ok);
    if (!ok || number < std::numeric_limits<qint32>::min() ||
        number > std::numeric_limits<quint32>::max()) {
        return fallback;
    }
    return number;
}

QString Profile::ReadString(const QString& entry, const QString& fallback) const {
    if (!Usable()) return fallback;
    const QVariant value = QSettings(Organization(), applicationName).value(entry);
    return value.typeId() == QMetaType::QString ? value.toString() : fallback;
}

bool Profile::WriteInt(const QString& entry, int value) const {
    return WriteValue(entry, value);
}

bool Profile::WriteString(const QString& entry, const QString& value) const {
    return WriteValue(entry, value);
}

bool Profile::WriteValue(const QString& entry, const QVariant& value) const {
    if (!Usable()) return false;
    QSettings settings(Organization(), applicationName);
    settings.setValue(entry, value);
    settings.sync();
    return settings.status() == QSettings::NoError;
}

}  // namespace ostrel
