/*
 * Keeps the state of a dialog's controls in maps keyed by control id, so that calculator code can
 * run against it with no window. The overrides that write add an entry on first use, while the
 * const readers look an id up without adding one and give a default for an id not yet written.
 * User actions such as typing and clicking a radio button change the same maps directly and call
 * no handler. Edit positions are counted in UTF-8 characters and turned into byte offsets only
 * where text is spliced. Radio grouping, spin buddies and read-only edits come from fixed tables
 * rather than from the maps.
 */
#include "InMemoryControls.h"

#include <algorithm>
#include <array>
#include <iterator>

#include "ids/ResourceIds.h"

namespace ostrel {

namespace {

// The built-in Russian string table; it has no string 101.
const std::map<int, std::string>& RussianStrings() {
    // Built on the first call and never changed afterwards; each object works on its own copy.
    static const std::map<int, std::string> strings{
        {111, "Гелий"},
        {112, "Водород"},
        {113, "Азот"},
        {114, "Аргон/Метан"},
        {118, "Для смены языка перезагрузите программу"},
        {119, "RUS"},
        {120, "ENG"},
        {121, "кПа"},
        {122, "psi"},
        {123, "бар"},
        {124, "Давление на входе в колонку, избыточное (%s)"},
        {125, "Давление на выходе из колонки, абсолютное (%s)"},
        {126, "кгс/см²"},
        {140, "Недостижимо"},
        {141,
         "Ни при каком давлении на входе нет такого выходного потока; остальные величины — "
         "для показанного давления на входе."},
        {142,
         "Ни при каком давлении на входе нет такой средней скорости; остальные величины — "
         "для показанного давления на входе."},
        {160, "Течение не ламинарное"},
        {161,
         "Газ-носитель превысил бы скорость звука (%1 м/с) на %2 % длины колонки: закон "
         "ламинарного течения не выполняется, и эти величины не те, что даст колонка."},
        {162,
         "Число Рейнольдса, %1, выше предела ламинарного течения %2: течение было бы турбулентным, "
         "и закон ламинарного течения не выполняется."},
    };
    return strings;
}

struct SpinBuddy {
    int spinId;
    int editId;
};

// Each spin's buddy is the edit placed just before it in the template.
constexpr std::array<SpinBuddy, 8> kSpinBuddies{{
    {ids::kColumnLengthSpin, ids::kColumnLengthEdit},
    {ids::kInnerDiameterSpin, ids::kInnerDiameterEdit},
    {ids::kColumnTemperatureSpin, ids::kColumnTemperatureEdit},
    {ids::kInletPressureSpin, ids::kInletPressureEdit},
    {ids::kOutletFlowSpin, ids::kOutletFlowEdit},
    {ids::kAverageVelocitySpin, ids::kAverageVelocityEdit},
    {ids::kOutletPressureSpin, ids::kOutletPressureEdit},
    {ids::kFilmThicknessSpin, ids::kFilmThicknessEdit},
}};

// The radio buttons in template order, and where each group starts.
constexpr std::array<int, 7> kRadiosInTemplateOrder{
    ids::kKpaRadio,           ids::kPsiRadio,    ids::kBarRadio,         ids::kKgfPerCm2Radio,
    ids::kOneAtmosphereRadio, ids::kVacuumRadio, ids::kOtherOutletRadio,
};
// The last entry is the end of the radio table, not a group. It lets ClickRadio read the start of
// the next group for the last group too.
constexpr std::array<std::size_t, 3> kRadioGroupStarts{0, 4, 7};

// Only IsReadOnly consults this list: SetEditText and TypeText change these edits like others, so
// a caller acting as the user has to ask first.
constexpr std::array<int, 2> kReadOnlyEdits{ids::kHoldupTimeEdit, ids::kInletFlowEdit};

bool IsContinuationByte(char byte) {
    return (static_cast<unsigned char>(byte) & 0xC0) == 0x80;
}

// Counts the bytes that begin a character, so "бар" gives 3 although it takes 6 bytes.
int CharacterCount(std::string_view text) {
    return static_cast<int>(std::count_if(text.begin(), text.end(),
                                          [](char byte) { return !IsContinuationByte(byte); }));
}

// Byte offset of the character at position (0 <= position <= CharacterCount(text)).
std::size_t ByteOffset(std::string_view text, int position) {
    std::size_t offset = 0;
    for (int passed = 0; offset < text.size(); ++offset) {
        // The counter advances only on bytes that begin a character, so the offset never lands
        // inside one. In "кПа" position 1 skips the two bytes of "к" and gives offset 2.
        if (!IsContinuationByte(text[offset]) && passed++ == position) {
            return offset;
        }
    }
    // Reached when position equals the character count: the offset just past the text, where an
    // insertion appends.
    return text.size();
}

int ClampToText(int position, const std::string& text) {
    return std::clamp(position, 0, CharacterCount(text));
}

int PinToRange(SliderRange range, int position) {
    return std::clamp(position, range.minimum, range.maximum);
}

// The result is signed so that -1 can stand for an id that is not in the table; callers test for
// it before indexing.
std::ptrdiff_t RadioIndex(int radioId) {
    const auto found =
        std::find(kRadiosInTemplateOrder.begin(), kRadiosInTemplateOrder.end(), radioId);
    return found == kRadiosInTemplateOrder.end()
               ? -1
               : std::distance(kRadiosInTemplateOrder.begin(), found);
}

}  // namespace

// The table is copied, so SetString and RemoveString in one test leave the strings of other
// objects as they were.
InMemoryControls::InMemoryControls() : strings(RussianStrings()) {}

std::string InMemoryControls::EditText(int editId) const {
    const auto found = edits.find(editId);
    return found == edits.end() ? std::string() : found->second.text;
}

// Anchor and caret return to 0 because the old positions may lie beyond the new text. The scroll
// count and the selection noted at the last scroll are kept.
void InMemoryControls::SetEditText(int editId, const std::string& text) {
    Edit& edit = edits[editId];
    edit.text = text;
    edit.anchor = 0;
    edit.caret = 0;
}

EditSelection InMemoryControls::GetEditSelection(int editId) const {
    const auto found = edits.find(editId);
    if (found == edits.end()) {
        return {};
    }
    const Edit& edit = found->second;
    return {std::min(edit.anchor, edit.caret), std::max(edit.anchor, edit.caret)};
}

// Both ends are pinned separately and their order is kept, so a selection may run backwards here;
// GetEditSelection sorts the ends. With the text "12.5", a selection of 9 to -1 is stored as
// anchor 4 and caret 0.
void InMemoryControls::SetEditSelection(int editId, EditSelection selection) {
    Edit& edit = edits[editId];
    edit.anchor = ClampToText(selection.start, edit.text);
    edit.caret = ClampToText(selection.end, edit.text);
}

void InMemoryControls::ScrollCaretIntoView(int editId) {
    Edit& edit = edits[editId];
    ++edit.caretScrolls;
    // The selection is noted at the moment of the scroll, so a test can tell whether it was set
    // before or after the caret was scrolled into view.
    edit.selectionAtScroll = GetEditSelection(editId);
}

void InMemoryControls::ShowBalloonTip(int editId, const std::string& title,
                                      const std::string& text) {
    balloonTips[editId] = {title, text};
}

void InMemoryControls::HideBalloonTip(int editId) {
    balloonTips.erase(editId);
}

void InMemoryControls::SetSliderRange(int sliderId, int minimum, int maximum) {
    Slider& slider = sliders[sliderId];
    // A maximum below the minimum is raised to it, because std::clamp requires ordered bounds. A
    // range of 10 to 5 becomes 10 to 10, and the next line then moves the position to 10.
    slider.range = {minimum, std::max(minimum, maximum)};
    slider.position = PinToRange(slider.range, slider.position);
}

int InMemoryControls::GetSliderPosition(int sliderId) const {
    const auto found = sliders.find(sliderId);
    // A slider not yet written reads as a fresh one, the same state that its first write would
    // start from.
    return found == sliders.end() ? Slider().position : found->second.position;
}

void InMemoryControls::SetSliderPosition(int sliderId, int position) {
    Slider& slider = sliders[sliderId];
    slider.position = PinToRange(slider.range, position);
}

// The ends are pinned to the range in force now, and a later SetSliderRange does not pin them
// again, so the range has to be set first.
void InMemoryControls::SetSliderBand(int sliderId, int start, int end) {
    Slider& slider = sliders[sliderId];
    slider.band = {PinToRange(slider.range, start), PinToRange(slider.range, end)};
}

void InMemoryControls::EnableControl(int controlId, bool enabled) {
    if (enabled) {
        disabledControls.erase(controlId);
    } else {
        disabledControls.insert(controlId);
    }
}

void InMemoryControls::SetControlText(int controlId, const std::string& text) {
    controlTexts[controlId] = text;
}

void InMemoryControls::ResetCombo(int comboId) {
    // Replacing the whole entry drops the items and also returns the selection to -1.
    combos[comboId] = Combo();
}

void InMemoryControls::AppendComboItem(int comboId, const std::string& text) {
    combos[comboId].items.push_back(text);
}

// The index is checked against the items present now, so items must be appended before one is
// selected. With 4 items, index 3 is kept and index 4 gives -1.
void InMemoryControls::SetComboSelection(int comboId, int index) {
    Combo& combo = combos[comboId];
    const bool inList = index >= 0 && index < static_cast<int>(combo.items.size());
    combo.selection = inList ? index : -1;
}

int InMemoryControls::GetComboSelection(int comboId) const {
    const auto found = combos.find(comboId);
    return found == combos.end() ? -1 : found->second.selection;
}

bool InMemoryControls::IsComboDroppedDown(int /*comboId*/) const {
    return false;
}

void InMemoryControls::CheckRadioButton(int firstId, int lastId, int checkId) {
    const std::ptrdiff_t first = RadioIndex(firstId);
    const std::ptrdiff_t last = RadioIndex(lastId);
    // An unknown last id gives -1, which is below a valid first index, so this test covers both
    // unknown ids and a reversed range.
    if (first < 0 || last < first) {
        return;
    }
    // Walks table positions, not id values, since the ids of a group need not be consecutive. A
    // checkId outside the range leaves the whole range unchecked.
    for (std::ptrdiff_t index = first; index <= last; ++index) {
        const int radioId = kRadiosInTemplateOrder[static_cast<std::size_t>(index)];
        if (radioId == checkId) {
            checkedRadios.insert(radioId);
        } else {
            checkedRadios.erase(radioId);
        }
    }
}

// A missing string and one stored as empty text both give an empty result.
std::string InMemoryControls::LoadString(int stringId) const {
    const auto found = strings.find(stringId);
    return found == strings.end() ? std::string() : found->second;
}

SliderRange InMemoryControls::GetSliderRange(int sliderId) const {
    const auto found = sliders.find(sliderId);
    return found == sliders.end() ? Slider().range : found->second.range;
}

SliderRange InMemoryControls::GetSliderBand(int sliderId) const {
    const auto found = sliders.find(sliderId);
    return found == sliders.end() ? SliderRange() : found->second.band;
}

bool InMemoryControls::IsEnabled(int controlId) const {
    // Only disabled ids are stored, so a control that was never touched counts as enabled.
    return !disabledControls.contains(controlId);
}

bool InMemoryControls::IsReadOnly(int editId) const {
    return std::find(kReadOnlyEdits.begin(), kReadOnlyEdits.end(), editId) != kReadOnlyEdits.end();
}

bool InMemoryControls::IsSpinActive(int spinId) const {
    const auto found = std::find_if(kSpinBuddies.begin(), kSpinBuddies.end(),
                                    [spinId](const SpinBuddy& s) { return s.spinId == spinId; });
    // A spin that is not in the buddy table is inactive, whatever its own enabled state.
    return found != kSpinBuddies.end() && IsEnabled(spinId) && IsEnabled(found->editId);
}

bool InMemoryControls::IsChecked(int radioId) const {
    return checkedRadios.contains(radioId);
}

std::string InMemoryControls::ControlText(int controlId) const {
    const auto found = controlTexts.find(controlId);
    return found == controlTexts.end() ? std::string() : found->second;
}

std::vector<std::string> InMemoryControls::ComboItems(int comboId) const {
    const auto found = combos.find(comboId);
    return found == combos.end() ? std::vector<std::string>() : found->second.items;
}

int InMemoryControls::CaretScrollCount(int editId) const {
    const auto found = edits.find(editId);
    return found == edits.end() ? 0 : found->second.caretScrolls;
}

EditSelection InMemoryControls::SelectionAtLastCaretScroll(int editId) const {
    const auto found = edits.find(editId);
    return found == edits.end() ? EditSelection() : found->second.selectionAtScroll;
}

// An empty optional means no tip is shown, which stays distinct from a tip whose title and text
// are empty.
std::optional<BalloonTip> InMemoryControls::ShownBalloonTip(int editId) const {
    const auto found = balloonTips.find(editId);
    if (found == balloonTips.end()) return std::nullopt;
    return found->second;
}

void InMemoryControls::TypeText(int editId, std::string_view text) {
    Edit& edit = edits[editId];
    // Selection and byte offsets are taken before the text changes, since they refer to the old
    // text. Typing "0" over characters 1 to 3 of "12.5" gives "105" with the caret at 2.
    const EditSelection selection = GetEditSelection(editId);
    const std::size_t from = ByteOffset(edit.text, selection.start);
    const std::size_t to = ByteOffset(edit.text, selection.end);
    edit.text.replace(from, to - from, text);
    edit.caret = selection.start + CharacterCount(text);
    edit.anchor = edit.caret;
}

void InMemoryControls::SelectAll(int editId) {
    Edit& edit = edits[editId];
    edit.anchor = 0;
    edit.caret = CharacterCount(edit.text);
}

void InMemoryControls::ClickRadio(int radioId) {
    const std::ptrdiff_t index = RadioIndex(radioId);
    if (index < 0) {
        return;
    }
    // Finds the first group start beyond the index; the entry before it starts the clicked
    // button's group. For index 5 this is 7, so the group runs from 4 to 6, and for index 4 the
    // strict comparison also gives 7.
    const auto groupEnd = std::upper_bound(kRadioGroupStarts.begin(), kRadioGroupStarts.end(),
                                           static_cast<std::size_t>(index));
    const std::size_t first = *std::prev(groupEnd);
    const std::size_t last = *groupEnd - 1;
    CheckRadioButton(kRadiosInTemplateOrder[first], kRadiosInTemplateOrder[last], radioId);
}

void InMemoryControls::SetString(int stringId, const std::string& text) {
    strings[stringId] = text;
}

void InMemoryControls::RemoveString(int stringId) {
    strings.erase(stringId);
}

}  // namespace ostrel
