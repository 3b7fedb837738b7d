#pragma once

#include <string>

#include "Win32Api.h"

namespace ostrel::win32 {

// Puts text on the clipboard as Unicode text; false when the clipboard cannot be had.
bool CopyTextToClipboard(HWND owner, const std::wstring& text);

// The clipboard's Unicode text; empty when it holds none.
std::wstring ClipboardText(HWND owner);

}  // namespace ostrel::win32
