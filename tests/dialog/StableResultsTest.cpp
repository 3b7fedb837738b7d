// The window's results stay put when the user changes no input, and come back when a request
// that no inlet pressure meets is corrected.
#include <QClipboard>
#include <QStringList>
#include <QToolButton>
#include <vector>

#include "CalculatorWindow.h"
#include "widgets/HorizontalUpDown.h"

namespace ostrel {
namespace {

// The thirteen edits in exchange order.
constexpr int kEdits[] = {1054, 1055, 1050, 1016, 1018, 1020, 1022,
                          1024, 1032, 1031, 1030, 1029, 1052};

// One user action. For the text actions id names an edit, for Click a button and for the arrows a
// spin control. Only Retype and Paste read text, so the other kinds leave it at its default.
struct UserStep {
    enum Kind { Retype, Clear, Paste, PasteShown, Click, RaisingArrow, LoweringArrow };
    Kind kind;
    int id;
    const char* text = "";
};

// The 30 m column: 0.25 mm, 0.25 um, 100 degrees C, 100 kPa, helium, split ratio 50.
const std::vector<UserStep> kColumnOf30m = {
    {UserStep::Retype, 1054, "30"},   {UserStep::Retype, 1055, "0.25"},
    {UserStep::Retype, 1050, "0.25"}, {UserStep::Retype, 1016, "100"},
    {UserStep::Retype, 1018, "100"},  {UserStep::Retype, 1031, "50"},
};

class StableResults : public CalculatorWindow {
protected:
    void Perform(const std::vector<UserStep>& steps) {
        for (const UserStep& step : steps) {
            switch (step.kind) {
                case UserStep::Retype:
                    CalculatorWindow::Retype(step.id, step.text);
                    break;
                case UserStep::Clear:
                    CalculatorWindow::Retype(step.id, {});
                    // Delete removes a selection, or else just the character after the cursor, so
                    // emptying the whole edit depends on the selection that the Retype call before
                    // it leaves.
                    QTest::keyClick(Control(step.id), Qt::Key_Delete);
                    break;
                case UserStep::Paste:
                    PasteOver(step.id, step.text);
                    break;
                case UserStep::PasteShown:
                    // The text is read when the step runs, not when the table is built, so the
                    // paste puts back exactly what the edit shows at that moment, rounding
                    // included.
                    PasteOver(step.id, Text(step.id));
                    break;
                case UserStep::Click:
                    ClickButton(step.id);
                    break;
                case UserStep::RaisingArrow:
                    QTest::mouseClick(Control<HorizontalUpDown>(step.id)->IncreasingArrow(),
                                      Qt::LeftButton);
                    break;
                case UserStep::LoweringArrow:
                    QTest::mouseClick(Control<HorizontalUpDown>(step.id)->DecreasingArrow(),
                                      Qt::LeftButton);
                    break;
            }
        }
    }

    // Replaces an edit's text through the clipboard and the paste shortcut, so the text arrives in
    // one piece instead of key by key. The clipboard is shared by the whole application and keeps
    // this text afterwards.
    void PasteOver(int editId, const QString& text) {
        QApplication::clipboard()->setText(text);
        CalculatorWindow::Retype(editId, {});
        QTest::keyClick(Control(editId), Qt::Key_V, Qt::ControlModifier);
    }

    // Collects inputs and results alike, in the order of kEdits, so two snapshots can be compared
    // entry by entry.
    QStringList Shown() const {
        QStringList texts;
        for (const int id : kEdits) texts << Text(id);
        return texts;
    }
};

struct UnchangedCase {
    const char* name;
    std::vector<UserStep> setUp;  // after the 30 m column
    std::vector<UserStep> nothingChanged;
    int watchedEdit;
    const char* watchedText;  // what it shows before and after
};

// GoogleTest finds this overload through the argument's namespace and uses it in failure messages;
// without it the parameter would print as raw bytes.
void PrintTo(const UnchangedCase& c, std::ostream* out) {
    *out << c.name;
}

// clang-format off
const UnchangedCase kUnchangedCases[] = {
    {"UnitRoundTripAroundARetypedLength",
     {{UserStep::Retype, 1018, "103.0"}},
     {{UserStep::Click, 1027}, {UserStep::Retype, 1054, "30"}, {UserStep::Click, 1026}},
     1018, "103.0"},
    {"KgfPerCm2RoundTripAroundARetypedLength",
     {{UserStep::Retype, 1018, "103.0"}},
     {{UserStep::Click, 1071}, {UserStep::Retype, 1054, "30"}, {UserStep::Click, 1026}},
     1024, "101.3"},
    {"VelocitySolvedThenLengthRetyped",
     {{UserStep::Retype, 1022, "30"}},
     {{UserStep::Retype, 1054, "30"}},
     1020, "1.126"},
    {"FlowSolvedInPsiThenLengthRetyped",
     {{UserStep::Click, 1027}, {UserStep::Retype, 1020, "1"}},
     {{UserStep::Retype, 1054, "30"}},
     1020, "1.000"},
    {"SolvedPressurePastedAsShown",
     {{UserStep::Retype, 1022, "30"}},
     {{UserStep::PasteShown, 1018}},
     1020, "1.126"},
    {"LengthArrowsUpAndDown",
     {{UserStep::Retype, 1022, "30"}},
     {{UserStep::RaisingArrow, 1011}, {UserStep::LoweringArrow, 1011}},
     1020, "1.126"},
};
// clang-format on

class UnchangedInputs : public StableResults,
                        public ::testing::WithParamInterface<UnchangedCase> {};

// Guards against results being recomputed from rounded texts. For example, 103.0 kPa is 14.94 psi;
// read back from a text of 14.9 it would return as 102.7, and the first case would fail.
TEST_P(UnchangedInputs, LeaveEveryResultAsShown) {
    const UnchangedCase& c = GetParam();
    Perform(kColumnOf30m);
    Perform(c.setUp);
    // Proves that the set-up took effect. Otherwise a case whose set-up did nothing could still
    // pass, since both snapshots would agree.
    ASSERT_EQ(Text(c.watchedEdit), c.watchedText);
    const QStringList before = Shown();

    Perform(c.nothingChanged);

    EXPECT_EQ(Shown(), before);
    EXPECT_EQ(Text(c.watchedEdit), c.watchedText);
}

// The case's name becomes part of the test's name, so a new case needs a unique name made of
// letters and digits only.
INSTANTIATE_TEST_SUITE_P(Sessions, UnchangedInputs, ::testing::ValuesIn(kUnchangedCases),
                         [](const auto& info) { return std::string(info.param.name); });

// A request that cannot be met and the step that ends it. The correction need not touch the edit
// that caused the trouble: a pasted flow of -5 is cleared by retyping the length, and a pasted
// "nan" velocity by retyping 1016 with the value it already had.
struct UnmetCase {
    const char* name;
    std::vector<UserStep> unmet;
    std::vector<UserStep> corrected;
};

void PrintTo(const UnmetCase& c, std::ostream* out) {
    *out << c.name;
}

// clang-format off
const UnmetCase kUnmetCases[] = {
    {"FlowArrowOnAClearedLength",
     {{UserStep::Clear, 1054}, {UserStep::RaisingArrow, 1019}},
     {{UserStep::Retype, 1054, "30"}}},
    {"NegativeFlowPasted",
     {{UserStep::Paste, 1020, "-5"}},
     {{UserStep::Retype, 1054, "30"}}},
    {"NotANumberPastedAsVelocity",
     {{UserStep::Paste, 1022, "nan"}},
     {{UserStep::Retype, 1016, "100"}}},
};
// clang-format on

class UnmetRequest : public StableResults, public ::testing::WithParamInterface<UnmetCase> {};

TEST_P(UnmetRequest, KeepsTheInletPressureAndCorrectingRestoresEveryResult) {
    const UnmetCase& c = GetParam();
    Perform(kColumnOf30m);
    const QStringList before = Shown();

    Perform(c.unmet);
    // The unmet request must not overwrite the inlet pressure. The correction retypes only one
    // other input, so the earlier results can return only if this 100.0 is still there to compute
    // from.
    EXPECT_EQ(Text(1018), "100.0");

    Perform(c.corrected);
    EXPECT_EQ(Shown(), before);
}

INSTANTIATE_TEST_SUITE_P(Requests, UnmetRequest, ::testing::ValuesIn(kUnmetCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Infinite results show as "inf"; a flow arrow then makes no result "nan".
TEST_F(StableResults, AClearedLengthShowsInfiniteFlowsAndTheFlowArrowNoNotANumber) {
    Perform(kColumnOf30m);
    Perform({{UserStep::Clear, 1054}});
    EXPECT_EQ(Text(1020), "inf");
    EXPECT_EQ(Text(1022), "inf");
    Perform({{UserStep::RaisingArrow, 1019}});
    // Arithmetic on infinities, such as inf - inf, gives NaN, which then spreads to whatever is
    // computed from it, so all the edits are searched and not just the flow. The match is
    // case-sensitive and relies on Qt writing "nan" in lower case.
    for (const QString& text : Shown()) EXPECT_FALSE(text.contains("nan")) << text.toStdString();
    EXPECT_EQ(Text(1018), "100.0");
}

}  // namespace
}  // namespace ostrel
