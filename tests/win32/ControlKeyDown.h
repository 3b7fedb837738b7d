#pragma once

#include <windows.h>

namespace ostrel::win32 {

// The Ctrl key held for as long as the owner lives, as GetKeyState sees it.
class ControlKeyDown {
public:
    ControlKeyDown() { SetControl(0x80); }
    ~ControlKeyDown() { SetControl(0); }
    ControlKeyDown(const ControlKeyDown&) = delete;
    ControlKeyDown& operator=(const ControlKeyDown&) = delete;

private:
    static void SetControl(BYTE state) {
        BYTE keys[256];
        GetKeyboardState(keys);
        keys[VK_CONTROL] = state;
        keys[VK_LCONTROL] = state;
        SetKeyboardState(keys);
    }
};

}  // namespace ostrel::win32
