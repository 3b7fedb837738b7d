// The window apart from the calculator: start-up, caption, keys, Tab order, menus, About box.
#include <QAbstractItemView>
#include <QComboBox>
#include <QFile>
#include <QGuiApplication>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QTimer>
#include <algorithm>

#include "CalculatorWindow.h"
#include "dialog/CAboutDlg.h"
#include "widgets/DropDownComboBox.h"

namespace ostrel {
namespace {

using namespace Qt::StringLiterals;

// A failed open or parse is recorded as a test failure, and the caller still gets a document to go
// on with, a default-built one.
ResourceDocument EnglishDocument() {
    QFile file(QStringLiteral(OSTREL_ENGLISH_DOCUMENT));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    std::optional<ResourceDocument> document = ResourceDocument::Parse(file.readAll());
    // EXPECT is used because a fatal ASSERT can only return from a function that returns void.
    EXPECT_TRUE(document.has_value());
    return document.value_or(ResourceDocument());
}

using WindowBehaviourTest = CalculatorWindow;

TEST_F(WindowBehaviourTest, CaptionCarriesTheProductVersion) {
    // Two blanks separate the title from the version, whose macro is joined to the literal at
    // compile time.
    EXPECT_EQ(dialog->windowTitle(), "Калькулятор давления и потока  " OSTREL_PRODUCT_VERSION);
}

TEST_F(WindowBehaviourTest, AnotherVersionRecordShowsItsOwnNumbers) {
    const struct {
        std::array<int, 4> numbers;
        bool hasProductVersion;
        const char* title;
    } cases[] = {
        {{2, 0, 3, 4}, true, "Калькулятор давления и потока  2.0.3.4"},
        {{0, 0, 0, 0}, true, "Калькулятор давления и потока  0.0.0.0"},
        {{0, 0, 0, 0}, false, "Калькулятор давления и потока"},
    };
    for (const auto& c : cases) {
        VersionRecord version;
        version.productVersion = c.numbers;
        version.hasProductVersion = c.hasProductVersion;
        // Each case builds a temporary window of its own, so the fixture's window keeps its own
        // version.
        EXPECT_EQ(COstrelDlg(BuiltInDocument(), version, chooser).windowTitle(), c.title);
    }
}

TEST_F(WindowBehaviourTest, StartsWithTheFocusOnTheLengthSlider) {
    EXPECT_EQ(QApplication::focusWidget(), Control(1002));
}

TEST_F(WindowBehaviourTest, FixedSizeCentredWithoutMinimiseOrMaximise) {
    // Equal minimum and maximum sizes leave the user no size to drag the window to.
    EXPECT_EQ(dialog->minimumSize(), dialog->maximumSize());
    const Qt::WindowFlags flags = dialog->windowFlags();
    EXPECT_FALSE(flags & Qt::WindowMinimizeButtonHint);
    EXPECT_FALSE(flags & Qt::WindowMaximizeButtonHint);
    EXPECT_TRUE(flags & Qt::WindowCloseButtonHint);
    // Centred where the window fits the screen, else kept on it from its left or top edge.
    const QRect screen = dialog->screen()->availableGeometry();
    // The frame, not the client area, is what has to be centred, so the title bar counts towards
    // the height.
    const QRect frame = dialog->frameGeometry();
    // Used once for each axis. A frame 400 wide on a screen 1000 wide from 0 belongs at 0 + (1000
    // - 400) / 2 = 300, and one 1200 wide belongs at 0. Two pixels of slack absorb rounding.
    const auto expectCentred = [](int start, int size, int screenStart, int screenSize) {
        const int expected =
            size <= screenSize ? screenStart + (screenSize - size) / 2 : screenStart;
        EXPECT_NEAR(start, expected, 2);
    };
    expectCentred(frame.x(), frame.width(), screen.x(), screen.width());
    expectCentred(frame.y(), frame.height(), screen.y(), screen.height());
}

struct LanguageCase {
    std::uint16_t language;
    const char* buttonText;
};

TEST_F(WindowBehaviourTest, LanguageButtonNamesTheCurrentLanguage) {
    // The last case shows that a language without a label here leaves the button blank.
    const LanguageCase cases[] = {{1049, "RUS"}, {1033, "ENG"}, {1031, ""}};
    for (const LanguageCase& language : cases) {
        // The language has to be set before Open, so that the new window finds it when it labels
        // its button.
        chooser.language = language.language;
        Open(BuiltInDocument());
        EXPECT_EQ(Control<QPushButton>(1001)->text(), language.buttonText) << language.language;
    }
}

TEST_F(WindowBehaviourTest, LanguageButtonGoesToTheLanguageManager) {
    ClickButton(1001);
    // The press is counted by the chooser the window was given, and the window stays open behind
    // it.
    EXPECT_EQ(chooser.buttonPresses, 1);
    EXPECT_TRUE(dialog->isVisible());
}

// The ids that Tab (or Shift+Tab) visits from the focused control until it comes round again.
QStringList TabRound(Qt::KeyboardModifiers modifiers) {
    // The round starts wherever the focus is, so callers must place the focus first. Controls are
    // told apart by object name, which holds the numeric id as text.
    QStringList visited{QApplication::focusWidget()->objectName()};
    // The cap ends the walk if Tab never returns to the start; the longest round expected below
    // has 25 stops.
    for (int i = 0; i < 40; ++i) {
        // The focus is looked up afresh for each press, since the key must go to the control that
        // the previous press reached.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, modifiers);
        if (QApplication::focusWidget()->objectName() == visited.front()) break;
        visited << QApplication::focusWidget()->objectName();
    }
    return visited;
}

QStringList Reversed(QStringList ids) {
    // The first id stays in place because both directions start from the same control: A B C D
    // becomes A D C B. The list must not be empty, or begin() + 1 would pass its end.
    std::reverse(ids.begin() + 1, ids.end());
    return ids;
}

struct TabCase {
    std::vector<int> clicks;  // radio buttons clicked first
    QStringList visits;       // from slider 1002, in template order
};

// Tab enters each radio group at its checked button; disabled controls are skipped.
TEST_F(WindowBehaviourTest, TabWalksTheTemplateOrderEnteringRadioGroupsAtTheCheckedButton) {
    // In the second case the two clicks bring 1009 and 1024 into the round. They also change where
    // Tab enters the groups: 1071 replaces 1026, and 1044 replaces 1042.
    const TabCase cases[] = {
        {{}, {"1002", "1003", "1004", "1005", "1007", "1008", "1054", "1055",
              "1016", "1018", "1020", "1022", "1025", "1026", "1030", "1031",
              "1032", "1042", "1049", "1050", "1029", "1052", "1001"}},
        {{1071, 1044}, {"1002", "1003", "1004", "1005", "1007", "1008", "1009", "1054", "1055",
                        "1016", "1018", "1020", "1022", "1024", "1025", "1071", "1030", "1031",
                        "1032", "1044", "1049", "1050", "1029", "1052", "1001"}},
    };
    for (const TabCase& tab : cases) {
        Open(BuiltInDocument());
        for (int id : tab.clicks) ClickButton(id);
        // Clicking radio buttons can move the focus, so it is put back on the control that heads
        // the expected lists.
        Control(1002)->setFocus();
        EXPECT_EQ(TabRound(Qt::NoModifier), tab.visits);
        // The forward round ends with the focus back on its first control, so the backward round
        // starts there too.
        EXPECT_EQ(TabRound(Qt::ShiftModifier), Reversed(tab.visits));
    }
}

struct ArrowCase {
    int from;
    Qt::Key key;
    int to;
};

// Arrows move within the group in template order, wrapping round, and choose as a click does.
TEST_F(WindowBehaviourTest, ArrowsMoveWithinARadioGroupAndChooseTheButton) {
    // The order of the rows matters: within each group a row starts at the button the row before
    // it chose, so the button left is the checked one. 1071 follows 1028 in the template, hence
    // the step from 1071 to 1026 is the wrap.
    const ArrowCase cases[] = {
        {1026, Qt::Key_Right, 1027}, {1027, Qt::Key_Down, 1028},  {1028, Qt::Key_Right, 1071},
        {1071, Qt::Key_Right, 1026}, {1026, Qt::Key_Left, 1071},  {1071, Qt::Key_Up, 1028},
        {1042, Qt::Key_Right, 1043}, {1043, Qt::Key_Right, 1044}, {1044, Qt::Key_Down, 1042},
        {1042, Qt::Key_Left, 1044},
    };
    for (const ArrowCase& arrow : cases) {
        Control(arrow.from)->setFocus();
        QTest::keyClick(Control(arrow.from), arrow.key);
        EXPECT_EQ(QApplication::focusWidget(), Control(arrow.to)) << arrow.from;
        EXPECT_TRUE(Control<QRadioButton>(arrow.to)->isChecked()) << arrow.from;
        EXPECT_FALSE(Control<QRadioButton>(arrow.from)->isChecked()) << arrow.from;
    }
    // The choice reached the calculator: "other" enables the outlet's controls.
    EXPECT_TRUE(Control(1024)->isEnabled());
    // The first group's last row ends on 1028, and the label names that unit in brackets.
    EXPECT_EQ(Control<QLabel>(1037)->text(), "Давление на входе в колонку, избыточное (бар)");
}

TEST_F(WindowBehaviourTest, EscapeAndEnterLeaveTheWindowOpenAndChangeNothing) {
    // A slider, an edit, a combo box and a push button take turns with the focus. A plain Qt
    // dialog closes on Escape and lets Enter press its default button, so each kind of control has
    // to be tried.
    for (int id : {1002, 1054, 1025, 1001}) {
        Control(id)->setFocus();
        QTest::keyClick(Control(id), Qt::Key_Escape);
        QTest::keyClick(Control(id), Qt::Key_Return);
        QTest::keyClick(Control(id), Qt::Key_Enter);
        EXPECT_TRUE(dialog->isVisible()) << id;
    }
    EXPECT_EQ(Text(1054), "0.1");
    EXPECT_EQ(chooser.buttonPresses, 0) << "Enter clicks no button";
}

TEST_F(WindowBehaviourTest, EscapeWithTheGasListOpenOnlyClosesTheList) {
    auto* combo = Control<QComboBox>(1025);
    combo->showPopup();
    // The list's window must be on screen before the key is sent, or the test would not exercise
    // an open list.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(combo->view()->window()));
    ASSERT_TRUE(Control<DropDownComboBox>(1025)->IsDroppedDown());
    // Here the key goes to the list itself; the next test sends it to the window.
    QTest::keyClick(combo->view(), Qt::Key_Escape);
    EXPECT_FALSE(Control<DropDownComboBox>(1025)->IsDroppedDown());
    EXPECT_FALSE(combo->view()->isVisible());
    EXPECT_TRUE(dialog->isVisible());
    // Closing by Escape leaves the selected gas as it was.
    EXPECT_EQ(combo->currentIndex(), 0);
}

TEST_F(WindowBehaviourTest, EscapeSentToTheWindowWithTheListOpenClosesOnlyTheList) {
    auto* combo = Control<DropDownComboBox>(1025);
    combo->showPopup();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(combo->view()->window()));
    // The window receives the key although the list is open, so it must close the list instead of
    // treating the key as its own.
    QTest::keyClick(dialog.get(), Qt::Key_Escape);
    EXPECT_FALSE(combo->IsDroppedDown());
    EXPECT_TRUE(dialog->isVisible());
}

TEST_F(WindowBehaviourTest, CloseButtonAndWindowMenuCloseEndTheWindow) {
    dialog->close();
    EXPECT_FALSE(dialog->isVisible());
    // The first close ends the fixture's window, so a fresh one is needed to try the menu's
    // command.
    Open(BuiltInDocument());
    dialog->OnSysCommand(COstrelDlg::kCloseCommand);
    EXPECT_FALSE(dialog->isVisible());
}

TEST_F(WindowBehaviourTest, BuiltInResourcesOfferOnlyTheMethodWindowInTheWindowMenu) {
    QMenu* menu = dialog->WindowMenu();
    ASSERT_NE(menu, nullptr);
    // With these resources the menu has no About entry; the English document below gives two
    // entries.
    ASSERT_EQ(menu->actions().size(), 1);
    EXPECT_EQ(menu->actions().front()->text(), BuiltInDocument().String(301));
}

TEST_F(WindowBehaviourTest, SystemCommands16To31OpenTheAboutBox) {
    // These sixteen commands differ only in their low four bits: 31 with those bits cleared is 16,
    // while 32 stays 32. Windows keeps those bits of a system command for its own use.
    for (int command = 16; command <= 31; ++command) {
        EXPECT_EQ(ModalWindowDuring([&] { dialog->OnSysCommand(command); }), "О Ostrel") << command;
    }
    // 32 is the first command past the range, and the empty caption means that no modal window
    // appeared.
    EXPECT_EQ(ModalWindowDuring([&] { dialog->OnSysCommand(32); }), "");
    EXPECT_TRUE(dialog->isVisible());
}

TEST_F(WindowBehaviourTest, TheEnglishModuleOffersAboutInTheWindowMenu) {
    const ResourceDocument english = EnglishDocument();
    Open(english);
    QMenu* menu = dialog->WindowMenu();
    ASSERT_NE(menu, nullptr);
    ASSERT_EQ(menu->actions().size(), 2);
    // About stands first and the method window last, so front() is the entry triggered below.
    EXPECT_EQ(menu->actions().front()->text(), english.String(101));
    EXPECT_EQ(menu->actions().back()->text(), english.String(301));
    const QString about = english.Dialog(100)->caption;
    EXPECT_EQ(ModalWindowDuring([&] { menu->actions().front()->trigger(); }), about);

    // The closing call is queued before the key press. A menu that runs its own event loop holds
    // up keyClick until it closes, so the close has to come from inside that loop.
    QTimer::singleShot(0, [] {
        if (QWidget* popup = QApplication::activePopupWidget()) popup->close();
    });
    QTest::keyClick(dialog.get(), Qt::Key_Space, Qt::AltModifier);
    EXPECT_TRUE(dialog->isVisible());
}

TEST_F(WindowBehaviourTest, TheWindowKeepsTheResourcesItWasOpenedOn) {
    // Held by pointer so that the document can be destroyed while the window is still open.
    auto english = std::make_unique<ResourceDocument>(EnglishDocument());
    // The expected text must be taken while the document still exists.
    const QString inletLabel = english->String(124).replace("%s", "psi");
    Open(*english);
    english.reset();
    // Choosing another unit makes the window rewrite its inlet label after the caller's document
    // has gone, so it must have kept the resources itself.
    ClickButton(1027);
    EXPECT_EQ(Control<QLabel>(1037)->text(), inletLabel);
}

// The About box the window opens: the text of its version line.
QString AboutVersionLineOf(COstrelDlg& window) {
    QString line;
    // Queued first because OnSysCommand does not return while the modal box is open. The timer
    // fires inside the box's event loop, while `line` is still in scope.
    QTimer::singleShot(0, [&line] {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal) return;
        // Without a box or a label of this name the result stays empty, and the comparison in the
        // test fails.
        if (auto* label = modal->findChild<QLabel*>(QStringLiteral("1064"))) line = label->text();
        // Closing the box ends its modal loop and lets OnSysCommand return.
        modal->close();
    });
    window.OnSysCommand(16);
    return line;
}

TEST_F(WindowBehaviourTest, AboutBoxNamesTheVersionTheCaptionNames) {
    const ResourceDocument english = EnglishDocument();
    // A null `resources` selects the built-in document. The version line puts a no-break space
    // before the number, while the caption uses two plain blanks; with no product version both end
    // at the name.
    const struct {
        const ResourceDocument* resources;
        std::array<int, 4> numbers;
        bool hasProductVersion;
        QString line;
        QString caption;
    } cases[] = {
        {&english,
         {1, 1, 0, 1},
         true,
         u"Ostrel, version\u00a01.1.0.1"_s,
         u"Pressure and Flow Calculator  1.1.0.1"_s},
        {&english,
         {2, 0, 3, 4},
         true,
         u"Ostrel, version\u00a02.0.3.4"_s,
         u"Pressure and Flow Calculator  2.0.3.4"_s},
        {nullptr,
         {1, 1, 0, 1},
         true,
         u"Ostrel, версия\u00a01.1.0.1"_s,
         u"Калькулятор давления и потока  1.1.0.1"_s},
        {nullptr, {0, 0, 0, 0}, false, u"Ostrel"_s, u"Калькулятор давления и потока"_s},
    };
    for (const auto& c : cases) {
        VersionRecord version;
        version.productVersion = c.numbers;
        version.hasProductVersion = c.hasProductVersion;
        const ResourceDocument& resources = c.resources ? *c.resources : BuiltInDocument();
        COstrelDlg window(resources, version, chooser);
        EXPECT_EQ(window.windowTitle(), c.caption);
        EXPECT_EQ(AboutVersionLineOf(window), c.line);
    }
}

TEST_F(WindowBehaviourTest, AboutBoxClosesWithOkAndEscape) {
    CAboutDlg about(BuiltInDocument(), dialog->ProductVersionText(), dialog.get());
    // One box is shown and closed twice, so it must also open again after being dismissed. The
    // button is found by its object name, "1".
    for (const auto& close : std::vector<std::function<void()>>{
             [&] { QTest::mouseClick(about.findChild<QPushButton*>("1"), Qt::LeftButton); },
             [&] { QTest::keyClick(&about, Qt::Key_Escape); }}) {
        about.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&about));
        close();
        EXPECT_FALSE(about.isVisible());
    }
}

TEST_F(WindowBehaviourTest, ResourcesWithoutTheTemplateOpenNoWindow) {
    // An empty object is valid input, so parsing succeeds, but it holds no dialog template.
    const std::optional<ResourceDocument> empty = ResourceDocument::Parse("{}");
    ASSERT_TRUE(empty.has_value());
    COstrelDlg window(*empty, BuiltInDocument().Version(), chooser);
    // The result -1 comes back at once, without a modal loop that the test would have to end.
    EXPECT_EQ(window.DoModal(), -1);
    EXPECT_FALSE(window.isVisible());
    EXPECT_EQ(CAboutDlg(*empty, QStringLiteral("1.2.3.4")).DoModal(), -1);
}

}  // namespace
}  // namespace ostrel
