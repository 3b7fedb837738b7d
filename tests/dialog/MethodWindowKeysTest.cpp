// The oven program window by keyboard alone: Tab through every control, Ctrl+Tab between the
// tabs, and a mnemonic on each label, in both languages.
#include <QAbstractButton>
#include <QFile>
#include <QKeySequence>
#include <QLabel>
#include <QSet>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>
#include <QTableWidget>
#include <algorithm>

#include "CalculatorWindow.h"
#include "ids/MethodWindowIds.h"
#include "method_window/CMethodWindow.h"

namespace ostrel {
namespace {

using namespace method_ids;

// More than the window has controls: a walk that has not come back by then never will.
constexpr int kMaxSteps = 200;

// The controls of the program tab in the order a user reads them: the column, the program, the
// plot's choices, the table and its files.
const int kReadingOrder[] = {
    kProgramColumn.gasCombo,
    kProgramColumn.lengthBox,
    kProgramColumn.diameterBox,
    kProgramColumn.filmBox,
    kProgramColumn.outletCombo,
    kInletPressureBox,
    kInitialTemperatureBox,
    kInitialHoldBox,
    kRampTable,
    kAddRampButton,
    kRemoveRampButton,
    kTableStepBox,
    kQuantityCombo,
    kXAxisCombo,
    kMarkerBox,
    kFigureTable,
    kSaveCsvButton,
    kSavePngButton,
    kSaveSvgButton,
};

QString Name(const QWidget* widget) {
    return widget->objectName().isEmpty() ? QString::fromLatin1(widget->metaObject()->className())
                                          : widget->objectName();
}

class MethodWindowKeysTest : public CalculatorWindow, public ::testing::WithParamInterface<bool> {
protected:
    CMethodWindow* OpenWindow() {
        if (!GetParam()) Open(EnglishModule());
        QTest::keyClick(dialog.get(), Qt::Key_M, Qt::ControlModifier);
        auto* window = dialog->MethodWindow();
        EXPECT_NE(window, nullptr);
        if (!window) return nullptr;
        QApplication::setActiveWindow(window);
        EXPECT_TRUE(QTest::qWaitForWindowActive(window));
        return window;
    }

    // What Tab may stop at now: shown, enabled, taking focus by Tab, standing for itself.
    static QList<QWidget*> TabStops(QWidget* window) {
        QList<QWidget*> stops;
        for (QWidget* widget : window->findChildren<QWidget*>()) {
            if (widget->isVisible() && widget->isEnabled() &&
                (widget->focusPolicy() & Qt::TabFocus) == Qt::TabFocus && !widget->focusProxy()) {
                stops << widget;
            }
        }
        return stops;
    }

    // The widgets that take the focus, key by key, until it comes back to the first.
    static QList<QWidget*> Walk(QWidget* first, Qt::Key key, Qt::KeyboardModifiers modifiers) {
        first->setFocus(Qt::TabFocusReason);
        QList<QWidget*> visited{QApplication::focusWidget()};
        for (int step = 0; step < kMaxSteps; ++step) {
            QTest::keyClick(QApplication::focusWidget(), key, modifiers);
            QWidget* now = QApplication::focusWidget();
            if (!now || now == visited.front()) break;
            visited << now;
        }
        return visited;
    }

    static QTabWidget* Tabs(CMethodWindow* window) { return window->findChild<QTabWidget*>(); }
};

TEST_P(MethodWindowKeysTest, TabVisitsEveryControlOnceInReadingOrderAndShiftTabGoesBack) {
    CMethodWindow* window = OpenWindow();
    ASSERT_NE(window, nullptr);
    for (const int tab : {0, 1}) {
        Tabs(window)->setCurrentIndex(tab);
        QApplication::processEvents();
        const QList<QWidget*> stops = TabStops(window);
        ASSERT_GT(stops.size(), 6);
        const QList<QWidget*> forward = Walk(stops.front(), Qt::Key_Tab, Qt::NoModifier);
        QStringList names;
        for (const QWidget* widget : forward) names << Name(widget);
        SCOPED_TRACE(names.join(' ').toStdString());
        EXPECT_EQ(QSet<QWidget*>(forward.begin(), forward.end()).size(), forward.size());
        EXPECT_EQ(QSet<QWidget*>(forward.begin(), forward.end()),
                  QSet<QWidget*>(stops.begin(), stops.end()));
        EXPECT_EQ(QApplication::focusWidget(), forward.front()) << "Tab comes back to the start";

        QList<QWidget*> backward = Walk(forward.front(), Qt::Key_Backtab, Qt::ShiftModifier);
        std::reverse(backward.begin() + 1, backward.end());
        EXPECT_EQ(backward, forward);
        if (tab != 0) continue;
        int last = -1;
        for (const int id : kReadingOrder) {
            const int at = names.indexOf(QString::number(id));
            EXPECT_GT(at, last) << "control " << id;
            last = std::max(last, at);
        }
    }
}

TEST_P(MethodWindowKeysTest, CtrlTabSwitchesTabsFromAnyControlEvenTheTables) {
    CMethodWindow* window = OpenWindow();
    ASSERT_NE(window, nullptr);
    QTabWidget* tabs = Tabs(window);
    for (const int id : {kRampTable, kFigureTable, kInitialTemperatureBox, kQuantityCombo}) {
        SCOPED_TRACE(id);
        tabs->setCurrentIndex(0);
        auto* control = window->findChild<QWidget*>(QString::number(id));
        ASSERT_NE(control, nullptr);
        control->setFocus(Qt::TabFocusReason);
        QTest::keyClick(control, Qt::Key_Tab, Qt::ControlModifier);
        EXPECT_EQ(tabs->currentIndex(), 1);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab,
                        Qt::ControlModifier | Qt::ShiftModifier);
        EXPECT_EQ(tabs->currentIndex(), 0);
    }
}

// Each label of a field has a mnemonic of its own in its tab that takes the focus to the field;
// the buttons' mnemonics clash with none of them.
TEST_P(MethodWindowKeysTest, EveryFieldLabelHasItsOwnMnemonicThatFocusesItsField) {
    CMethodWindow* window = OpenWindow();
    ASSERT_NE(window, nullptr);
    for (const int tab : {0, 1}) {
        Tabs(window)->setCurrentIndex(tab);
        QApplication::processEvents();
        QWidget* page = Tabs(window)->currentWidget();
        QMap<int, QString> taken;
        const auto take = [&taken](const QString& text) {
            const QKeyCombination key = QKeySequence::mnemonic(text)[0];
            EXPECT_NE(key.key(), Qt::Key_unknown) << text.toStdString();
            EXPECT_FALSE(taken.contains(key.key()))
                << text.toStdString() << " and " << taken.value(key.key()).toStdString();
            taken.insert(key.key(), text);
            return key;
        };
        for (QAbstractButton* button : page->findChildren<QAbstractButton*>()) {
            if (button->isVisible() && !button->text().isEmpty()) take(button->text());
        }
        int labels = 0;
        for (QLabel* label : page->findChildren<QLabel*>()) {
            if (!label->isVisible() || !label->buddy()) continue;
            SCOPED_TRACE(label->text().toStdString());
            ++labels;
            const QKeyCombination key = take(label->text());
            if (!label->buddy()->isEnabled()) continue;
            Tabs(window)->tabBar()->setFocus();
            // By code and text: the test library spells only Latin keys by code alone.
            const QString letter = QString(QChar(static_cast<char16_t>(key.key()))).toLower();
            QTest::sendKeyEvent(QTest::Click, window, key.key(), letter, Qt::AltModifier);
            EXPECT_EQ(QApplication::focusWidget(), label->buddy());
        }
        EXPECT_GE(labels, tab == 0 ? 13 : 8);
    }
}

// Built-in Russian, then the English module.
INSTANTIATE_TEST_SUITE_P(BothLanguages, MethodWindowKeysTest, ::testing::Values(true, false),
                         [](const ::testing::TestParamInfo<bool>& info) {
                             return info.param ? "Russian" : "English";
                         });

}  // namespace
}  // namespace ostrel
