#pragma once

#include <map>
#include <string>

#include "display/NumberText.h"

namespace ostrel {

// The number boxes of the in-memory controls, found by id: a box shows its value at its decimals
// and holds it exactly, pinned to its range when written, as typed when entered; a typed text
// that is no number holds NaN. A box never set reads 0 and shows no text.
class InMemoryNumberBoxes {
public:
    void SetFormat(int boxId, int decimals, double minimum, double maximum);
    void SetMaximum(int boxId, double maximum);
    double Value(int boxId) const;
    NumberTextFault Fault(int boxId) const;
    void SetValue(int boxId, double value);

    // A number typed in its shortest text, held exactly; any text, read as the window reads it.
    void EnterNumber(int boxId, double value);
    void EnterText(int boxId, const std::string& text);
    std::string Text(int boxId) const;

private:
    struct NumberBox {
        int decimals = 2;
        double minimum = 0;
        double maximum = 99.99;  // a spin box's range until set
        NumberReading reading;
        bool typed = false;  // the text is the user's
        std::string text = "0.00";
    };

    std::map<int, NumberBox> boxes;
};

}  // namespace ostrel
