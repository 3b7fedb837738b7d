#pragma once

#include <string>

namespace ostrel {

// Where the oven program window keeps the path of the method file last opened or saved, so
// that the next run starts from it: the program's profile.
class MethodFileMemory {
public:
    virtual ~MethodFileMemory() = default;
    // Empty when none is kept.
    virtual std::string LastMethodPath() const = 0;
    virtual void RememberMethodPath(const std::string& path) = 0;
};

}  // namespace ostrel
