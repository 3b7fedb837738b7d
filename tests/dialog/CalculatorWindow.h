#pragma once

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QFile>
#include <QLineEdit>
#include <QScrollArea>
#include <QTest>
#include <QTimer>
#include <functional>
#include <memory>

#include "dialog/COstrelDlg.h"
#include "dialog/LanguageChooser.h"
#include "resources/BuiltInDocument.h"

namespace ostrel {

// The program's English resources, empty when they cannot be read.
inline ResourceDocument EnglishModule() {
    QFile file(QStringLiteral(OSTREL_ENGLISH_DOCUMENT));
    return file.open(QIODevice::ReadOnly)
               ? ResourceDocument::Parse(file.readAll()).value_or(ResourceDocument())
               : ResourceDocument();
}

// Runs action, closing the modal window it opens; returns that window's title, empty when none.
inline QString ModalWindowDuring(const std::function<void()>& action) {
    QString title;
    QTimer::singleShot(0, [&title] {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal) return;
        title = modal->windowTitle();
        modal->close();
    });
    action();
    return title;
}

// Whether window is shown, with part scrolled into its page's view: on a small screen the
// figures are under the editor.
inline bool ExposedAndInView(QWidget* window, QWidget* part) {
    if (!QTest::qWaitForWindowExposed(window)) return false;
    QWidget* page = part;
    while (page && !qobject_cast<QScrollArea*>(page)) page = page->parentWidget();
    if (page) static_cast<QScrollArea*>(page)->ensureWidgetVisible(part);
    QApplication::processEvents();
    return true;
}

// A language manager that records the button presses.
class RecordingLanguageChooser : public LanguageChooser {
public:
    std::uint16_t CurrentLanguage() const override { return language; }
    void OnLanguageButton(QWidget* /*parent*/) override { ++buttonPresses; }

    std::uint16_t language = 1049;
    int buttonPresses = 0;
};

// The calculator window open on the built-in resources, and what a user does to it.
class CalculatorWindow : public ::testing::Test {
protected:
    void SetUp() override { Open(BuiltInDocument()); }

    void Open(const ResourceDocument& resources) {
        dialog = std::make_unique<COstrelDlg>(resources, BuiltInDocument().Version(), chooser);
        dialog->show();
        QApplication::setActiveWindow(dialog.get());
        ASSERT_TRUE(QTest::qWaitForWindowActive(dialog.get()));
    }

    template <typename Widget = QWidget>
    Widget* Control(int id) const {
        auto* widget = dialog->findChild<Widget*>(QString::number(id));
        EXPECT_NE(widget, nullptr) << "control " << id;
        return widget;
    }

    QString Text(int editId) const { return Control<QLineEdit>(editId)->text(); }

    // Selects the whole text of the edit and types keys over it, one by one.
    void Retype(int editId, const QString& keys) {
        auto* edit = Control<QLineEdit>(editId);
        edit->setFocus();
        QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(edit, keys);
    }

    void ClickButton(int id) {
        auto* button = Control<QAbstractButton>(id);
        QTest::mouseClick(button, Qt::LeftButton, Qt::NoModifier, QPoint(4, button->height() / 2));
    }

    // The calculator's 30 m x 0.25 mm x 0.25 um column at 50 C, typed as a user types it.
    void TypeTheColumn(const QString& inletPressure = QStringLiteral("100")) {
        Retype(1054, "30");
        Retype(1055, "0.25");
        Retype(1050, "0.25");
        Retype(1016, "50");
        Retype(1018, inletPressure);
    }

    // That column, then the oven program window opened from the calculator's menu shortcut.
    CMethodWindow* OpenFromCalculator(const QString& inletPressure = QStringLiteral("100")) {
        TypeTheColumn(inletPressure);
        QTest::keyClick(dialog.get(), Qt::Key_M, Qt::ControlModifier);
        auto* window = dialog->MethodWindow();
        EXPECT_NE(window, nullptr);
        return window;
    }

    // The control of a window of the program by its id.
    template <typename Widget>
    static Widget* In(QWidget* window, int id) {
        auto* widget = window->findChild<Widget*>(QString::number(id));
        EXPECT_NE(widget, nullptr) << id;
        return widget;
    }

    RecordingLanguageChooser chooser;
    std::unique_ptr<COstrelDlg> dialog;
};

}  // namespace ostrel
