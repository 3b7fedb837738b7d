#pragma once

#include "method_model/MethodFileMemory.h"

namespace ostrel {

class Profile;

// The last method file of the oven program window, kept as a path in the profile's
// "LastMethodFile"; it reads as none when the profile holds no text there.
class ProfileMethodFiles : public MethodFileMemory {
public:
    explicit ProfileMethodFiles(const Profile& profile) : profile(profile) {}

    std::string LastMethodPath() const override;
    void RememberMethodPath(const std::string& path) override;

private:
    const Profile& profile;
};

}  // namespace ostrel
