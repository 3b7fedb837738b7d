#pragma once

#include <array>
#include <string>
#include <vector>

#include "ColumnStateFields.h"
#include "tests/support/InMemoryControls.h"
#include "tests/support/SimulatedUser.h"

namespace ostrel {

// One thing the user does, for tables of user sessions.
struct Step {
    enum Kind { Retype, Paste, RetypeShown, Click, Spin, Gas };
    Kind kind;
    int id;
    std::string text;
    int delta = 0;
};

// Selects the whole edit and types keys over it, one notification per key; no keys: deletes it.
inline Step Retype(int editId, std::string keys) {
    return {Step::Retype, editId, keys};
}
// Selects the whole edit and pastes text over it: one notification.
inline Step Paste(int editId, std::string text) {
    return {Step::Paste, editId, text};
}
// Pastes over the edit exactly what it shows.
inline Step RetypeShown(int editId) {
    return {Step::RetypeShown, editId, {}};
}
inline Step Click(int radioId) {
    return {Step::Click, radioId, {}};
}
inline Step Spin(int spinId, int delta) {
    return {Step::Spin, spinId, {}, delta};
}
inline Step Gas(int index) {
    return {Step::Gas, index, {}};
}

inline void Perform(SimulatedUser& user, InMemoryControls& controls,
                    const std::vector<Step>& steps) {
    for (const Step& step : steps) {
        switch (step.kind) {
            case Step::Retype:
                if (step.text.empty()) {
                    user.Replace(step.id, "");  // the Delete key
                } else {
                    controls.SelectAll(step.id);
                    user.Type(step.id, step.text);
                }
                break;
            case Step::Paste:
                user.Replace(step.id, step.text);
                break;
            case Step::RetypeShown:
                user.Replace(step.id, controls.EditText(step.id));
                break;
            case Step::Click:
                user.ClickRadio(step.id);
                break;
            case Step::Spin:
                user.ClickSpin(step.id, step.delta);
                break;
            case Step::Gas:
                user.ChooseGas(step.id);
                break;
        }
    }
}

// The thirteen texts in exchange order.
inline std::array<std::string, 13> ShownTexts(const InMemoryControls& controls) {
    std::array<std::string, 13> texts;
    for (std::size_t i = 0; i < texts.size(); ++i) {
        texts[i] = controls.EditText(testing::kFieldsOfState[i].editId);
    }
    return texts;
}

}  // namespace ostrel
