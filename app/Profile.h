#pragma once

#include <QString>
#include <QVariant>
#include <QtGlobal>

namespace ostrel {

// The per-user profile: QSettings with the application's name as application, values directly
// in its key. On Windows the organisation is the registry key (exactly
// HKEY_CURRENT_USER\Software\<key>\<application>); elsewhere it is the folder where the
// platform keeps settings (~/.config/ostrel/<application>.conf). Until the key is set nothing is
// read or written. A value of the wrong type, or a profile that cannot be read or written, gives
// the default; so does a profile file that is not a regular file or is far too large for one,
// which is then never written either.
class Profile {
public:
    explicit Profile(QString applicationName);

    void SetRegistryKey(const QString& key);
    const QString& RegistryKey() const { return registryKey; }
    const QString& ApplicationName() const { return applicationName; }
    // The QSettings organisation that holds the profile.
    QString Organization() const;

    // A whole number in the 32-bit range (signed or unsigned, as a DWORD), else the default.
    qint64 ReadInt(const QString& entry, qint64 fallback) const;
    // A text value, else the default.
    QString ReadString(const QString& entry, const QString& fallback) const;
    // True when the value reached the profile. An int, so Windows keeps it as a REG_DWORD.
    bool WriteInt(const QString& entry, int value) const;
    // True when the text reached the profile.
    bool WriteString(const QString& entry, const QString& value) const;

private:
    // False before the key is set, or when the profile's file is damaged beyond reading.
    bool Usable() const;
    bool WriteValue(const QString& entry, const QVariant& value) const;

    QString applicationName;
    QString registryKey;
};

}  // namespace ostrel
