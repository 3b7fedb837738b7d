#pragma once

#include <string>

#include "method_model/MethodFileMemory.h"

namespace ostrel::win32 {

// The last method file of the oven program window, kept as the text value "LastMethodFile" in
// the running program's per-user registry profile; none when the profile holds no text there.
class RegistryMethodFiles : public MethodFileMemory {
public:
    RegistryMethodFiles();

    std::string LastMethodPath() const override;
    void RememberMethodPath(const std::string& path) override;

private:
    std::wstring profilePath;  // under HKEY_CURRENT_USER
};

}  // namespace ostrel::win32
