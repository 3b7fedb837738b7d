#pragma once

#include <algorithm>

#include "Win32Api.h"

// GDI+'s headers use min and max unqualified, which Win32Api.h keeps out of the global namespace.
namespace Gdiplus {
using std::max;
using std::min;
}  // namespace Gdiplus
#include <gdiplus.h>

namespace ostrel::win32 {

// GDI+ started for as long as the owner lives; sessions nest.
class GdiPlusSession {
public:
    GdiPlusSession() {
        const Gdiplus::GdiplusStartupInput input;
        Gdiplus::GdiplusStartup(&token, &input, nullptr);
    }
    ~GdiPlusSession() { Gdiplus::GdiplusShutdown(token); }
    GdiPlusSession(const GdiPlusSession&) = delete;
    GdiPlusSession& operator=(const GdiPlusSession&) = delete;

private:
    ULONG_PTR token = 0;
};

}  // namespace ostrel::win32
