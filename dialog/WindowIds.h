#pragma once

// Resource ids that only the windows use (Qt and Win32), not the calculator: the About box, the
// icon and the About item.
namespace ostrel::ids {

inline constexpr int kAboutDialog = 100;
inline constexpr int kAboutMenuString = 101;
inline constexpr int kAppIcon = 128;

}  // namespace ostrel::ids
