/*
 * Works out window positions in screen coordinates and applies them. CentreOverOwner looks up the
 * owner and passes it to CentreOver, which measures both windows and has CentredOver place each
 * axis separately through CentredStart. No state is kept between calls.
 */
#include "WindowPlacement.h"

#include <algorithm>

namespace ostrel::win32 {

namespace {

// The start of a span of the given length centred over [ownerStart, ownerEnd), kept within
// [areaStart, areaEnd); a span longer than the area starts where the area does.
LONG CentredStart(LONG length, LONG ownerStart, LONG ownerEnd, LONG areaStart, LONG areaEnd) {
    const LONG centred = ownerStart + (ownerEnd - ownerStart - length) / 2;
    // The max must be applied last: a 1200 span in an area of 0 to 1000 gets -200 from min, and
    // max brings it back to 0. A 300 span over an owner at 900 to 1100 centres at 850 and is
    // pulled back to 700.
    return std::max(areaStart, std::min(centred, areaEnd - length));
}

}  // namespace

POINT CentredOver(SIZE window, const RECT& owner, const RECT& workArea) {
    return {CentredStart(window.cx, owner.left, owner.right, workArea.left, workArea.right),
            CentredStart(window.cy, owner.top, owner.bottom, workArea.top, workArea.bottom)};
}

SIZE FittedTo(SIZE wanted, const RECT& workArea) {
    return {std::min(wanted.cx, workArea.right - workArea.left),
            std::min(wanted.cy, workArea.bottom - workArea.top)};
}

RECT WorkAreaNear(HWND window) {
    MONITORINFO monitor{};
    // GetMonitorInfoW fails unless cbSize is set first.
    monitor.cbSize = sizeof(monitor);
    GetMonitorInfoW(MonitorFromWindow(window, MONITOR_DEFAULTTOPRIMARY), &monitor);
    return monitor.rcWork;
}

void CentreOverOwner(HWND window) {
    CentreOver(window, GetWindow(window, GW_OWNER));
}

void CentreOver(HWND window, HWND owner) {
    if (owner == nullptr) return;
    RECT frame;
    RECT ownerFrame;
    MONITORINFO monitor{};
    monitor.cbSize = sizeof(monitor);
    // If any of these queries fails, the window stays where it was.
    if (!GetWindowRect(window, &frame) || !GetWindowRect(owner, &ownerFrame) ||
        !GetMonitorInfoW(MonitorFromWindow(owner, MONITOR_DEFAULTTONEAREST), &monitor)) {
        return;
    }
    const SIZE size{frame.right - frame.left, frame.bottom - frame.top};
    const POINT corner = CentredOver(size, ownerFrame, monitor.rcWork);
    SetWindowPos(window, nullptr, corner.x, corner.y, 0, 0,
                 SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

}  // namespace ostrel::win32
