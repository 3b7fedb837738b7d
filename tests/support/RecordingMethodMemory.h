#pragma once

#include <string>

#include "method_model/MethodFileMemory.h"

namespace ostrel::testing {

// A profile's memory of the last method file, held here: a test sets it and reads what the
// window remembered.
class RecordingMethodMemory : public MethodFileMemory {
public:
    std::string LastMethodPath() const override { return path; }
    void RememberMethodPath(const std::string& remembered) override { path = remembered; }

    std::string path;
};

}  // namespace ostrel::testing
