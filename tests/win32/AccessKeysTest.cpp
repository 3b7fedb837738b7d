// No two controls that one Alt reaches share a letter: the dialog manager looks through the
// shown page's buttons and labels, and the window's own children, in both languages. Every
// control of a page counts, enabled or not.
#include <gtest/gtest.h>

#include <cwctype>
#include <map>
#include <string>
#include <vector>

#include "OpenMethodWindow.h"
#include "RealMethodWindow.h"
#include "win32/WideText.h"

namespace ostrel::win32 {
namespace {

using namespace method_ids;

using Keys = std::multimap<wchar_t, std::string>;

// The letter after the first single '&', as the dialog manager reads it; none without.
wchar_t AccessKey(const std::wstring& text) {
    for (std::size_t at = 0; at + 1 < text.size(); ++at) {
        if (text[at] != L'&') continue;
        if (text[at + 1] != L'&') return static_cast<wchar_t>(std::towupper(text[at + 1]));
        ++at;
    }
    return 0;
}

// The buttons and labels among root's children (and theirs, as far as they are pages) that
// carry a letter.
void CollectKeys(HWND root, bool descend, Keys& keys) {
    for (HWND child = GetWindow(root, GW_CHILD); child != nullptr;
         child = GetWindow(child, GW_HWNDNEXT)) {
        const auto code = SendMessageW(child, WM_GETDLGCODE, 0, 0);
        const auto style = GetWindowLongW(child, GWL_STYLE);
        const bool isStatic = (code & DLGC_STATIC) != 0;
        if ((code & DLGC_BUTTON) || (isStatic && (style & SS_NOPREFIX) == 0)) {
            std::wstring text(static_cast<std::size_t>(GetWindowTextLengthW(child)) + 1, L'\0');
            text.resize(static_cast<std::size_t>(
                GetWindowTextW(child, text.data(), static_cast<int>(text.size()))));
            if (const wchar_t key = AccessKey(text)) keys.emplace(key, ToUtf8(text));
        }
        if (descend) CollectKeys(child, false, keys);
    }
}

std::vector<std::string> Clashes(const Keys& keys) {
    std::vector<std::string> clashes;
    for (auto it = keys.begin(); it != keys.end(); it = keys.upper_bound(it->first)) {
        if (keys.count(it->first) < 2) continue;
        std::string texts;
        for (auto [from, to] = keys.equal_range(it->first); from != to; ++from) {
            texts += " | " + from->second;
        }
        clashes.push_back(texts);
    }
    return clashes;
}

class AccessKeysTest : public ::testing::TestWithParam<bool> {};

TEST_P(AccessKeysTest, NoLetterRepeatsWithinAPageOfTheOvenProgramWindow) {
    const LoadedModule english = LoadEnglishModule();
    const HINSTANCE resources = GetParam() ? GetModuleHandleW(nullptr) : english.Get();
    ASSERT_NE(resources, nullptr);
    RealMethodWindow real{resources, testing::ExampleStart()};
    ASSERT_TRUE(real.CreateShown());
    for (const int page : {kProgramPage, kTranslationPage}) {
        SCOPED_TRACE(page);
        Keys keys;
        CollectKeys(real.Control(page), true, keys);
        // Over the pages: the window's own children apart from the pages.
        for (HWND child = GetWindow(real.Window().Window(), GW_CHILD); child != nullptr;
             child = GetWindow(child, GW_HWNDNEXT)) {
            if (child == real.Control(kProgramPage) || child == real.Control(kTranslationPage)) {
                continue;
            }
            CollectKeys(child, false, keys);
        }
        EXPECT_GE(keys.size(), 10u);
        EXPECT_EQ(Clashes(keys), std::vector<std::string>());
    }
}

// Built-in Russian, then the English module.
INSTANTIATE_TEST_SUITE_P(BothLanguages, AccessKeysTest, ::testing::Values(true, false),
                         [](const ::testing::TestParamInfo<bool>& info) {
                             return info.param ? "Russian" : "English";
                         });

}  // namespace
}  // namespace ostrel::win32
