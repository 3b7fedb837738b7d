#include "Profile.h"

#include <QSettings>
#include <QVariant>
#include <limits>

namespace ostrel {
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

qint64 Profile::ReadInt(const QString& entry, qint64 fallback) const {
    if (registryKey.isEmpty()) return fallback;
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
    if (registryKey.isEmpty()) return fallback;
    const QVariant value = QSettings(Organization(), applicationName).value(entry);
    return value.typeId() == QMetaType::QString ? value.toString() : fallback;
}

bool Profile::WriteInt(const QString& entry, int value) const {
    if (registryKey.isEmpty()) return false;
    QSettings settings(Organization(), applicationName);
    settings.setValue(entry, value);
    settings.sync();
    return settings.status() == QSettings::NoError;
}

}  // namespace ostrel
