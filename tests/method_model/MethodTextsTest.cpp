// The window's texts: placeholders filled, refusals named, titles on short lines.
#include <gtest/gtest.h>

#include "InMemoryMethodControls.h"
#include "method_model/MethodTexts.h"

namespace ostrel {
namespace {

// Checks the functions that make the window's texts, each with a table of inputs and the exact
// strings expected. They return new strings, and only DescribeRefusal needs the controls, here
// in-memory ones that no test fills.
TEST(MethodTextsTest, FillsNumberedPlaceholdersOnce) {
    // Placeholders count from 1 and may come in any order. An inserted text is not searched again:
    // %1 filled with "%2" stays "%2".
    const struct {
        const char* format;
        std::vector<std::string> arguments;
        const char* text;
    } cases[] = {
        {"%1: %2", {"Length", "must be above zero"}, "Length: must be above zero"},
        {"%2 before %1", {"a", "b"}, "b before a"},
        {"%1 %3", {"a"}, "a %3"},     // no argument: the placeholder stays
        {"%1", {"%2"}, "%2"},         // an argument is not a format
        {"50 % %", {"x"}, "50 % %"},  // a lone percent sign
        {"ends with %", {"x"}, "ends with %"},
        {"%s %d %1", {"x"}, "%s %d x"},  // never printf
    };
    for (const auto& test : cases) {
        EXPECT_EQ(FillPlaceholders(test.format, test.arguments), test.text) << test.format;
    }
}

TEST(MethodTextsTest, RefusalsNameTheirInputRampAndColumn) {
    const InMemoryMethodControls controls;
    // A ramp number is printed as given, 3 as "ramp 3", and the new side puts "New column" in
    // front. The first case sets neither, and its text names neither.
    const struct {
        InputError error;
        const char* text;
    } cases[] = {
        {{MethodInput::ColumnLength, InputFault::NotPositive}, "Column length: must be above zero"},
        {{MethodInput::RampRate, InputFault::NotFinite, SetupSide::Original, 3},
         "Rate of ramp 3: not a number"},
        {{MethodInput::FilmThickness, InputFault::FilmFillsBore, SetupSide::New},
         "New column: Film thickness: the film fills the whole bore"},
    };
    for (const auto& test : cases) {
        EXPECT_EQ(DescribeRefusal(controls, test.error), test.text);
    }
}

TEST(MethodTextsTest, PutsTheUnitOnALineOfItsOwn) {
    // Only the last comma splits the text, so "gauge" stays with the quantity and the unit goes
    // below. A text without a comma comes back unchanged.
    EXPECT_EQ(UnitOnItsOwnLine("Holdup time, min"), "Holdup time\nmin");
    EXPECT_EQ(UnitOnItsOwnLine("Inlet pressure, gauge, kPa"), "Inlet pressure, gauge\nkPa");
    EXPECT_EQ(UnitOnItsOwnLine("Segment"), "Segment");
}

TEST(MethodTextsTest, DropsTheMnemonicMarkerAndKeepsADoubledAmpersand) {
    // A single & goes and the letter after it stays, a doubled one leaves one, and one at the very
    // end is kept, as no letter follows for it to mark.
    const struct {
        const char* text;
        const char* plain;
    } cases[] = {
        {"&Save table (CSV)...", "Save table (CSV)..."},
        {"Сохранить &таблицу", "Сохранить таблицу"},
        {"Salt && pepper", "Salt & pepper"},
        {"No marker", "No marker"},
        {"Ends in &", "Ends in &"},
        {"", ""},
    };
    for (const auto& test : cases) EXPECT_EQ(WithoutMnemonic(test.text), test.plain) << test.text;
}

}  // namespace
}  // namespace ostrel
