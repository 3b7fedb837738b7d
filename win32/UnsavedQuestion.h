#pragma once

#include <string>

#include "Win32Api.h"

namespace ostrel::win32 {

// A warning message box whose Yes, No and Cancel buttons carry the texts given (the system's own
// would be "Yes" and "No" in the system's language): IDYES, IDNO or IDCANCEL as the user answers.
// Escape and the close button give IDCANCEL.
int AskWithButtons(HWND owner, const std::wstring& text, const std::wstring& caption,
                   const std::wstring& yesText, const std::wstring& noText,
                   const std::wstring& cancelText);

// The user's documents folder; empty when the system names none.
std::wstring DocumentsFolder();

}  // namespace ostrel::win32
