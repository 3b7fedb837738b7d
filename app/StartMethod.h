#pragma once

#include <QString>

namespace ostrel {

class COstrelDlg;

// A method file named at start (the command line, a file opened from the desktop): once the
// calculator is shown, the oven program window opens over it with the file's method, or with a
// message saying why the file was not opened. Nothing happens when the calculator is closed
// before.
void OpenMethodOnceShown(COstrelDlg& calculator, const QString& path);

}  // namespace ostrel
