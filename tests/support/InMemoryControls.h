#pragma once

#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "calculator/DialogControls.h"

namespace ostrel {

struct BalloonTip {
    std::string title;
    std::string text;
    bool operator==(const BalloonTip&) const = default;
};

struct SliderRange {
    int minimum = 0;
    int maximum = 0;
    bool operator==(const SliderRange&) const = default;
};

// The main window's controls held in memory, behaving as the window's widgets do where the
// calculator relies on it: program writes raise no notification (there are none here at all:
// a test runs the handler as the window would), a slider pins a position to its range (0 to 100
// until set), an edit limits a selection to its text, a spin is inactive while its buddy edit is
// disabled, combo items keep insertion order, and strings come from a table that starts as the
// built-in Russian one.
//
// Edit positions count characters (UTF-8 code points), never bytes.
class InMemoryControls : public DialogControls {
public:
    InMemoryControls();

    std::string EditText(int editId) const override;
    // Like a platform text write: the caret goes to the start.
    void SetEditText(int editId, const std::string& text) override;
    // Start and end in ascending order, whichever way the selection was made.
    EditSelection GetEditSelection(int editId) const override;
    void SetEditSelection(int editId, EditSelection selection) override;
    void ScrollCaretIntoView(int editId) override;
    void ShowBalloonTip(int editId, const std::string& title, const std::string& text) override;
    void HideBalloonTip(int editId) override;

    void SetSliderRange(int sliderId, int minimum, int maximum) override;
    int GetSliderPosition(int sliderId) const override;
    void SetSliderPosition(int sliderId, int position) override;
    void SetSliderBand(int sliderId, int start, int end) override;

    void EnableControl(int controlId, bool enabled) override;
    void SetControlText(int controlId, const std::string& text) override;

    void ResetCombo(int comboId) override;
    void AppendComboItem(int comboId, const std::string& text) override;
    // An index outside the list selects nothing.
    void SetComboSelection(int comboId, int index) override;
    int GetComboSelection(int comboId) const override;
    // The list never drops down here.
    bool IsComboDroppedDown(int comboId) const override;

    // In template order: 1026, 1027, 1028, 1071, then 1042, 1043, 1044.
    void CheckRadioButton(int firstId, int lastId, int checkId) override;

    std::string LoadString(int stringId) const override;

    // What the user sees.
    SliderRange GetSliderRange(int sliderId) const;
    SliderRange GetSliderBand(int sliderId) const;
    bool IsEnabled(int controlId) const;
    bool IsReadOnly(int editId) const;
    // A spin takes clicks only while it and its buddy edit are enabled.
    bool IsSpinActive(int spinId) const;
    bool IsChecked(int radioId) const;
    std::string ControlText(int controlId) const;
    std::vector<std::string> ComboItems(int comboId) const;
    // How often the edit's caret was scrolled into view, and its selection at the last time.
    int CaretScrollCount(int editId) const;
    EditSelection SelectionAtLastCaretScroll(int editId) const;
    // The balloon tip shown at the edit; none when hidden.
    std::optional<BalloonTip> ShownBalloonTip(int editId) const;

    // What the user does; the test then runs the handler the window would run.
    // Replaces the selection (or inserts at the caret) and puts the caret after the new text.
    void TypeText(int editId, std::string_view text);
    void SelectAll(int editId);
    // An auto radio button checks itself and clears the rest of its group.
    void ClickRadio(int radioId);

    // The string table of the current resources.
    void SetString(int stringId, const std::string& text);
    void RemoveString(int stringId);

private:
    struct Edit {
        std::string text;
        int anchor = 0;
        int caret = 0;
        int caretScrolls = 0;
        EditSelection selectionAtScroll;
    };
    struct Slider {
        SliderRange range{0, 100};
        int position = 0;
        SliderRange band;
    };
    struct Combo {
        std::vector<std::string> items;
        int selection = -1;
    };

    std::map<int, Edit> edits;
    std::map<int, Slider> sliders;
    std::map<int, Combo> combos;
    std::map<int, BalloonTip> balloonTips;
    std::set<int> disabledControls;
    std::set<int> checkedRadios;
    std::map<int, std::string> controlTexts;
    std::map<int, std::string> strings;
};

}  // namespace ostrel
