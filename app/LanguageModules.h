#pragma once

#include <QString>
#include <QStringList>
#include <cstdint>
#include <optional>

#include "resources/ResourceDocument.h"

// Language modules: resource documents beside the executable, named after it with a
// three-letter language abbreviation and ".dll" (build/app/ostrel -> build/app/ostrelENU.dll).
// A module is data only: it is read (with a size cap) and parsed, never executed.
namespace ostrel {

// The executable's path with its extension (from the last '.' of the file name; none when the
// name has no '.') replaced by the abbreviation and ".dll".
QString ModuleFileName(const QString& executablePath, const QString& abbreviation);

// Full paths of the files beside the executable whose names fit the module pattern, its name
// with "???.dll" for the extension (each '?' exactly one character), in name order.
QStringList FindModuleFiles(const QString& executablePath);

// The module's resources; std::nullopt ("no library") when the file is missing, unreadable,
// not a regular file, larger than the size cap or not a valid resource document. refusal, when
// given, then says which.
std::optional<ResourceDocument> LoadModule(const QString& path, QString* refusal = nullptr);

// The language of a module's version record without making it current; 0 when it has none.
std::uint16_t ReadModuleLanguage(const QString& path);

}  // namespace ostrel
