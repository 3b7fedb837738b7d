/*
 * A zero timer defers the opening to the event loop; the dialog as context cancels it if destroyed
 * first.
 */
#include "StartMethod.h"

#include <QTimer>

#include "dialog/COstrelDlg.h"
#include "method_window/CMethodWindow.h"

namespace ostrel {

void OpenMethodOnceShown(COstrelDlg& calculator, const QString& path) {
    QTimer::singleShot(0, &calculator, [&calculator, path] {
        if (calculator.isVisible()) calculator.OpenMethodWindow()->OpenMethodFile(path);
    });
}

}  // namespace ostrel
