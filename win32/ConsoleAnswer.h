#pragma once

#include <string>

namespace ostrel::win32 {

// Shows the answer of a GUI-subsystem program to its command line where the user who asked sees
// it: in the file or pipe its standard output was redirected to (UTF-8); else in the console of
// the process that started it (cmd.exe, PowerShell), attached for the purpose; else, started with
// no console at all (a shortcut, Explorer), in a message box titled caption. False when the text
// could not be written.
bool ShowAnswer(const std::wstring& text, const std::wstring& caption);

}  // namespace ostrel::win32
