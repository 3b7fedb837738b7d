/*
 * Turns live widgets into text by reading Qt properties by name, so no control class has to be
 * known here. Printing waits on a zero timer, gathers the visible top-level windows, writes their
 * joined lines in one go and then closes the windows.
 */
#include "WindowReport.h"

#include <QApplication>
#include <QTimer>
#include <QVariant>
#include <QWidget>
#include <cstdio>

namespace ostrel {
namespace {

// Labels, buttons and edits carry "text"; a combo box shows its current item; a slider has none
// (an invalid variant).
QVariant ShownText(const QWidget& control) {
    // An empty text is still a valid variant, so a cleared edit prints its id with nothing after
    // it.
    const QVariant text = control.property("text");
    return text.isValid() ? text : control.property("currentText");
}

// "1001" passes; an empty name or a word does not, which leaves out unnamed inner widgets.
bool IsControlId(const QString& name) {
    bool isNumber = false;
    name.toInt(&isNumber);
    return isNumber;
}

}  // namespace

QStringList DescribeWindow(const QWidget& window) {
    QStringList lines{QStringLiteral("caption: ") + window.windowTitle()};
    const QVariant ownText = window.property("text");
    if (ownText.isValid()) lines << QStringLiteral("text: ") + ownText.toString();
    for (const QWidget* control : window.findChildren<QWidget*>()) {
        if (!IsControlId(control->objectName())) continue;
        const QVariant text = ShownText(*control);
        if (text.isValid()) lines << control->objectName() + QStringLiteral(": ") + text.toString();
    }
    return lines;
}

void PrintWindowOnceShown() {
    QTimer::singleShot(0, [] {
        const QWidget* modal = QApplication::activeModalWidget();
        QList<const QWidget*> shown;
        if (modal && modal->isVisible()) shown << modal;
        for (const QWidget* window : QApplication::topLevelWidgets()) {
            // The modal window is top-level too and is already listed first.
            if (window != modal && window->isVisible()) shown << window;
        }
        QStringList lines;
        for (const QWidget* window : shown) {
            // Each description has at least its caption, so lines is empty only before the first
            // window.
            if (!lines.isEmpty()) lines << QString();
            lines << DescribeWindow(*window);
        }
        if (!lines.isEmpty()) {
            const QByteArray text = lines.join(QLatin1Char('\n')).toUtf8() + '\n';
            std::fwrite(text.constData(), 1, static_cast<size_t>(text.size()), stdout);
            std::fflush(stdout);
        }
        QApplication::closeAllWindows();
    });
}

}  // namespace ostrel
