#pragma once

#include <utility>

#include "Win32Api.h"

namespace ostrel::win32 {

// The device context of a window's client area from GetDC, given back to that window when the
// owner goes. Moves but never copies.
class WindowDc {
public:
    explicit WindowDc(HWND window) : window(window), device(GetDC(window)) {}
    ~WindowDc() { Reset(); }

    WindowDc(WindowDc&& other) noexcept
        : window(other.window), device(std::exchange(other.device, nullptr)) {}
    WindowDc& operator=(WindowDc&& other) noexcept {
        if (this != &other) {
            Reset();
            window = other.window;
            device = std::exchange(other.device, nullptr);
        }
        return *this;
    }
    WindowDc(const WindowDc&) = delete;
    WindowDc& operator=(const WindowDc&) = delete;

    HDC Get() const { return device; }

private:
    void Reset() {
        if (HDC released = std::exchange(device, nullptr)) ReleaseDC(window, released);
    }

    HWND window;
    HDC device;
};

}  // namespace ostrel::win32
