// The window apart from the calculator: caption, language button, gas list, keys, closing, the
// system menu and the velocity band as drawn.
#include <gtest/gtest.h>

#include "RealDialog.h"
#include "ids/ResourceIds.h"
#include "win32/BandDrawing.h"
#include "win32/Handles.h"
#include "win32/WideText.h"
#include "win32/WindowDc.h"

namespace ostrel::win32 {
namespace {

using namespace ostrel::ids;

// Builds the message a key press would arrive as, with no repeat count or scan code: lParam stays
// zero. The tests hand it directly to PreTranslateMessage or IsDialogMessageW, so it never passes
// through the message queue.
MSG KeyDown(HWND target, WPARAM key) {
    MSG message{};
    message.hwnd = target;
    message.message = WM_KEYDOWN;
    message.wParam = key;
    return message;
}

// Each test gets its own window, created in SetUp; when creation fails, the fatal assertion there
// keeps the test body from running.
class WindowBehaviourTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(real.Dialog().Create()); }

    // Must stay declared before real, which is constructed from it: members are built in order of
    // declaration and destroyed in reverse.
    FixedLanguage languages{1049};
    RealDialog real{languages};
};

TEST_F(WindowBehaviourTest, CaptionEndsWithTheExecutablesProductVersion) {
    wchar_t caption[256];
    GetWindowTextW(real.Window(), caption, 256);
    // The empty wide literal joins the narrow version macro at compile time and makes the whole
    // literal wide. The text before it ends in two spaces, and the comparison is exact.
    EXPECT_EQ(std::wstring(caption),
              L"Калькулятор давления и потока  " + std::wstring(L"" OSTREL_PROJECT_VERSION));
}

TEST_F(WindowBehaviourTest, GasListKeepsTableOrderDespiteTheSortStyle) {
    // The expected order is not alphabetical: a sorted list would start with the third entry, so
    // this fails as soon as the sort style takes effect.
    const HWND combo = real.Control(kCarrierGasCombo);
    const char* expected[] = {"Гелий", "Водород", "Азот", "Аргон/Метан"};
    // Fatal on purpose, since the loop below reads items 0 to 3 by index.
    ASSERT_EQ(SendMessageW(combo, CB_GETCOUNT, 0, 0), 4);
    for (int i = 0; i < 4; ++i) {
        wchar_t item[64] = {};
        // CB_GETLBTEXT takes no buffer size, so item must be long enough for the longest gas name
        // and its terminating null.
        SendMessageW(combo, CB_GETLBTEXT, i, reinterpret_cast<LPARAM>(item));
        EXPECT_EQ(ToUtf8(item), expected[i]) << i;
    }
    EXPECT_EQ(real.GasSelection(), 0);
}

TEST_F(WindowBehaviourTest, StartsWithFocusOnTheLengthSliderAndTheOutletPressureDisabled) {
    EXPECT_EQ(GetFocus(), real.Control(kColumnLengthSlider));
    EXPECT_FALSE(real.Enabled(kOutletPressureSlider));
    EXPECT_FALSE(real.Enabled(kOutletPressureEdit));
    // The disabled slider still holds a position; being disabled does not mean being empty.
    EXPECT_EQ(real.SliderPosition(kOutletPressureSlider), 1013);
    EXPECT_TRUE(real.Checked(kKpaRadio));
    EXPECT_TRUE(real.Checked(kOneAtmosphereRadio));
}

TEST_F(WindowBehaviourTest, OutletPressureArrowsAreEnabledOnlyForAnotherOutletPressure) {
    EXPECT_FALSE(real.Enabled(kOutletPressureSpin)) << "at start";
    // The steps switch the controls on, off, on and off again, then click the radio button that is
    // already selected, which must leave them disabled.
    const struct {
        int radio;
        bool enabled;
    } modes[] = {
        {kOtherOutletRadio, true},    {kVacuumRadio, false},        {kOtherOutletRadio, true},
        {kOneAtmosphereRadio, false}, {kOneAtmosphereRadio, false},
    };
    for (const auto& mode : modes) {
        real.ClickButton(mode.radio);
        real.Pump();
        EXPECT_EQ(real.Enabled(kOutletPressureEdit), mode.enabled) << mode.radio;
        EXPECT_EQ(real.Enabled(kOutletPressureSpin), mode.enabled) << mode.radio;
    }
}

TEST_F(WindowBehaviourTest, EscapeIsSwallowedUnlessTheGasListIsOpen) {
    const HWND combo = real.Control(kCarrierGasCombo);
    // TRUE means the message is used up here; FALSE lets it go on to normal handling. With the
    // list closed Escape is used up, while Enter passes. With the list open Escape has to pass, so
    // that the combo box can close its list.
    EXPECT_TRUE(real.Dialog().PreTranslateMessage(KeyDown(combo, VK_ESCAPE)));
    EXPECT_FALSE(real.Dialog().PreTranslateMessage(KeyDown(combo, VK_RETURN)));
    SendMessageW(combo, CB_SHOWDROPDOWN, TRUE, 0);
    EXPECT_FALSE(real.Dialog().PreTranslateMessage(KeyDown(combo, VK_ESCAPE)));
    SendMessageW(combo, CB_SHOWDROPDOWN, FALSE, 0);
}

TEST_F(WindowBehaviourTest, EnterKeepsTheWindowOpenAndTheCloseCommandEndsIt) {
    real.TypeOver(kColumnLengthEdit, "30");
    // Both texts are read back after typing, so the checks below compare the state before and
    // after Enter, whatever the window made of the typed "30".
    const std::string typed = real.Text(kColumnLengthEdit);
    const std::string flow = real.Text(kOutletFlowEdit);
    MSG enter = KeyDown(real.Control(kColumnLengthEdit), VK_RETURN);
    // Goes through the dialog manager, which turns Enter into a press of the default button or an
    // IDOK command; neither may end the dialog or change its values.
    IsDialogMessageW(real.Window(), &enter);
    real.Pump();
    EXPECT_FALSE(real.Dialog().HasEnded());
    EXPECT_EQ(real.Text(kColumnLengthEdit), typed);
    EXPECT_EQ(real.Text(kOutletFlowEdit), flow);
    // SC_CLOSE is what the caption's close button and Alt+F4 send, so this takes the user's way
    // out.
    SendMessageW(real.Window(), WM_SYSCOMMAND, SC_CLOSE, 0);
    real.Pump();
    EXPECT_TRUE(real.Dialog().HasEnded());
}

TEST_F(WindowBehaviourTest, BuiltInResourcesAddNoAboutItem) {
    // FALSE asks for the window's own copy of the system menu, the one that would carry any added
    // item.
    const HMENU menu = GetSystemMenu(real.Window(), FALSE);
    const int count = GetMenuItemCount(menu);
    ASSERT_GT(count, 0);
    // An added item would be expected at the end, so the last entry is checked: neither the About
    // command nor a separator left without an item after it.
    EXPECT_NE(GetMenuItemID(menu, count - 1), COstrelDlg::kAboutCommand);
    EXPECT_NE(GetMenuState(menu, static_cast<UINT>(count - 1), MF_BYPOSITION) & MF_SEPARATOR,
              static_cast<UINT>(MF_SEPARATOR));
}

TEST_F(WindowBehaviourTest, LanguageButtonShowsTheLanguageAndReachesTheManager) {
    EXPECT_EQ(real.Text(kLanguageButton), "RUS");
    real.ClickButton(kLanguageButton);
    EXPECT_EQ(languages.clicks, 1);

    // Each further window has its own language source, so the click counted above stays with the
    // first one. Language 1033 gives "ENG", while 1031 leaves the button without text.
    FixedLanguage english{1033};
    RealDialog second{english};
    ASSERT_TRUE(second.Dialog().Create());
    EXPECT_EQ(second.Text(kLanguageButton), "ENG");

    FixedLanguage german{1031};
    RealDialog third{german};
    ASSERT_TRUE(third.Dialog().Create());
    EXPECT_EQ(third.Text(kLanguageButton), "");
}

// The band is drawn by the window itself: Wine's themed trackbar would leave it out.
TEST_F(WindowBehaviourTest, VelocityBandIsDrawnInTheHighlightColour) {
    const HWND slider = real.Control(kAverageVelocitySlider);
    const int start = real.BandStart(kAverageVelocitySlider);
    const int end = real.BandEnd(kAverageVelocitySlider);
    // An empty band would put both sample points below on the same position, so the test stops
    // here.
    ASSERT_LT(start, end);
    RECT area;
    GetClientRect(slider, &area);
    RECT channel;
    SendMessageW(slider, TBM_GETCHANNELRECT, 0, reinterpret_cast<LPARAM>(&channel));

    const WindowDc screen(slider);
    // Declared after the bitmap, the memory context goes first and lets go of the bitmap.
    const GdiObject bitmap(CreateCompatibleBitmap(screen.Get(), area.right, area.bottom));
    const MemoryDc memory(CreateCompatibleDC(screen.Get()));
    SelectObject(memory.Get(), bitmap.Get());
    // Has the control paint itself into the bitmap, so the result does not depend on what covers
    // the window on the screen.
    SendMessageW(slider, WM_PRINTCLIENT, reinterpret_cast<WPARAM>(memory.Get()), PRF_CLIENT);
    const int y = (channel.top + channel.bottom) / 2;
    const COLORREF inside = GetPixel(memory.Get(), ChannelPixel(slider, (start + end) / 2), y);
    // Samples one band width past the end: for a band from 100 to 140 the inside point is at 120
    // and this one at 180.
    const COLORREF outside = GetPixel(memory.Get(), ChannelPixel(slider, end + (end - start)), y);

    EXPECT_EQ(inside, GetSysColor(COLOR_HIGHLIGHT));
    EXPECT_NE(outside, GetSysColor(COLOR_HIGHLIGHT));
}

}  // namespace
}  // namespace ostrel::win32
