/*
 * Checks how a dialog template, measured in dialog units, becomes live Qt widgets. The unit
 * conversion is tested alone first, then a hand-made sample covers the styles, and last the main
 * window's template from the built-in document is built and compared with its own data. The
 * fixture builds the sample anew for each test, before the body runs, and the tests reach its
 * widgets by id through the maps and lists that BuildTemplate returns. Widgets and fonts need a
 * QApplication, so one must exist before any of these tests starts.
 */
#include "dialog/TemplateBuilder.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QButtonGroup>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "resources/BuiltInDocument.h"
#include "resources/ResourceDocument.h"
#include "widgets/BandSlider.h"
#include "widgets/HorizontalUpDown.h"

namespace ostrel {
namespace {

struct UnitCase {
    int baseX;
    int baseY;
    QRect units;
    QRect pixels;
};

TEST(DialogUnitsTest, ConvertAsWindowsDoesRoundingHalves) {
    // A horizontal unit is a quarter of baseX and a vertical one an eighth of baseY. With base 6,
    // x = 7 gives 10.5 and must become 11, which rounding halves to even would turn into 10; with
    // base 15, y = 36 gives 67.5 and becomes 68.
    const UnitCase cases[] = {
        {6, 13, {0, 0, 481, 296}, {0, 0, 722, 481}},
        {6, 13, {7, 39, 34, 8}, {11, 63, 51, 13}},
        {7, 15, {76, 36, 212, 15}, {133, 68, 371, 28}},
        {8, 16, {1, 1, 3, 7}, {2, 2, 6, 14}},
    };
    for (const UnitCase& unit : cases) {
        const DialogUnits units{unit.baseX, unit.baseY};
        const QRect& r = unit.units;
        EXPECT_EQ(units.ToPixels(r.x(), r.y(), r.width(), r.height()), unit.pixels);
    }
}

TEST(DialogUnitsTest, BaseUnitsFollowTheFont) {
    QFont small = QApplication::font();
    // Sizes are set in pixels, not points, so the ratio of two does not depend on the screen's
    // resolution.
    small.setPixelSize(10);
    QFont large = small;
    large.setPixelSize(20);
    const DialogUnits smallUnits = DialogUnits::Of(small);
    const DialogUnits largeUnits = DialogUnits::Of(large);
    // Two zero bases would pass the comparisons below, so zero is ruled out first. Those allow a
    // small difference because the bases are whole numbers, and a rounding error in the small one
    // is doubled.
    EXPECT_GT(smallUnits.baseX, 0);
    EXPECT_NEAR(largeUnits.baseX, 2 * smallUnits.baseX, 1);
    EXPECT_NEAR(largeUnits.baseY, 2 * smallUnits.baseY, 2);
}

ControlTemplate Control(int id, const char* kind, QStringList styles, const char* text = "") {
    ControlTemplate control;
    control.id = id;
    control.kind = kind;
    control.styles = std::move(styles);
    control.text = QString::fromUtf8(text);
    // Every control gets the same size and no position of its own, so sample tests should not rely
    // on where the controls lie.
    control.w = 40;
    control.h = 12;
    return control;
}

// A small template with one of each kind and style that matters.
DialogTemplate SampleTemplate() {
    DialogTemplate sample;
    sample.caption = "Sample";
    sample.width = 200;
    sample.height = 100;
    // The order matters: the up-down 13 takes the edit just before it as its buddy, and each radio
    // button with WS_GROUP starts a group that the following ones join.
    sample.controls = {
        Control(10, "static", {"SS_LEFT", "WS_GROUP"}, "Length"),
        Control(11, "trackbar", {"WS_TABSTOP", "WS_GROUP", "TBS_ENABLESELRANGE"}),
        Control(12, "edit", {"WS_BORDER", "WS_TABSTOP"}),
        Control(13, "updown", {"UDS_HORZ", "UDS_ARROWKEYS", "UDS_AUTOBUDDY"}),
        Control(14, "edit", {"WS_BORDER", "WS_TABSTOP", "ES_READONLY"}),
        Control(15, "edit", {"WS_BORDER", "WS_TABSTOP", "WS_DISABLED"}),
        Control(16, "combobox", {"CBS_DROPDOWNLIST", "WS_TABSTOP"}),
        Control(20, "radio", {"BS_AUTORADIOBUTTON", "WS_GROUP"}, "A"),
        Control(21, "radio", {"BS_AUTORADIOBUTTON"}, "B"),
        Control(22, "radio", {"BS_AUTORADIOBUTTON", "WS_GROUP"}, "C"),
        Control(23, "radio", {"BS_AUTORADIOBUTTON"}, "D"),
        Control(-1, "groupbox", {"BS_GROUPBOX"}, "Frame"),
        Control(30, "button", {"BS_PUSHBUTTON", "WS_TABSTOP"}, "Go"),
        Control(31, "mystery", {"WS_TABSTOP"}),
    };
    // Index 11 is the group box, so a control inserted before it shifts this index. At 300 by 300
    // units the box is larger than the 200 by 100 dialog, whose size must still come from the
    // template.
    sample.controls[11].w = 300;
    sample.controls[11].h = 300;
    return sample;
}

class TemplateBuilderTest : public ::testing::Test {
protected:
    template <typename Widget>
    Widget* Find(int id) const {
        // An id that was not built makes at() throw, which fails the test, while a widget of
        // another class gives null. Comparing the result with null therefore checks the kind.
        return qobject_cast<Widget*>(built.controls.at(id));
    }

    // Must stay declared before built, whose initializer passes this dialog to BuildTemplate.
    QDialog dialog;
    BuiltTemplate built = BuildTemplate(dialog, SampleTemplate(), BuiltInDocument());
};

TEST_F(TemplateBuilderTest, CreatesEachKnownKindInTemplateOrderNamedById) {
    QStringList names;
    for (QWidget* widget : built.order) names << widget->objectName();
    EXPECT_EQ(names, QStringList({"10", "11", "12", "13", "14", "15", "16", "20", "21", "22", "23",
                                  "-1", "30"}));
    EXPECT_NE(Find<BandSlider>(11), nullptr);
    EXPECT_NE(Find<HorizontalUpDown>(13), nullptr);
    EXPECT_NE(Find<QComboBox>(16), nullptr);
    EXPECT_EQ(built.controls.count(31), 0u) << "an unknown kind is left out";
    EXPECT_EQ(dialog.windowTitle(), "Sample");
    EXPECT_EQ(dialog.size(), QSize(built.units.ToPixelsX(200), built.units.ToPixelsY(100)));
}

TEST_F(TemplateBuilderTest, AppliesTheStylesThatMatter) {
    EXPECT_TRUE(Find<QLineEdit>(14)->isReadOnly());
    EXPECT_EQ(Find<QLineEdit>(14)->focusPolicy(), Qt::StrongFocus) << "read-only, still a stop";
    EXPECT_FALSE(Find<QLineEdit>(15)->isEnabled());
    EXPECT_FALSE(Find<QComboBox>(16)->isEditable());
    EXPECT_EQ(Find<HorizontalUpDown>(13)->Buddy(), Find<QLineEdit>(12));
    EXPECT_EQ(Find<HorizontalUpDown>(13)->focusPolicy(), Qt::NoFocus);
    EXPECT_FALSE(Find<QRadioButton>(20)->focusPolicy() & Qt::TabFocus);
    // Qt makes push buttons inside a QDialog auto-default, which lets Enter press them, so the
    // builder has to turn this off.
    EXPECT_FALSE(Find<QPushButton>(30)->autoDefault());
}

TEST_F(TemplateBuilderTest, RadioGroupsRunFromOneGroupStyleToTheNext) {
    auto* a = Find<QRadioButton>(20);
    auto* b = Find<QRadioButton>(21);
    auto* c = Find<QRadioButton>(22);
    ASSERT_NE(a->group(), nullptr);
    EXPECT_EQ(a->group(), b->group());
    EXPECT_NE(a->group(), c->group());
    EXPECT_TRUE(a->group()->exclusive());
    // The order tells the groups apart. If all the buttons shared one group, checking b last would
    // clear c; here it may clear only a.
    a->setChecked(true);
    c->setChecked(true);
    b->setChecked(true);
    EXPECT_FALSE(a->isChecked());
    EXPECT_TRUE(c->isChecked()) << "the other group keeps its check";
}

TEST_F(TemplateBuilderTest, LabelsNameTheirControlsForAccessibility) {
    EXPECT_EQ(built.controls.at(10)->accessibleName(), "Length");
    EXPECT_EQ(built.controls.at(20)->accessibleName(), "A");
    EXPECT_EQ(built.controls.at(30)->accessibleName(), "Go");
}

TEST(MainTemplateTest, EveryControlOfTheMainWindowIsNamedAndPlaced) {
    QDialog dialog;
    const std::optional<DialogTemplate> main = BuiltInDocument().Dialog(102);
    ASSERT_TRUE(main.has_value());
    const BuiltTemplate built = BuildTemplate(dialog, *main, BuiltInDocument());
    // The loop pairs widgets with template entries by index. A control left out for its unknown
    // kind would shift every later pair, so the test stops here if the counts differ.
    ASSERT_EQ(built.order.size(), main->controls.size());
    for (size_t i = 0; i < built.order.size(); ++i) {
        const ControlTemplate& control = main->controls[i];
        QWidget* widget = built.order[i];
        EXPECT_EQ(widget->objectName(), QString::number(control.id));
        EXPECT_EQ(widget->pos(),
                  QPoint(built.units.ToPixelsX(control.x), built.units.ToPixelsY(control.y)));
        EXPECT_TRUE(dialog.rect().contains(widget->geometry())) << control.id;
        // Filled at start-up: the range text and the language button.
        const bool startsEmpty = control.id == 1048 || control.id == 1001;
        // Controls without a positive id, like the sample's frame with -1, may go unnamed.
        if (control.id > 0 && !startsEmpty) {
            EXPECT_FALSE(widget->accessibleName().isEmpty()) << control.id;
        }
    }
    // One label names several controls: the length edit 1054, its arrows 1011 and control 1002 all
    // carry the same text.
    EXPECT_EQ(built.controls.at(1054)->accessibleName(), "Длина (м)");
    EXPECT_EQ(built.controls.at(1011)->accessibleName(), "Длина (м)");
    EXPECT_EQ(built.controls.at(1002)->accessibleName(), "Длина (м)");
    EXPECT_EQ(built.controls.at(1025)->accessibleName(), "Газ-носитель");
}

}  // namespace
}  // namespace ostrel
