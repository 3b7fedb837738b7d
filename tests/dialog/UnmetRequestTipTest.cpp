// A flow or velocity that no inlet pressure gives: the window points at the edit with a balloon
// tip until the edit's text changes, and typing goes on in the edit.
#include <QClipboard>

#include "CalculatorWindow.h"
#include "ids/ResourceIds.h"
#include "widgets/BalloonTip.h"

namespace ostrel {
namespace {

struct UnmetTipCase {
    const char* name;
    int editId;
    const char* unmetText;  // pasted
    int messageId;
    int changedEditId;
    const char* changeKeys;
};

void PrintTo(const UnmetTipCase& c, std::ostream* out) {
    *out << c.name;
}

class UnmetRequestTipWindow : public CalculatorWindow,
                              public ::testing::WithParamInterface<UnmetTipCase> {
protected:
    void TypeColumnOf30m() {
        Retype(ids::kColumnLengthEdit, "30");
        Retype(ids::kInnerDiameterEdit, "0.25");
        Retype(ids::kFilmThicknessEdit, "0.25");
        Retype(ids::kColumnTemperatureEdit, "100");
        Retype(ids::kInletPressureEdit, "100");
    }

    // Selects the whole edit and pastes text over it.
    void Paste(int editId, const QString& text) {
        QApplication::clipboard()->setText(text);
        auto* edit = Control<QLineEdit>(editId);
        edit->setFocus();
        QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
    }

    // The tip the window shows, or null.
    BalloonTip* ShownTip() const {
        auto* tip = dialog->findChild<BalloonTip*>();
        return tip && tip->isVisible() ? tip : nullptr;
    }
};

TEST_P(UnmetRequestTipWindow, PointsAtTheEditUntilItsTextChanges) {
    const UnmetTipCase& c = GetParam();
    TypeColumnOf30m();
    EXPECT_EQ(ShownTip(), nullptr);
    const QString inletPressure = Text(ids::kInletPressureEdit);

    Paste(c.editId, c.unmetText);
    BalloonTip* tip = ShownTip();
    ASSERT_NE(tip, nullptr);
    auto* edit = Control<QLineEdit>(c.editId);
    EXPECT_EQ(tip->Anchor(), edit);
    EXPECT_EQ(tip->Title(), BuiltInDocument().String(ids::kUnmetRequestTitle));
    EXPECT_EQ(tip->Text(), BuiltInDocument().String(c.messageId));
    EXPECT_FALSE(tip->Text().isEmpty());
    EXPECT_EQ(Text(ids::kInletPressureEdit), inletPressure);
    // Below the edit, and the edit keeps the keys.
    EXPECT_GE(tip->geometry().top(), edit->mapTo(dialog.get(), QPoint(0, edit->height())).y());
    EXPECT_TRUE(dialog->rect().contains(tip->geometry()));
    EXPECT_TRUE(edit->hasFocus());

    Retype(c.changedEditId, c.changeKeys);
    EXPECT_EQ(ShownTip(), nullptr);
}

// clang-format off
const UnmetTipCase kUnmetTipCases[] = {
    {"NegativeFlowThenAFlow", ids::kOutletFlowEdit, "-1", ids::kUnmetFlowString,
     ids::kOutletFlowEdit, "1"},
    {"NegativeFlowThenALength", ids::kOutletFlowEdit, "-1", ids::kUnmetFlowString,
     ids::kColumnLengthEdit, "15"},
    {"NotANumberAsVelocityThenAVelocity", ids::kAverageVelocityEdit, "nan",
     ids::kUnmetVelocityString, ids::kAverageVelocityEdit, "30"},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Requests, UnmetRequestTipWindow, ::testing::ValuesIn(kUnmetTipCases),
                         [](const auto& info) { return std::string(info.param.name); });

using FlowRegimeTipWindow = UnmetRequestTipWindow;

// Where the laminar flow law does not hold, a tip beside the velocity says so in the window's
// words; the figures stay, and a usual inlet pressure takes the tip away.
TEST_F(FlowRegimeTipWindow, TheVelocitySaysWhereTheLawDoesNotHold) {
    TypeColumnOf30m();
    EXPECT_EQ(ShownTip(), nullptr);
    const QString velocity = Text(ids::kAverageVelocityEdit);

    Retype(ids::kInletPressureEdit, "1000000000000");
    BalloonTip* tip = ShownTip();
    ASSERT_NE(tip, nullptr);
    EXPECT_EQ(tip->Anchor(), Control<QLineEdit>(ids::kAverageVelocityEdit));
    EXPECT_EQ(tip->Title(), BuiltInDocument().String(ids::kLaminarFlowTitle));
    const QString sound = BuiltInDocument().String(ids::kFasterThanSoundString);
    const QString reynolds = BuiltInDocument().String(ids::kTurbulentFlowString);
    EXPECT_TRUE(tip->Text().startsWith(sound.left(sound.indexOf('%'))))
        << tip->Text().toStdString();
    EXPECT_TRUE(tip->Text().contains(reynolds.left(reynolds.indexOf('%'))));
    EXPECT_TRUE(Control<QLineEdit>(ids::kInletPressureEdit)->hasFocus());

    Retype(ids::kInletPressureEdit, "100");
    EXPECT_EQ(ShownTip(), nullptr);
    EXPECT_EQ(Text(ids::kAverageVelocityEdit), velocity);
}

}  // namespace
}  // namespace ostrel
