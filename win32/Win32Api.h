#pragma once

// windows.h with the settings the front end builds with. Include this instead of windows.h:
// windows.h defines LoadString as a macro, which would rename DialogControls::LoadString.
#ifndef UNICODE
#define UNICODE
#endif
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>
// windows.h first: the common controls header needs its types.
#include <commctrl.h>

#undef LoadString
