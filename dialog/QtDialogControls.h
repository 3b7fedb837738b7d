/*
 * Lets the calculator drive a dialog's Qt widgets through the DialogControls interface, where a
 * control is an integer id and text is a std::string. The object holds no widgets of its own at
 * construction: it refers to a map from id to widget and to the resource document, both supplied
 * by its creator. Qt types appear only in the constructor and the private part, so code that calls
 * the overrides needs none.
 */
#pragma once

#include <QPointer>
#include <QString>
#include <map>

#include "calculator/DialogControls.h"
#include "widgets/BalloonTip.h"

class QWidget;

namespace ostrel {

class ResourceDocument;

// The calculator's control operations on the window's widgets. Every write is silent: no
// user-action signal of any widget is raised by it.
class QtDialogControls : public DialogControls {
public:
    // Both arguments are kept as references, so neither may be a temporary and both must outlive
    // this object.
    QtDialogControls(const std::map<int, QWidget*>& controls, const ResourceDocument& resources);

    std::string EditText(int editId) const override;
    void SetEditText(int editId, const std::string& text) override;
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
    void SetComboSelection(int comboId, int index) override;
    int GetComboSelection(int comboId) const override;
    bool IsComboDroppedDown(int comboId) const override;

    void CheckRadioButton(int firstId, int lastId, int checkId) override;

    std::string LoadString(int stringId) const override;

private:
    template <typename Widget>
    Widget* Find(int id) const;
    void RenameLabelledControls(int labelId, const QString& text);

    // The owner's map itself, not a copy: entries added or removed after construction are seen
    // here too.
    const std::map<int, QWidget*>& controls;
    const ResourceDocument& resources;
    // Made at the first tip; the window owns it.
    QPointer<BalloonTip> balloonTip;
};

}  // namespace ostrel
