/*
 * Each box keeps a reading, the text shown and a typed flag that says who wrote last. Program
 * writes go through SetValue, which pins and formats; user entry goes through EnterText, which
 * keeps the text as given and applies no range.
 */
#include "InMemoryNumberBoxes.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace ostrel {

void InMemoryNumberBoxes::SetFormat(int boxId, int decimals, double minimum, double maximum) {
    NumberBox& box = boxes[boxId];
    box.decimals = decimals;
    box.minimum = minimum;
    box.maximum = maximum;
    // The new range must be stored first, since SetValue pins to it. Typed text stays as entered,
    // even outside the new range.
    if (!box.typed) SetValue(boxId, box.reading.value);
}

void InMemoryNumberBoxes::SetMaximum(int boxId, double maximum) {
    NumberBox& box = boxes[boxId];
    box.maximum = maximum;
    // std::clamp needs minimum <= maximum: with a minimum of 0, a maximum of -5 pulls the minimum
    // down to -5.
    box.minimum = std::min(box.minimum, maximum);
    if (!box.typed && box.reading.value > maximum) SetValue(boxId, maximum);
}

double InMemoryNumberBoxes::Value(int boxId) const {
    const auto found = boxes.find(boxId);
    return found == boxes.end() ? 0 : found->second.reading.value;
}

NumberTextFault InMemoryNumberBoxes::Fault(int boxId) const {
    const auto found = boxes.find(boxId);
    return found == boxes.end() ? NumberTextFault::None : found->second.reading.fault;
}

// The box holds the value written, exactly, and shows it at its decimals.
void InMemoryNumberBoxes::SetValue(int boxId, double value) {
    NumberBox& box = boxes[boxId];
    // Clamping cannot pin NaN, so it becomes an empty entry, which also marks the box as typed.
    if (std::isnan(value)) {
        EnterText(boxId, {});
        return;
    }
    const double pinned = std::clamp(value, box.minimum, box.maximum);
    box.reading = {pinned, NumberTextFault::None};
    box.typed = false;
    box.text = FormatFixed(pinned, box.decimals);
}

void InMemoryNumberBoxes::EnterNumber(int boxId, double value) {
    char buffer[32];
    // The shortest text that reads back to the same double, so 0.1 is entered as "0.1"; 32
    // characters hold any double.
    const auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value);
    EnterText(boxId, error == std::errc() ? std::string(buffer, end) : std::string());
}

void InMemoryNumberBoxes::EnterText(int boxId, const std::string& text) {
    NumberBox& box = boxes[boxId];
    box.reading = ReadNumberText(text);
    box.typed = true;
    box.text = text;
}

std::string InMemoryNumberBoxes::Text(int boxId) const {
    const auto found = boxes.find(boxId);
    return found == boxes.end() ? std::string() : found->second.text;
}

}  // namespace ostrel
