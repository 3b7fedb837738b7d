// Long random sessions through the real window: typing, pasting, slider keys and drags, arrow
// clicks, unit, outlet and gas changes, and the language button with a profile that cannot be
// written. After every action the window must still be sound. The seed and the number of actions
// come from OSTREL_SESSION_SEED and OSTREL_SESSION_ACTIONS, so that a long run repeats exactly.
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QTemporaryDir>
#include <QToolButton>
#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <random>

#include "CalculatorWindow.h"
#include "app/COstrelApp.h"
#include "app/Profile.h"
#include "app/ResourceLanguage.h"
#include "calculator/Quantity.h"
#include "display/NumberText.h"
#include "ids/ResourceIds.h"

namespace ostrel {
namespace {

// Drives one dialog through a seeded series of user actions and checks its state after each. The
// fixture builds the profile, the language choice and the dialog in that order, then takes away
// write permission and starts collecting Qt messages. Each turn of the test draws an action, then
// runs ExpectSound and ExpectSlidersAtTheirValues, and the first fatal failure ends the session.
// Typing and pasting record the resulting text in a map that ExpectSound uses to tell user text
// from program text.
constexpr std::uint32_t kDefaultSeed = 20261216;
constexpr int kDefaultActions = 1500;
constexpr int kLongestTyping = 12;
constexpr int kLongestPaste = 300;

// The order of these arrays is part of what a seed means: Pick draws an index, so adding, removing
// or moving an entry changes the session an old seed produces.
constexpr std::array kEdits = {
    ids::kColumnLengthEdit,      ids::kInnerDiameterEdit,  ids::kFilmThicknessEdit,
    ids::kColumnTemperatureEdit, ids::kInletPressureEdit,  ids::kOutletFlowEdit,
    ids::kAverageVelocityEdit,   ids::kOutletPressureEdit, ids::kSplitFlowEdit,
    ids::kSplitRatioEdit,        ids::kHoldupTimeEdit,     ids::kInletTemperatureEdit,
    ids::kInletFlowEdit};
constexpr std::array kSliders = {ids::kColumnLengthSlider,    ids::kInnerDiameterSlider,
                                 ids::kFilmThicknessSlider,   ids::kColumnTemperatureSlider,
                                 ids::kInletPressureSlider,   ids::kOutletFlowSlider,
                                 ids::kAverageVelocitySlider, ids::kOutletPressureSlider};
constexpr std::array kSpins = {ids::kColumnLengthSpin,    ids::kInnerDiameterSpin,
                               ids::kFilmThicknessSpin,   ids::kColumnTemperatureSpin,
                               ids::kInletPressureSpin,   ids::kOutletFlowSpin,
                               ids::kAverageVelocitySpin, ids::kOutletPressureSpin};
constexpr std::array kRadios = {ids::kKpaRadio,        ids::kPsiRadio,           ids::kBarRadio,
                                ids::kKgfPerCm2Radio,  ids::kOneAtmosphereRadio, ids::kVacuumRadio,
                                ids::kOtherOutletRadio};
constexpr std::array kSliderKeys = {Qt::Key_Left,   Qt::Key_Right,    Qt::Key_Up,   Qt::Key_Down,
                                    Qt::Key_PageUp, Qt::Key_PageDown, Qt::Key_Home, Qt::Key_End};

// Every warning Qt reports during the session, which must stay empty.
QStringList qtWarnings;

// Notes about the machine rather than the program: the offscreen platform says the first of
// every message box, and Qt's shaper the second of scripts that no installed font covers.
const QString kOffscreenSizeHints =
    QStringLiteral("This plugin does not support propagateSizeHints()");
const QString kScriptWithoutFont = QStringLiteral("OpenType support missing for");

// qInstallMessageHandler takes a plain function pointer, which is why the list lives at namespace
// scope and not in the fixture. The size-hint note must match whole, while the font note is
// matched by its start because more text follows it.
void RecordWarning(QtMsgType type, const QMessageLogContext& /*context*/, const QString& text) {
    if (type == QtDebugMsg || type == QtInfoMsg || text == kOffscreenSizeHints ||
        text.trimmed().startsWith(kScriptWithoutFont)) {
        return;
    }
    qtWarnings.append(text);
}

// An unset, malformed, negative or too large value leaves ok false and falls back to the default
// seed.
std::uint32_t SeedFromEnvironment() {
    bool ok = false;
    const auto seed = qEnvironmentVariable("OSTREL_SESSION_SEED").toUInt(&ok);
    return ok ? seed : kDefaultSeed;
}

// A zero or negative number is accepted as given, and the test loop then performs no action.
int ActionsFromEnvironment() {
    bool ok = false;
    const int actions = qEnvironmentVariableIntValue("OSTREL_SESSION_ACTIONS", &ok);
    return ok ? actions : kDefaultActions;
}

// A text the program wrote: the fixed-point rendering of the number it shows.
bool IsRendering(const QString& text) {
    // The test is a round trip: parse the text, print it again with as many decimals as it has,
    // and compare. "12.50" has two decimals and comes back the same, but "012.5" comes back as
    // "12.5" and so is not a rendering. Text a user typed can pass as well, if it happens to be in
    // that form.
    const std::string utf8 = text.toStdString();
    const std::size_t point = utf8.find('.');
    const int decimals = point == std::string::npos ? 0 : static_cast<int>(utf8.size() - point - 1);
    return !utf8.empty() && FormatFixed(ParseLeadingNumber(utf8), decimals) == utf8;
}

class RandomSessionTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(folder.isValid());
        ASSERT_TRUE(QFile::copy(QStringLiteral(OSTREL_ENGLISH_DOCUMENT),
                                folder.filePath(QStringLiteral("ostrelENU.dll"))));
        profile = std::make_unique<Profile>(QStringLiteral("ostrel-session"));
        profile->SetRegistryKey(COstrelApp::kProfileKey);
        languages = std::make_unique<ResourceLanguage>(
            *profile, folder.filePath(QStringLiteral("ostrel")), BuiltInDocument());
        languages->SelectStartLanguage();
        dialog = std::make_unique<COstrelDlg>(languages->CurrentResources(),
                                              languages->ExecutableVersion(), *languages);
        dialog->show();
        QApplication::setActiveWindow(dialog.get());
        ASSERT_TRUE(QTest::qWaitForWindowActive(dialog.get()));
        // Only now, because the start language has been selected and the window is active.
        // Clearing the list just before the handler goes in means that the session starts with no
        // messages from the setup.
        MakeProfileUnwritable();
        qtWarnings.clear();
        previousHandler = qInstallMessageHandler(RecordWarning);
    }

    void TearDown() override {
        qInstallMessageHandler(previousHandler);
        // The configuration folder is not part of the temporary folder and outlives the test, so
        // its write permission has to be given back.
        QFile::setPermissions(configHome, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }

    // The profile's folder loses its write permission, so saving the language choice fails.
    void MakeProfileUnwritable() {
        configHome = qEnvironmentVariable("XDG_CONFIG_HOME");
        ASSERT_FALSE(configHome.isEmpty());
        QDir().mkpath(configHome);
        // Read and execute permission stay, so the folder can still be entered and its files read;
        // only writing to it is refused. The folder must exist first, hence the mkpath.
        QFile::setPermissions(configHome, QFile::ReadOwner | QFile::ExeOwner);
    }

    // Widgets are found by object name, which is the decimal form of the control id. findChild
    // gives null when no child has both that name and that type, and callers use the result
    // directly, so every id in the arrays must belong to a widget of the type requested.
    template <typename Widget = QWidget>
    Widget* Control(int id) const {
        return dialog->findChild<Widget*>(QString::number(id));
    }

    // Both ends of the distribution are inclusive, hence N - 1; the array must not be empty.
    template <typename T, std::size_t N>
    T Pick(const std::array<T, N>& choices) {
        return choices[std::uniform_int_distribution<std::size_t>(0, N - 1)(random)];
    }

    // Gives 0 to n - 1, so Below(3) is 0, 1 or 2. n must be at least 1.
    int Below(int n) { return std::uniform_int_distribution<int>(0, n - 1)(random); }

    // Any characters: the ones numbers are made of, letters, controls and far Unicode.
    QString RandomText(int longest) {
        static const QString kCharacters =
            QStringLiteral("0123456789.,-+eE  xinfa\t\u00a0\u0660\u2212\u00e9\u044f");
        QString text;
        for (int n = Below(longest + 1); n > 0; --n) {
            // About one character in ten is any code unit from U+0001 to U+D7FF. The range leaves
            // out the null character and stops just short of the surrogates, which would be
            // invalid unpaired.
            text +=
                Below(10) == 0 ? QChar(Below(0xd7ff) + 1) : kCharacters[Below(kCharacters.size())];
        }
        return text;
    }

    // Each character as a key press carrying its text: QTest's key clicks take Latin-1 only.
    static void TypeText(QLineEdit* edit, const QString& text) {
        for (const QChar c : text) {
            QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
            // sendEvent delivers at once and does not take ownership, so events on the stack are
            // enough and the edit has handled each key before the next.
            QApplication::sendEvent(edit, &press);
            QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, QString(c));
            QApplication::sendEvent(edit, &release);
        }
    }

    void Type() {
        const int id = Pick(kEdits);
        auto* edit = Control<QLineEdit>(id);
        edit->setFocus();
        // Half the time everything is selected first, so that the typing replaces the old text
        // instead of adding to it.
        if (Below(2) == 0) QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
        if (Below(4) == 0) QTest::keyClick(edit, Qt::Key_Backspace);
        TypeText(edit, RandomText(kLongestTyping));
        // Stores what the edit holds, not what was sent, since an edit need not accept every
        // character.
        typed[id] = edit->text();
    }

    void Paste() {
        const int id = Pick(kEdits);
        auto* edit = Control<QLineEdit>(id);
        QGuiApplication::clipboard()->setText(RandomText(kLongestPaste));
        edit->setFocus();
        // Nothing is selected first, so the paste goes in wherever earlier actions left the cursor
        // or the selection.
        QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
        typed[id] = edit->text();
    }

    void PressSliderKey() {
        auto* slider = Control<QSlider>(Pick(kSliders));
        slider->setFocus();
        QTest::keyClick(slider, Pick(kSliderKeys));
    }

    void DragSlider() {
        auto* slider = Control<QSlider>(Pick(kSliders));
        const int y = slider->height() / 2;
        QTest::mousePress(slider, Qt::LeftButton, Qt::NoModifier,
                          QPoint(Below(slider->width()), y));
        // The move may leave the slider by up to 20 pixels on either side: for a width of 100, x
        // runs from -20 to 119. This exercises drags past both ends.
        QTest::mouseMove(slider, QPoint(Below(slider->width() + 40) - 20, y));
        QTest::mouseRelease(slider, Qt::LeftButton, Qt::NoModifier,
                            QPoint(Below(slider->width()), y));
    }

    void ClickArrow() {
        const auto arrows = Control(Pick(kSpins))->findChildren<QToolButton*>();
        if (arrows.isEmpty()) return;
        QTest::mouseClick(arrows[Below(static_cast<int>(arrows.size()))], Qt::LeftButton);
    }

    void ClickRadio() {
        // Clicks near the top left corner, because the default point is the centre, which on a
        // button wider than its label can miss the part that responds.
        QTest::mouseClick(Control<QRadioButton>(Pick(kRadios)), Qt::LeftButton, {}, QPoint(4, 4));
    }

    void ChooseGas() {
        auto* combo = Control<QComboBox>(ids::kCarrierGasCombo);
        combo->setFocus();
        QTest::keyClick(combo, Below(2) == 0 ? Qt::Key_Down : Qt::Key_Up);
    }

    void PressLanguageButton() {
        // A message box running its own event loop would keep mouseClick from returning, so the
        // click is handed to ModalWindowDuring as a callback.
        ModalWindowDuring([this] {
            QTest::mouseClick(Control<QPushButton>(ids::kLanguageButton), Qt::LeftButton);
        });
    }

    void DoRandomAction() {
        switch (Below(9)) {
            case 0:
            case 1:
                Type();
                break;
            case 2:
                Paste();
                break;
            case 3:
                PressSliderKey();
                break;
            case 4:
                DragSlider();
                break;
            case 5:
                ClickArrow();
                break;
            case 6:
                ClickRadio();
                break;
            case 7:
                ChooseGas();
                break;
            default:
                // One draw in ninety presses the button, about 17 times in 1500 actions; the other
                // draws that land here do nothing, and the checks still run.
                if (Below(10) == 0) PressLanguageButton();
                break;
        }
    }

    // Every slider stands where the value its edit shows puts it, within one step, or at the
    // end of its range when the value lies beyond. A text the program wrote stands for any value
    // within half its last digit (the inner diameter shows 0.01 mm, its slider counts 0.001).
    void ExpectSlidersAtTheirValues(int action) {
        for (const int sliderId : kSliders) {
            const Quantity* quantity = QuantityOfSlider(sliderId);
            ASSERT_NE(quantity, nullptr);
            const auto* slider = Control<QSlider>(sliderId);
            const QString text = Control<QLineEdit>(quantity->editId)->text();
            const double value = ParseLeadingNumber(text.toStdString());
            // Typed text counts as exact. A rendering of "0.25" may stand for 0.245 to 0.255,
            // which spans about ten positions of a slider with a step of 0.001.
            const double halfDigit = IsRendering(text) ? HalfLastDigit(text) : 0;
            const auto positionOf = [&](double v) {
                return std::clamp<std::int32_t>(
                    ColumnState::SliderPosition(v, quantity->sliderStep), slider->minimum(),
                    slider->maximum());
            };
            const std::int32_t below = positionOf(value - halfDigit);
            const std::int32_t above = positionOf(value + halfDigit);
            // Sorting the two ends keeps the range valid whichever way positions run as the value
            // grows.
            const std::int32_t lowest = std::min(below, above);
            const std::int32_t highest = std::max(below, above);
            ASSERT_TRUE(slider->value() >= lowest - 1 && slider->value() <= highest + 1)
                << "action " << action << ", slider " << sliderId << " at " << slider->value()
                << " for \"" << text.toStdString() << "\", expected " << lowest << " to "
                << highest;
        }
    }

    // "2.5" has one decimal and gives 0.05; "30" has none and gives 0.5.
    static double HalfLastDigit(const QString& rendering) {
        const qsizetype point = rendering.indexOf(QLatin1Char('.'));
        const qsizetype decimals = point < 0 ? 0 : rendering.size() - point - 1;
        return 0.5 * std::pow(10.0, -static_cast<double>(decimals));
    }

    // Every edit shows either what the user typed into it or a rendering the program wrote.
    void ExpectSound(int action) {
        ASSERT_TRUE(qtWarnings.isEmpty())
            << "action " << action << ": " << qtWarnings.join('\n').toStdString();
        for (const int id : kEdits) {
            const QString text = Control<QLineEdit>(id)->text();
            const auto userText = typed.find(id);
            if (userText != typed.end() && userText->second == text) continue;
            // Once the program has replaced the user's text, the entry goes, so the old text
            // cannot excuse the edit if it turns up there later.
            typed.erase(id);
            ASSERT_TRUE(IsRendering(text))
                << "action " << action << ", edit " << id << ": \"" << text.toStdString() << '"';
        }
    }

    // Members are destroyed in reverse order, so the dialog goes before the languages and profile
    // it was built on, and the folder goes last.
    QTemporaryDir folder;
    QString configHome;
    std::unique_ptr<Profile> profile;
    std::unique_ptr<ResourceLanguage> languages;
    std::unique_ptr<COstrelDlg> dialog;
    // Null makes TearDown install Qt's default handler if SetUp stopped before saving one.
    QtMessageHandler previousHandler = nullptr;
    // The single source of chance: one extra draw anywhere shifts all later actions of a seed.
    std::mt19937 random{SeedFromEnvironment()};
    std::map<int, QString> typed;
};

TEST_F(RandomSessionTest, EveryActionLeavesTheWindowSound) {
    const int actions = ActionsFromEnvironment();
    std::cout << "seed " << SeedFromEnvironment() << ", " << actions << " actions\n";
    for (int action = 0; action < actions; ++action) {
        DoRandomAction();
        ExpectSound(action);
        // A failed ASSERT returns only from the helper it is in, so the loop has to ask for itself
        // whether to stop.
        if (HasFatalFailure()) return;
        ExpectSlidersAtTheirValues(action);
        if (HasFatalFailure()) return;
    }
}

}  // namespace
}  // namespace ostrel
