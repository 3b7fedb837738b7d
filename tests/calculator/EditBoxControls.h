/*
 * Gives field exchange tests a set of edit boxes without a window. SetEditText stores the text
 * under its control id and logs the id, and EditText reads the same map. A test can also write to
 * the map directly, which changes what an edit shows without a log entry, as if the user had typed
 * it.
 */
#pragma once

#include <map>
#include <string>
#include <vector>

#include "calculator/DialogControls.h"

namespace ostrel::testing {

// Edit boxes in memory, recording every program write; the other controls are not used by
// ColumnState and do nothing.
class EditBoxControls : public DialogControls {
public:
    // An edit that was never written reads as empty. The lookup uses find, so reading adds no
    // entry to the map.
    std::string EditText(int editId) const override {
        const auto found = texts.find(editId);
        return found == texts.end() ? std::string() : found->second;
    }
    // The id is logged even if the text stays the same, which makes a needless write visible.
    void SetEditText(int editId, const std::string& text) override {
        texts[editId] = text;
        writtenIds.push_back(editId);
    }
    EditSelection GetEditSelection(int) const override { return {}; }
    void SetEditSelection(int, EditSelection) override {}
    void ScrollCaretIntoView(int) override {}
    void ShowBalloonTip(int, const std::string&, const std::string&) override {}
    void HideBalloonTip(int) override {}
    void SetSliderRange(int, int, int) override {}
    int GetSliderPosition(int) const override { return 0; }
    void SetSliderPosition(int, int) override {}
    void SetSliderBand(int, int, int) override {}
    void EnableControl(int, bool) override {}
    void SetControlText(int, const std::string&) override {}
    void ResetCombo(int) override {}
    void AppendComboItem(int, const std::string&) override {}
    void SetComboSelection(int, int) override {}
    // -1 means that no item is selected.
    int GetComboSelection(int) const override { return -1; }
    bool IsComboDroppedDown(int) const override { return false; }
    void CheckRadioButton(int, int, int) override {}
    std::string LoadString(int) const override { return {}; }

    std::map<int, std::string> texts;
    // Ids in the order of the writes, repeats included. Clearing it lets a test watch the next
    // round of writes alone.
    std::vector<int> writtenIds;
};

}  // namespace ostrel::testing
