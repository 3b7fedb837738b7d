#include "ProfileMethodFiles.h"

#include "Profile.h"

namespace ostrel {

namespace {

const QString kLastMethodEntry = QStringLiteral("LastMethodFile");

}  // namespace

std::string ProfileMethodFiles::LastMethodPath() const {
    return profile.ReadString(kLastMethodEntry, QString()).toStdString();
}

// A profile that cannot be written only means the next run starts without it.
void ProfileMethodFiles::RememberMethodPath(const std::string& path) {
    profile.WriteString(kLastMethodEntry, QString::fromStdString(path));
}

}  // namespace ostrel
