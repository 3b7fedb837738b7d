/*
 * Carries out the calculator's reads and writes on the real widgets, which it finds by control id.
 * A missing id, or one whose widget has another type, makes a write do nothing and a read return
 * an empty or neutral value. Writes that could raise a change signal block the widget's signals
 * meanwhile, so that the program's own changes do not come back as user input. Text is UTF-8 on
 * the calculator's side and QString on the widgets'.
 */
#include "QtDialogControls.h"

#include <QAbstractButton>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QSignalBlocker>
#include <algorithm>

#include "ControlLabels.h"
#include "resources/ResourceDocument.h"
#include "widgets/BalloonTip.h"
#include "widgets/BandSlider.h"
#include "widgets/DropDownComboBox.h"

namespace ostrel {

namespace {

QString ToQString(const std::string& text) {
    return QString::fromUtf8(text);
}

std::string ToUtf8(const QString& text) {
    return text.toUtf8().toStdString();
}

// Windows trackbars page by a fifth of their range.
constexpr int kPagesPerRange = 5;

}  // namespace

QtDialogControls::QtDialogControls(const std::map<int, QWidget*>& controls,
                                   const ResourceDocument& resources)
    : controls(controls), resources(resources) {}

// Gives null both for an unknown id and for a widget of the wrong type, so callers need a single
// test.
template <typename Widget>
Widget* QtDialogControls::Find(int id) const {
    const auto found = controls.find(id);
    return found == controls.end() ? nullptr : qobject_cast<Widget*>(found->second);
}

std::string QtDialogControls::EditText(int editId) const {
    const auto* edit = Find<QLineEdit>(editId);
    return edit ? ToUtf8(edit->text()) : std::string();
}

void QtDialogControls::SetEditText(int editId, const std::string& text) {
    auto* edit = Find<QLineEdit>(editId);
    if (!edit) return;
    const QSignalBlocker blocker(edit);
    edit->setText(ToQString(text));
}

EditSelection QtDialogControls::GetEditSelection(int editId) const {
    const auto* edit = Find<QLineEdit>(editId);
    if (!edit) return {};
    // Without a selection Qt reports a start of -1, so the caret position serves as both ends.
    // Positions count QString's UTF-16 units, not bytes of the UTF-8 text.
    if (!edit->hasSelectedText()) return {edit->cursorPosition(), edit->cursorPosition()};
    return {edit->selectionStart(), edit->selectionEnd()};
}

// As EM_SETSEL: the caret ends at the selection's end.
void QtDialogControls::SetEditSelection(int editId, EditSelection selection) {
    auto* edit = Find<QLineEdit>(editId);
    if (!edit) return;
    const QSignalBlocker blocker(edit);
    const int length = static_cast<int>(edit->text().size());
    // Both ends are kept within the text: in a text of 5 characters, 2 to 99 selects 2 to 5.
    const int start = std::clamp(selection.start, 0, length);
    const int end = std::clamp(selection.end, 0, length);
    edit->setCursorPosition(start);
    // A negative length selects backwards: 4 to 1 gives a length of -3 and leaves the caret at 1.
    // Equal ends need only the caret, which the line above has placed.
    if (end != start) edit->setSelection(start, end - start);
}

// A line edit scrolls its cursor into view whenever it repaints.
void QtDialogControls::ScrollCaretIntoView(int editId) {
    if (auto* edit = Find<QLineEdit>(editId)) edit->update();
}

void QtDialogControls::ShowBalloonTip(int editId, const std::string& title,
                                      const std::string& text) {
    auto* edit = Find<QLineEdit>(editId);
    if (!edit) return;
    // One balloon, created on first use, serves all edits and moves to the latest one.
    if (!balloonTip) balloonTip = new BalloonTip(edit->window());
    balloonTip->ShowAt(edit, ToQString(title), ToQString(text));
}

void QtDialogControls::HideBalloonTip(int editId) {
    // The balloon may since have moved to another edit, whose message must stay.
    if (balloonTip && balloonTip->Anchor() == Find<QLineEdit>(editId)) balloonTip->hide();
}

void QtDialogControls::SetSliderRange(int sliderId, int minimum, int maximum) {
    auto* slider = Find<BandSlider>(sliderId);
    if (!slider) return;
    const QSignalBlocker blocker(slider);
    slider->setRange(minimum, maximum);
    // The slider's own limits are read back because setRange raises a maximum that is below the
    // minimum. A range of 1000 pages by 200; a range of 3 would give 0, so 1 is the least.
    slider->setPageStep(std::max(1, (slider->maximum() - slider->minimum()) / kPagesPerRange));
}

int QtDialogControls::GetSliderPosition(int sliderId) const {
    const auto* slider = Find<BandSlider>(sliderId);
    return slider ? slider->value() : 0;
}

void QtDialogControls::SetSliderPosition(int sliderId, int position) {
    auto* slider = Find<BandSlider>(sliderId);
    if (!slider) return;
    const QSignalBlocker blocker(slider);
    slider->setValue(position);
}

void QtDialogControls::SetSliderBand(int sliderId, int start, int end) {
    if (auto* slider = Find<BandSlider>(sliderId)) slider->SetBand(start, end);
}

void QtDialogControls::EnableControl(int controlId, bool enabled) {
    if (auto* widget = Find<QWidget>(controlId)) widget->setEnabled(enabled);
}

void QtDialogControls::SetControlText(int controlId, const std::string& text) {
    auto* widget = Find<QWidget>(controlId);
    if (!widget) return;
    const QString qtext = ToQString(text);
    if (auto* label = qobject_cast<QLabel*>(widget)) label->setText(qtext);
    if (auto* button = qobject_cast<QAbstractButton*>(widget)) button->setText(qtext);
    if (auto* box = qobject_cast<QGroupBox*>(widget)) box->setTitle(qtext);
    if (auto* edit = qobject_cast<QLineEdit*>(widget)) {
        const QSignalBlocker blocker(edit);
        edit->setText(qtext);
    }
    // An edit's text is its value, not its name, so it keeps the name taken from its label.
    if (!qobject_cast<QLineEdit*>(widget)) widget->setAccessibleName(qtext);
    RenameLabelledControls(controlId, qtext);
}

// Controls named after a label keep that name when the label is rewritten.
void QtDialogControls::RenameLabelledControls(int labelId, const QString& text) {
    for (const auto& [id, widget] : controls) {
        // Rewriting the column length label, for example, renames that row's slider, edit and
        // spin.
        if (LabelOf(id) == labelId) widget->setAccessibleName(text);
    }
}

void QtDialogControls::ResetCombo(int comboId) {
    auto* combo = Find<DropDownComboBox>(comboId);
    if (!combo) return;
    // Clearing changes the current index to -1, which would otherwise be reported as the user's
    // choice.
    const QSignalBlocker blocker(combo);
    combo->clear();
}

void QtDialogControls::AppendComboItem(int comboId, const std::string& text) {
    auto* combo = Find<DropDownComboBox>(comboId);
    if (!combo) return;
    // Adding the first item to an empty combo makes Qt select it, so this too must be silent;
    // SetComboSelection sets the intended item afterwards.
    const QSignalBlocker blocker(combo);
    combo->addItem(ToQString(text));
}

void QtDialogControls::SetComboSelection(int comboId, int index) {
    auto* combo = Find<DropDownComboBox>(comboId);
    if (!combo) return;
    const QSignalBlocker blocker(combo);
    // An index outside the list leaves nothing selected.
    combo->setCurrentIndex(index >= 0 && index < combo->count() ? index : -1);
}

int QtDialogControls::GetComboSelection(int comboId) const {
    const auto* combo = Find<DropDownComboBox>(comboId);
    // A missing combo and one without a selection both give -1.
    return combo ? combo->currentIndex() : -1;
}

bool QtDialogControls::IsComboDroppedDown(int comboId) const {
    const auto* combo = Find<DropDownComboBox>(comboId);
    return combo && combo->IsDroppedDown();
}

// The radio's exclusive group clears the others of its group.
void QtDialogControls::CheckRadioButton(int firstId, int lastId, int checkId) {
    // An id outside the group is ignored, and the current choice stays.
    if (checkId < firstId || checkId > lastId) return;
    auto* radio = Find<QRadioButton>(checkId);
    if (!radio) return;
    const QSignalBlocker blocker(radio);
    radio->setChecked(true);
}

std::string QtDialogControls::LoadString(int stringId) const {
    return ToUtf8(resources.String(stringId));
}

}  // namespace ostrel
