// The calculator window driven as a user drives it: keys, clicks, drags, gas choices.
#include <QAbstractItemView>
#include <QClipboard>
#include <QComboBox>
#include <QLabel>
#include <QRadioButton>
#include <QSignalSpy>
#include <QStyle>
#include <QToolButton>

#include "CalculatorWindow.h"
#include "widgets/BandSlider.h"
#include "widgets/HorizontalUpDown.h"

namespace ostrel {
namespace {

// An edit's control id and the text it should show, in UTF-8.
struct FieldText {
    int editId;
    const char* text;
};

// The first display: the defaults computed with helium, kPa and an outlet of one atmosphere.
constexpr FieldText kFirstDisplay[] = {
    {1054, "0.1"},   {1055, "0.01"}, {1050, "0.00"},  {1016, "-85"},   {1018, "1.0"},
    {1020, "0.000"}, {1022, "0.2"},  {1024, "101.3"}, {1032, "0.000"}, {1031, "0.0"},
    {1030, "0.759"}, {1029, "0"},    {1052, "0.000"},
};

// The sliders whose user signal must stay silent while the program itself moves them.
const int kSliders[] = {1002, 1003, 1049, 1004, 1005, 1007, 1008, 1009};

// Adds slider access, pixel positions and typed-in starting states to the window fixture. Controls
// are found by number, and each test gets a fresh window showing the defaults.
class CalculatorWindowTest : public CalculatorWindow {
protected:
    BandSlider* Slider(int id) const { return Control<BandSlider>(id); }
    int Position(int sliderId) const { return Slider(sliderId)->value(); }
    QString Label(int id) const { return Control<QLabel>(id)->text(); }

    // The pixel of a slider's track where the handle's centre stands at position.
    QPoint PixelOf(BandSlider& slider, int position) const {
        // The handle's centre cannot reach the ends of the track: it travels the track's width
        // less one handle, starting half a handle in. With a track of 200 pixels from 0 and a
        // handle of 20, the minimum is at 10 and the maximum at 190.
        const int handle = slider.style()->pixelMetric(QStyle::PM_SliderLength, nullptr, &slider);
        const QRect track = slider.contentsRect();
        const int x = track.left() + handle / 2 +
                      QStyle::sliderPositionFromValue(slider.minimum(), slider.maximum(), position,
                                                      track.width() - handle);
        return {x, slider.height() / 2};
    }

    // Presses at the first point, moves through each point and releases at the last, so path must
    // not be empty.
    void Drag(BandSlider& slider, const std::vector<QPoint>& path) {
        QTest::mousePress(&slider, Qt::LeftButton, Qt::NoModifier, path.front());
        for (const QPoint& point : path) {
            // During a drag no button causes the move, but the left one is reported as held; the
            // event is built by hand to say both.
            QMouseEvent move(QEvent::MouseMove, QPointF(point), slider.mapToGlobal(QPointF(point)),
                             Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(&slider, &move);
        }
        QTest::mouseRelease(&slider, Qt::LeftButton, Qt::NoModifier, path.back());
    }

    // Types the column of 30 m: 0.25 mm, 0.25 um, 100 degrees C, 100 kPa, helium.
    void TypeColumnOf30m() {
        // Helium and kPa are not set here: they are the window's defaults, so call this before
        // changing the gas or the unit.
        Retype(1054, "30");
        Retype(1055, "0.25");
        Retype(1050, "0.25");
        Retype(1016, "100");
        Retype(1018, "100");
    }

    // The outlet of 101.3 kPa as "other": the figures of the gas table are for it.
    void TypeOutletOf101_3kPa() {
        // The click has to come first, because the outlet edit is disabled until "other" is
        // chosen. Typing counts even though the edit already reads 101.3: the text shows one
        // decimal, while the value behind it may have more.
        ClickButton(1044);
        Retype(1024, "101.3");
    }
};

TEST_F(CalculatorWindowTest, FirstDisplayShowsTheDefaultsWithHeliumKpaAndOneAtmosphere) {
    for (const FieldText& field : kFirstDisplay) {
        EXPECT_EQ(Text(field.editId), QString::fromUtf8(field.text)) << "edit " << field.editId;
    }
    EXPECT_EQ(Control<QComboBox>(1025)->currentText(), "Гелий");
    EXPECT_TRUE(Control<QRadioButton>(1026)->isChecked());
    EXPECT_TRUE(Control<QRadioButton>(1042)->isChecked());
    EXPECT_EQ(Label(1037), "Давление на входе в колонку, избыточное (кПа)");
    EXPECT_EQ(Label(1040), "Давление на выходе из колонки, абсолютное (кПа)");
    // The label holds both ends of the optimum range, separated by a tab.
    EXPECT_EQ(Label(1048), "16\t38");
    EXPECT_EQ(Position(1003), 10);
    EXPECT_EQ(Position(1049), 0);
    EXPECT_EQ(Position(1004), -85);
    EXPECT_EQ(Position(1009), 1013);
    // The velocity slider moves in steps of 0.1 cm/s, so the range of 16 to 38 becomes a band from
    // 160 to 380.
    EXPECT_EQ(Slider(1008)->BandStart(), 160);
    EXPECT_EQ(Slider(1008)->BandEnd(), 380);
    // The outlet is fixed at one atmosphere, so its slider, edit and spin are all off.
    EXPECT_FALSE(Slider(1009)->isEnabled());
    EXPECT_FALSE(Control(1024)->isEnabled());
    EXPECT_FALSE(Control<HorizontalUpDown>(1023)->IsActive());
}

// Typing 2 after 0.1 makes the length 0.12 m, while the edit goes on showing one decimal. The
// caret stays at the end, so that typing can continue.
TEST_F(CalculatorWindowTest, TypingPastTheShownPrecisionKeepsTheCaret) {
    auto* edit = Control<QLineEdit>(1054);
    edit->setFocus();
    edit->end(false);
    QTest::keyClicks(edit, "2");
    EXPECT_EQ(edit->text(), "0.1");
    EXPECT_EQ(edit->cursorPosition(), 3);
    EXPECT_NE(Text(1030), "0.759") << "the holdup time is computed with 0.12 m";
}

TEST_F(CalculatorWindowTest, ClearingAndRetypingTheLength) {
    auto* edit = Control<QLineEdit>(1054);
    edit->setFocus();
    QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(edit, Qt::Key_Delete);
    // An emptied edit is rewritten as a zero with the caret in front. That is why the 3 typed next
    // gives 30.0 and not 3.0: it lands before the 0.
    EXPECT_EQ(edit->text(), "0.0");
    EXPECT_EQ(edit->cursorPosition(), 0);
    QTest::keyClicks(edit, "3");
    EXPECT_EQ(edit->text(), "30.0");
    EXPECT_EQ(edit->cursorPosition(), 1);
    // The length slider counts tenths of a metre, so 30 m is position 300.
    EXPECT_EQ(Position(1002), 300);
}

TEST_F(CalculatorWindowTest, PastingALengthComputesWithIt) {
    QApplication::clipboard()->setText("30");
    auto* edit = Control<QLineEdit>(1054);
    edit->setFocus();
    QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(edit->text(), "30.0");
    // The pasted text is reformatted to 30.0, but the caret stays behind the two characters that
    // were pasted.
    EXPECT_EQ(edit->cursorPosition(), 2);
    EXPECT_EQ(Position(1002), 300);
}

TEST_F(CalculatorWindowTest, ProgramWritesRaiseNoUserSignal) {
    std::vector<std::unique_ptr<QSignalSpy>> spies;
    for (int id : kSliders) {
        spies.push_back(std::make_unique<QSignalSpy>(Slider(id), &BandSlider::userScrolled));
    }
    QSignalSpy comboSpy(Control<QComboBox>(1025), &QComboBox::currentIndexChanged);
    // Qt emits textEdited for a user's edits and not for setText, so a count of zero shows that
    // the velocity was written by the program.
    QSignalSpy editSpy(Control<QLineEdit>(1022), &QLineEdit::textEdited);
    // Typing a length, switching to psi and choosing another outlet make the window rewrite its
    // other controls. Had those writes counted as user input, the window would answer its own
    // changes.
    Retype(1054, "30");
    ClickButton(1027);
    ClickButton(1044);
    // Proves that the velocity really was rewritten; without that the zero counts below would mean
    // nothing.
    EXPECT_NE(Text(1022), "0.2");
    for (const auto& spy : spies) EXPECT_EQ(spy->count(), 0);
    EXPECT_EQ(comboSpy.count(), 0);
    EXPECT_EQ(editSpy.count(), 0);
}

TEST_F(CalculatorWindowTest, DraggingTheLengthSliderRecomputesAtEveryPosition) {
    BandSlider& slider = *Slider(1002);
    // The inlet pressure is an input, so it must stay where it is while the length moves.
    const int inletPressurePosition = Position(1005);
    // Connected after the window's own binding, so this sees each step's result.
    std::vector<QString> shown;
    QObject::connect(&slider, &BandSlider::userScrolled, [&] {
        shown.push_back(Text(1054));
        EXPECT_EQ(Text(1054), QString::number(slider.value() * 0.1, 'f', 1));
    });
    Drag(slider,
         {PixelOf(slider, 1), PixelOf(slider, 100), PixelOf(slider, 200), PixelOf(slider, 300)});
    // A pixel of the slider may span several positions.
    const int positionsPerPixel = (slider.maximum() - slider.minimum()) / slider.width() + 1;
    // The drag can miss 300 by what one pixel covers. The range is 1 to 1500, so a slider 200
    // pixels wide gives 1499 / 200 + 1 = 8 positions.
    EXPECT_NEAR(slider.value(), 300, positionsPerPixel);
    EXPECT_EQ(Text(1054), QString::number(slider.value() * 0.1, 'f', 1));
    // Four points but three changes: the window opens at 0.1 m, which is position 1, so the first
    // point moves nothing.
    EXPECT_GE(shown.size(), 3u) << "every intermediate position is shown";
    EXPECT_EQ(Position(1005), inletPressurePosition);
    // The first display has a velocity of 0.2 cm/s, position 2.
    EXPECT_NE(Position(1008), 2) << "the velocity slider follows";
}

TEST_F(CalculatorWindowTest, ClickingTheThumbTakesTheLengthTheSliderShows) {
    auto* edit = Control<QLineEdit>(1054);
    edit->setFocus();
    edit->end(false);
    QTest::keyClicks(edit, "2");
    // Computed with 0.12 m, while the edit and the slider both stand at 0.1.
    const QString holdupFor12cm = Text(1030);
    BandSlider& slider = *Slider(1002);
    // The click lands on the handle where it already is, so the position does not change. The
    // length must still become the 0.1 m that the slider stands for, which the new holdup time
    // shows.
    QTest::mouseClick(&slider, Qt::LeftButton, Qt::NoModifier, PixelOf(slider, 1));
    EXPECT_EQ(slider.value(), 1);
    const QString holdupAfterClick = Text(1030);
    EXPECT_NE(holdupAfterClick, holdupFor12cm);
    // Typing a 0 after 0.1 computes with 0.10 m: the same as the slider's 0.1 m.
    edit->end(false);
    QTest::keyClicks(edit, "0");
    EXPECT_EQ(Text(1030), holdupAfterClick);
}

// A key, with the slider position and the length text expected after it.
struct SliderKeyCase {
    Qt::Key key;
    int position;
    const char* length;
};

TEST_F(CalculatorWindowTest, SliderKeysMoveTheLength) {
    // Each step starts where the one before ended, so the order is part of the test: Left gives
    // 1499 because End went to 1500 first.
    const SliderKeyCase cases[] = {
        {Qt::Key_Right, 2, "0.2"},     {Qt::Key_End, 1500, "150.0"},
        {Qt::Key_Left, 1499, "149.9"}, {Qt::Key_PageDown, 1200, "120.0"},
        {Qt::Key_Home, 1, "0.1"},
    };
    BandSlider* slider = Slider(1002);
    slider->setFocus();
    for (const SliderKeyCase& step : cases) {
        QTest::keyClick(slider, step.key);
        EXPECT_EQ(slider->value(), step.position);
        EXPECT_EQ(Text(1054), step.length);
    }
}

TEST_F(CalculatorWindowTest, SpinArrowsStepWithoutLimits) {
    QTest::mouseClick(Control<HorizontalUpDown>(1011)->IncreasingArrow(), Qt::LeftButton);
    EXPECT_EQ(Text(1054), "0.2");
    EXPECT_EQ(Position(1002), 2);
    QTest::mouseClick(Control<HorizontalUpDown>(1051)->DecreasingArrow(), Qt::LeftButton);
    // The arrow goes below zero although the slider cannot: the edit shows -0.01 and the slider
    // waits at its minimum, 0.
    EXPECT_EQ(Text(1050), "-0.01");
    EXPECT_EQ(Position(1049), 0);
}

TEST_F(CalculatorWindowTest, UpAndDownKeysInAnEditStepItsValue) {
    auto* edit = Control<QLineEdit>(1016);
    edit->setFocus();
    // Each key press is one whole degree, starting from the default of -85.
    QTest::keyClick(edit, Qt::Key_Up);
    QTest::keyClick(edit, Qt::Key_Up);
    EXPECT_EQ(edit->text(), "-83");
    QTest::keyClick(edit, Qt::Key_Down);
    EXPECT_EQ(edit->text(), "-84");
    EXPECT_EQ(Position(1004), -84);
}

// What a unit's radio button should lead to: the name in the labels, both pressures as text, and
// the outlet position and inlet maximum of the rescaled sliders.
struct UnitCase {
    int radioId;
    const char* name;
    const char* inletPressure;
    const char* outletPressure;
    int outletPosition;
    int inletMaximum;
};

TEST_F(CalculatorWindowTest, AUnitSwitchConvertsRelabelsAndRescales) {
    // The switches follow one another and end in kPa, where 1.0 must come back. Converting the
    // shown text would not do it: 0.1 psi is 0.69 kPa, which would show as 0.7. The inlet maximum
    // is one pressure in tenths of each unit: 1035.0 kPa is 150.1 psi.
    const UnitCase cases[] = {
        {1027, "psi", "0.1", "14.7", 146, 1501},
        {1028, "бар", "0.010", "1.013", 10, 103},
        {1071, "кгс/см²", "0.010", "1.033", 10, 105},
        {1026, "кПа", "1.0", "101.3", 1013, 10350},
    };
    for (const UnitCase& unit : cases) {
        ClickButton(unit.radioId);
        const QString name = QString::fromUtf8(unit.name);
        EXPECT_TRUE(Control<QRadioButton>(unit.radioId)->isChecked()) << unit.name;
        EXPECT_EQ(Text(1018), unit.inletPressure) << unit.name;
        EXPECT_EQ(Text(1024), unit.outletPressure) << unit.name;
        // The position is cut down where the text is rounded: one atmosphere is 14.696 psi, shown
        // as 14.7 but placed at 146.
        EXPECT_EQ(Position(1009), unit.outletPosition) << unit.name;
        EXPECT_EQ(Slider(1005)->maximum(), unit.inletMaximum) << unit.name;
        EXPECT_EQ(Label(1037), "Давление на входе в колонку, избыточное (" + name + ")");
        EXPECT_EQ(Label(1040), "Давление на выходе из колонки, абсолютное (" + name + ")");
        EXPECT_EQ(Control(1018)->accessibleName(), Label(1037)) << "the edit follows its label";
        EXPECT_EQ(Text(1022), "0.2") << "flows do not change with the unit";
    }
}

// A mode's radio button, the outlet pressure it should show and whether the outlet controls accept
// input.
struct OutletCase {
    int radioId;
    const char* outletPressure;
    bool controlsEnabled;
};

TEST_F(CalculatorWindowTest, OutletModesSetThePressureAndTheOutletControls) {
    // The order matters, since "other" (1044) keeps the pressure of the mode before it: 0.0 after
    // 1043 and 101.3 after 1042. It differs from them in unlocking the controls.
    const OutletCase cases[] = {
        {1043, "0.0", false},
        {1044, "0.0", true},
        {1042, "101.3", false},
        {1044, "101.3", true},
    };
    for (const OutletCase& mode : cases) {
        ClickButton(mode.radioId);
        EXPECT_EQ(Text(1024), mode.outletPressure) << mode.radioId;
        EXPECT_EQ(Slider(1009)->isEnabled(), mode.controlsEnabled) << mode.radioId;
        EXPECT_EQ(Control(1024)->isEnabled(), mode.controlsEnabled) << mode.radioId;
        EXPECT_EQ(Control<HorizontalUpDown>(1023)->IsActive(), mode.controlsEnabled);
    }
    // With "other" the outlet spin is live again.
    QTest::mouseClick(Control<HorizontalUpDown>(1023)->IncreasingArrow(), Qt::LeftButton);
    // One step of the spin is 0.1 kPa.
    EXPECT_EQ(Text(1024), "101.4");
}

TEST_F(CalculatorWindowTest, TheOutletSpinIgnoresClicksInAFixedMode) {
    // The window opens with the outlet at one atmosphere, so the spin is inactive from the start.
    QTest::mouseClick(Control<HorizontalUpDown>(1023)->IncreasingArrow(), Qt::LeftButton);
    EXPECT_EQ(Text(1024), "101.3");
}

// The range label, the slider's band and the computed figures expected for one gas.
struct GasCase {
    const char* name;
    const char* range;
    int bandStart;
    int bandEnd;
    const char* outletFlow;
    const char* velocity;
    const char* holdupTime;
};

TEST_F(CalculatorWindowTest, EachGasShowsItsRangeBandAndResults) {
    // Helium is the first entry, and each Down key moves one further, so the rows must follow the
    // order of the list. The figures agree with each other: for hydrogen, 3000 cm at 60.8 cm/s
    // take 49.3 s, or 0.822 min.
    const GasCase cases[] = {
        {"Водород", "21\t62", 210, 620, "2.207", "60.8", "0.822"},
        {"Азот", "5\t21", 50, 210, "1.089", "30.0", "1.665"},
        {"Аргон/Метан", "5\t18", 50, 180, "0.848", "23.4", "2.140"},
    };
    TypeColumnOf30m();
    TypeOutletOf101_3kPa();
    auto* combo = Control<QComboBox>(1025);
    combo->setFocus();
    for (const GasCase& gas : cases) {
        QTest::keyClick(combo, Qt::Key_Down);
        EXPECT_EQ(combo->currentText(), QString::fromUtf8(gas.name));
        EXPECT_EQ(Label(1048), gas.range) << gas.name;
        // Band positions are ten times the velocities on the label.
        EXPECT_EQ(Slider(1008)->BandStart(), gas.bandStart) << gas.name;
        EXPECT_EQ(Slider(1008)->BandEnd(), gas.bandEnd) << gas.name;
        EXPECT_EQ(Text(1020), gas.outletFlow) << gas.name;
        EXPECT_EQ(Text(1022), gas.velocity) << gas.name;
        EXPECT_EQ(Text(1030), gas.holdupTime) << gas.name;
    }
}

TEST_F(CalculatorWindowTest, AGasPickedWithTheMouse) {
    TypeColumnOf30m();
    TypeOutletOf101_3kPa();
    auto* combo = Control<QComboBox>(1025);
    combo->showPopup();
    QAbstractItemView* list = combo->view();
    // Item rectangles can be relied on once the list is on screen, so the test waits before it
    // looks for the row to click.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(list->window()));
    // Row 1 is hydrogen, and the outlet flow below equals the one found with the keyboard.
    const QRect item = list->visualRect(list->model()->index(1, 0));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, item.center());
    EXPECT_EQ(combo->currentIndex(), 1);
    EXPECT_EQ(Label(1048), "21\t62");
    EXPECT_EQ(Text(1020), "2.207");
}

// Up in the open list moves only its highlight: closed without a choice, the list keeps the last
// gas and the figures stay that gas's, as on Windows, where they follow what the list shows.
TEST_F(CalculatorWindowTest, AGasListClosedWithoutAChoiceKeepsItsGas) {
    TypeColumnOf30m();
    TypeOutletOf101_3kPa();
    auto* combo = Control<QComboBox>(1025);
    combo->setFocus();
    // Three steps from helium lead to entry 3, the argon and methane mixture.
    for (int i = 0; i < 3; ++i) QTest::keyClick(combo, Qt::Key_Down);
    const struct {
        const char* name;
        std::function<void()> close;
    } closers[] = {
        {"Escape", [combo] { QTest::keyClick(combo->view(), Qt::Key_Escape); }},
        // The open list takes every click; one outside it closes it.
        {"click away",
         [combo] {
             // The point lies outside the list, above and to the left of its corner.
             QTest::mouseClick(combo->view()->window(), Qt::LeftButton, Qt::NoModifier, {-20, -20});
         }},
    };
    // The second round needs entry 3 as its start again, which holds if the first round changed
    // nothing.
    for (const auto& closer : closers) {
        combo->showPopup();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(combo->view()->window())) << closer.name;
        QTest::keyClick(combo->view(), Qt::Key_Up);
        // Makes sure that the highlight did move to row 2; otherwise closing the list would prove
        // nothing.
        ASSERT_EQ(combo->view()->currentIndex().row(), 2) << closer.name;
        closer.close();
        EXPECT_FALSE(combo->view()->isVisible()) << closer.name;
        EXPECT_EQ(combo->currentIndex(), 3) << closer.name;
        EXPECT_EQ(Label(1048), "5\t18") << closer.name;
        EXPECT_EQ(Slider(1008)->BandStart(), 50) << closer.name;
        EXPECT_EQ(Text(1020), "0.848") << closer.name;
    }
}

TEST_F(CalculatorWindowTest, TheColumnOf30mWithHelium) {
    TypeColumnOf30m();
    // With the outlet left at one atmosphere. At 27.6 cm/s the 3000 cm take 108.7 s, which is the
    // 1.812 min of the holdup time.
    EXPECT_EQ(Text(1020), "1.001");
    EXPECT_EQ(Text(1022), "27.6");
    EXPECT_EQ(Text(1030), "1.812");
    EXPECT_EQ(Text(1052), "0.462");
}

TEST_F(CalculatorWindowTest, TheInletTemperatureSetsTheInletFlowAlone) {
    TypeColumnOf30m();
    Retype(1029, "250");
    // The inlet flow grows with the absolute temperature: from 0 to 250 C by 523.15 / 273.15 =
    // 1.915, which takes 0.462 to 0.884. The outlet flow stays as it was.
    EXPECT_EQ(Text(1052), "0.884");
    EXPECT_EQ(Text(1020), "1.001");
    // Going back to 0 must restore the first figure exactly, so nothing is left over from the 250.
    Retype(1029, "0");
    EXPECT_EQ(Text(1052), "0.462");
}

TEST_F(CalculatorWindowTest, TheSplitFieldLastEditedStaysTheInput) {
    TypeColumnOf30m();
    // Typing the ratio makes it the input, and the split flow is computed from it.
    Retype(1031, "50");
    EXPECT_EQ(Text(1032), "50.052") << "50 times the flow behind 1.001";
    // Now the flow is the input and the ratio is computed: 25 / 1.001 is 24.97, shown as 25.0.
    Retype(1032, "25");
    EXPECT_EQ(Text(1031), "25.0");
    // A shorter column changes the column flow, which shows which of the two fields is held and
    // which is recomputed.
    Retype(1054, "15");
    EXPECT_EQ(Text(1032), "25.000") << "the split flow stays the input";
    EXPECT_NE(Text(1031), "25.0");
}

}  // namespace
}  // namespace ostrel
