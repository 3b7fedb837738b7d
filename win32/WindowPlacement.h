#pragma once

#include "Win32Api.h"

namespace ostrel::win32 {

// Where a window of the given size goes to sit centred over owner: its top-left corner, moved
// as little as needed to keep it on the work area, and its caption on it when it is larger.
POINT CentredOver(SIZE window, const RECT& owner, const RECT& workArea);

// A window's size as wanted, as far as the work area has room for it.
SIZE FittedTo(SIZE wanted, const RECT& workArea);

// The work area of the monitor nearest window (the primary one's without a window).
RECT WorkAreaNear(HWND window);

// Moves window to sit centred over another, on the work area of that one's monitor.
void CentreOver(HWND window, HWND other);

// Moves window to sit centred over its owner, as CentreOver.
void CentreOverOwner(HWND window);

}  // namespace ostrel::win32
