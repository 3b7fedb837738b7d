#pragma once

#include "Win32Api.h"

namespace ostrel::win32 {

// Where a window of the given size goes to sit centred over owner: its top-left corner, moved
// as little as needed to keep it on the work area, and its caption on it when it is larger.
POINT CentredOver(SIZE window, const RECT& owner, const RECT& workArea);

// Moves window to sit centred over another, on the work area of that one's monitor.
void CentreOver(HWND window, HWND other);

// Moves window to sit centred over its owner, as CentreOver.
void CentreOverOwner(HWND window);

}  // namespace ostrel::win32
