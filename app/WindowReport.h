#pragma once

#include <QStringList>

class QWidget;

namespace ostrel {

// A window as a script sees it: "caption: <title>", "text: <text>" when the window shows one
// itself (a message box), then "<id>: <text>" for each control (a child whose object name is its
// decimal resource id) that shows a text, in the order of the window's children.
QStringList DescribeWindow(const QWidget& window);

// Once the event loop runs: writes the description of the window the user sees (the active
// modal window), then of every other window shown, each after an empty line, to standard output;
// then closes every window, so the program ends.
void PrintWindowOnceShown();

}  // namespace ostrel
