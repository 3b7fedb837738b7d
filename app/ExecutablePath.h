#pragma once

#include <QString>

namespace ostrel {

// Full path of the running executable, symbolic links resolved; empty when the system does not
// tell. Works before the application object exists.
QString RunningExecutablePath();

// The application's name: the executable's file name without its extension (from the last '.').
QString ExecutableBaseName(const QString& executablePath);

}  // namespace ostrel
