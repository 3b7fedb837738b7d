// A flow or velocity that no inlet pressure gives: the edit shows its own balloon tip with the
// window's strings until the edit's text changes.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "RealDialog.h"
#include "ids/ResourceIds.h"
#include "win32/WideText.h"

namespace ostrel::win32 {
namespace {

// Wine's tooltip answers no TTM_GETTITLE, so the title is checked in memory and on Qt only.
struct BalloonTip {
    std::string text;
    // In screen coordinates, like the edit's rectangle it is compared with.
    RECT frame{};
};

std::string ModuleString(int id) {
    const wchar_t* text = nullptr;
    // With a buffer size of 0, LoadStringW stores a pointer to the resource itself instead of
    // copying. That text has no terminator of its own, so the returned length must bound it. A
    // missing string gives length 0 and thus an empty result.
    const int length = LoadStringW(GetModuleHandleW(nullptr), static_cast<UINT>(id),
                                   reinterpret_cast<LPWSTR>(&text), 0);
    return length > 0 ? ToUtf8(std::wstring(text, static_cast<std::size_t>(length))) : "";
}

// The visible tooltip window of this thread, read through the tooltip messages.
std::optional<BalloonTip> VisibleBalloonTip() {
    HWND found = nullptr;
    EnumThreadWindows(
        GetCurrentThreadId(),
        [](HWND window, LPARAM context) -> BOOL {
            wchar_t className[64] = {};
            GetClassNameW(window, className, 64);
            // The std::wstring makes this a comparison of characters, not of pointers. TRUE goes
            // on to the next window; FALSE below stops at the first match.
            if (std::wstring(className) != TOOLTIPS_CLASSW || !IsWindowVisible(window)) return TRUE;
            *reinterpret_cast<HWND*>(context) = window;
            return FALSE;
        },
        reinterpret_cast<LPARAM>(&found));
    if (found == nullptr) return std::nullopt;
    BalloonTip tip;
    TTTOOLINFOW tool{};
    tool.cbSize = sizeof tool;
    // Fetches the tooltip's first tool, whose window and id the text request below needs to name
    // the tool.
    SendMessageW(found, TTM_ENUMTOOLSW, 0, reinterpret_cast<LPARAM>(&tool));
    wchar_t text[512] = {};
    // Set after the enumeration, which fills in the same structure.
    tool.lpszText = text;
    SendMessageW(found, TTM_GETTEXTW, 512, reinterpret_cast<LPARAM>(&tool));
    tip.text = ToUtf8(text);
    GetWindowRect(found, &tip.frame);
    return tip;
}

// One run of the test: unmetText goes into editId and must bring up the string messageId, then
// changedText goes into changedEditId, which may be another edit, and must take the tip away.
struct UnmetTipCase {
    const char* name;
    int editId;
    const char* unmetText;  // pasted
    int messageId;
    int changedEditId;
    const char* changedText;
};

// GoogleTest finds this function by its argument type and prints the case's name instead of its
// bytes.
void PrintTo(const UnmetTipCase& c, std::ostream* out) {
    *out << c.name;
}

// The calculator made and shown, the 30 m x 0.25 mm x 0.25 um column at 100 C and 100 kPa typed
// in; false when it could not be made.
bool ShowWithTheColumn(RealDialog& real) {
    if (!real.Dialog().Create()) return false;
    ShowWindow(real.Window(), SW_SHOW);
    real.TypeOver(ids::kColumnLengthEdit, "30");
    real.TypeOver(ids::kInnerDiameterEdit, "0.25");
    real.TypeOver(ids::kFilmThicknessEdit, "0.25");
    real.TypeOver(ids::kColumnTemperatureEdit, "100");
    real.TypeOver(ids::kInletPressureEdit, "100");
    real.Pump();
    return true;
}

class UnmetRequestTipUnderWine : public ::testing::TestWithParam<UnmetTipCase> {
protected:
    void SetUp() override { ASSERT_TRUE(ShowWithTheColumn(real)); }

    // Selects the whole edit and pastes text over it: one change notification.
    void Paste(int editId, const std::string& text) {
        // Typed key by key, "-1" would first stand as "-" and "nan" as "n", each a request of its
        // own. Replacing the selection lets the dialog see only the finished text.
        SendMessageW(real.Control(editId), EM_SETSEL, 0, -1);
        const std::wstring wide = ToWide(text);
        SendMessageW(real.Control(editId), EM_REPLACESEL, TRUE,
                     reinterpret_cast<LPARAM>(wide.c_str()));
    }

    // Declared before real, which is constructed with a reference to it; members are built in this
    // order and destroyed in reverse.
    FixedLanguage languages{1049};
    RealDialog real{languages};
};

TEST_P(UnmetRequestTipUnderWine, EditShowsItsBalloonUntilItsTextChanges) {
    const UnmetTipCase& c = GetParam();
    // A tip already showing would be taken for the one the paste should bring up.
    ASSERT_FALSE(VisibleBalloonTip());
    // Kept for comparison: a request that can't be met must leave the inlet pressure as it was.
    const std::string inletPressure = real.Text(ids::kInletPressureEdit);

    SetFocus(real.Control(c.editId));
    Paste(c.editId, c.unmetText);
    real.Pump();
    const std::optional<BalloonTip> tip = VisibleBalloonTip();
    ASSERT_TRUE(tip);
    EXPECT_EQ(tip->text, ModuleString(c.messageId));
    // ModuleString gives an empty text for a missing string, and two empty texts would pass the
    // comparison above.
    EXPECT_FALSE(tip->text.empty());
    EXPECT_EQ(real.Text(ids::kInletPressureEdit), inletPressure);
    RECT edit;
    GetWindowRect(real.Control(c.editId), &edit);
    // Screen y grows downwards: with the edit's top at 130, a tip ending at 140 passes and one
    // ending at 120, wholly above the edit, fails.
    EXPECT_GE(tip->frame.bottom, edit.top) << "the tip stands by its edit";

    real.TypeOver(c.changedEditId, c.changedText);
    real.Pump();
    EXPECT_FALSE(VisibleBalloonTip());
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

INSTANTIATE_TEST_SUITE_P(Requests, UnmetRequestTipUnderWine, ::testing::ValuesIn(kUnmetTipCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Where the laminar flow law does not hold, the velocity's own balloon says so, in the module's
// words; back to a usual inlet pressure it goes.
TEST(FlowRegimeTipUnderWine, TheVelocitySaysWhereTheLawDoesNotHold) {
    FixedLanguage languages{1049};
    RealDialog real{languages};
    ASSERT_TRUE(ShowWithTheColumn(real));
    ASSERT_FALSE(VisibleBalloonTip());
    const std::string velocity = real.Text(ids::kAverageVelocityEdit);

    real.TypeOver(ids::kInletPressureEdit, "1000000000000");
    real.Pump();
    const std::optional<BalloonTip> tip = VisibleBalloonTip();
    ASSERT_TRUE(tip);
    const std::string sound = ModuleString(ids::kFasterThanSoundString);
    const std::string reynolds = ModuleString(ids::kTurbulentFlowString);
    ASSERT_FALSE(sound.empty());
    EXPECT_EQ(tip->text.rfind(sound.substr(0, sound.find('%')), 0), 0u) << tip->text;
    EXPECT_NE(tip->text.find(reynolds.substr(0, reynolds.find('%'))), std::string::npos)
        << tip->text;
    RECT edit;
    GetWindowRect(real.Control(ids::kAverageVelocityEdit), &edit);
    EXPECT_GE(tip->frame.bottom, edit.top) << "the tip stands by the velocity";

    real.TypeOver(ids::kInletPressureEdit, "100");
    real.Pump();
    EXPECT_FALSE(VisibleBalloonTip());
    EXPECT_EQ(real.Text(ids::kAverageVelocityEdit), velocity);
}

}  // namespace
}  // namespace ostrel::win32
