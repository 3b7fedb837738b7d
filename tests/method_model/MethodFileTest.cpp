// Method files in the oven program window: Open and Save method, and the last method reopened
// when the window next starts.
#include <algorithm>
#include <filesystem>
#include <fstream>

#include "OpenMethodWindow.h"
#include "flow/Units.h"
#include "tests/support/FirstVersionMethod.h"
#include "tests/support/RecordingMethodMemory.h"
#include "tests/support/TestFolder.h"

namespace ostrel::testing {
namespace {

using namespace method_ids;

// Positions in two different lists, counted from 0: hydrogen is the second gas, and the other
// outlet is the third choice, the one that takes a typed pressure.
enum { kHydrogen = 1, kOtherOutletChoice = 2 };

// What the user sees of the program's inputs and results.
struct WindowState {
    int gas;
    int outlet;
    double outletPressure;
    double inlet;
    double initialTemp;
    double initialHold;
    double step;
    std::vector<std::vector<std::string>> ramps;
    std::vector<std::vector<std::string>> figures;

    // The comparison is exact for the doubles too, so a save and open has to bring back each
    // number without rounding.
    bool operator==(const WindowState&) const = default;
};

class MethodFileTest : public OpenMethodWindow {
protected:
    WindowState State() const {
        return {controls.GetComboSelection(kProgramColumn.gasCombo),
                controls.GetComboSelection(kProgramColumn.outletCombo),
                controls.NumberValue(kProgramColumn.outletPressureBox),
                controls.NumberValue(kInletPressureBox),
                controls.NumberValue(kInitialTemperatureBox),
                controls.NumberValue(kInitialHoldBox),
                controls.NumberValue(kTableStepBox),
                controls.TableRows(kRampTable),
                Rows()};
    }

    // A method unlike the start: hydrogen, an outlet of 50 kPa, three ramps, one of them typed
    // with more digits than the window puts in.
    void EditAMethod() {
        Choose(kProgramColumn.gasCombo, kHydrogen);
        // The outlet choice comes before its pressure, since the pressure box is only enabled for
        // this choice.
        Choose(kProgramColumn.outletCombo, kOtherOutletChoice);
        Type(kProgramColumn.outletPressureBox, 50);
        Type(kInletPressureBox, 150);
        Type(kInitialTemperatureBox, 40);
        Type(kInitialHoldBox, 1);
        EditRamp(0, 0, "12.25");
        Click(kAddRampButton);
        Type(kTableStepBox, 2);
    }

    // The window opened anew on fresh controls, as the next run opens it.
    void Reopen(MethodFileMemory* methodFiles = nullptr) {
        // The old model is destroyed before the controls are replaced, so no model of the earlier
        // run is alive beside the fresh controls. Without a memory passed in, the window starts
        // from the example values; with one, it opens the method remembered there.
        model.reset();
        controls = InMemoryMethodControls();
        Open(ExampleStart(), {}, methodFiles);
    }

    void SaveMethodAs(const std::filesystem::path& path) {
        controls.SetChosenPath(path.string());
        Click(kSaveMethodButton);
    }
    // Edits the file replaces are given up, as the user answers.
    void OpenMethodFrom(const std::filesystem::path& path) {
        controls.SetUnsavedAnswer(UnsavedChoice::Discard);
        controls.SetChosenPath(path.string());
        Click(kOpenMethodButton);
    }

    std::filesystem::path Write(const std::string& name, const std::string& text) const {
        const std::filesystem::path path = folder / name;
        // Binary mode keeps each byte as given, with no newline translation. The unnamed stream
        // closes at the end of the statement, so the file is written out before its path is
        // returned.
        std::ofstream(path, std::ios::binary) << text;
        return path;
    }

    TestFolder folder;
    // The memory belongs to the fixture, not to a window, so it outlives Reopen as a remembered
    // path outlives a run. A window knows of it only when a test passes its address.
    RecordingMethodMemory memory;
};

TEST_F(MethodFileTest, ASavedMethodOpensAsItWasSaved) {
    Open();
    EditAMethod();
    // A refused input would leave no figures and a disabled Save button, so the round trip would
    // have nothing to compare.
    ASSERT_TRUE(Status().empty()) << Status();
    const WindowState edited = State();
    const std::filesystem::path path = folder / "split.ostrel-method";
    SaveMethodAs(path);
    EXPECT_EQ(controls.LastChooserTitle(), "Save method...");
    EXPECT_EQ(controls.LastOfferedName(), "Program.ostrel-method");
    ASSERT_TRUE(std::filesystem::exists(path));

    Reopen();
    // Without this difference the equality after opening would hold even if the file were ignored.
    ASSERT_NE(State(), edited);
    OpenMethodFrom(path);
    EXPECT_EQ(controls.LastChooserTitle(), "Open method...");
    EXPECT_TRUE(controls.Warnings().empty());
    EXPECT_EQ(State(), edited);
    // The snapshot was taken after typing, so it would not notice a window that had already
    // rounded the cell; the literal does.
    EXPECT_EQ(controls.TableRows(kRampTable)[0][0], "12.25");
}

TEST_F(MethodFileTest, AFileThatIsNoMethodChangesNothingAndSaysWhy) {
    // The program is 80 °C held 1 min, then 5 °C/min to 120 °C held 0 min. The two holds differ,
    // so that the text "holdMin": 0 below meets the ramp's hold and not the initial one; the
    // warning counts that ramp as ramps[1].
    const std::string good =
        WriteMethodDocument({ExampleStart().setup, {}, {80, 1, {{5, 120, 0}}}, 1});
    const auto with = [&](const std::string& from, const std::string& to) {
        // Each call changes its own copy of the good text, at the first place where the old text
        // occurs. If it occurs nowhere, find returns npos and replace throws, so a case cannot
        // quietly test an unchanged file.
        std::string text = good;
        return text.replace(text.find(from), from.size(), to);
    };
    // The cases fail at successive stages: reading, parsing, recognising the format, its version,
    // a value's range and a doubled name. Each warning holds one % where the path goes.
    const struct {
        std::string name;
        std::optional<std::string> text;  // none: no file at all
        std::string warning;              // after the path
    } cases[] = {
        {"missing", std::nullopt, "Could not read the file %: the file does not exist"},
        {"damaged", good.substr(0, 40), "The file % is damaged: it is not a JSON document"},
        {"foreign", "{\"dialogs\": {}}", "The file % is not an Ostrel method"},
        {"later", with("\"version\": 2", "\"version\": 3"),
         "The file % is a method of a later Ostrel (format version 3); this version opens "
         "version 2"},
        {"bad field", with("\"holdMin\": 0", "\"holdMin\": -2"),
         "The method % was not opened: the value “program.ramps[1].holdMin” is missing or out "
         "of range"},
        {"named twice", with("\"lengthM\"", "\"lengthM\": 1, \"lengthM\""),
         "The method % was not opened: the name “column.lengthM” appears twice in one object"},
    };
    Open(ExampleStart(), {}, &memory);
    EditAMethod();
    const WindowState edited = State();
    for (const auto& c : cases) {
        const std::filesystem::path path =
            c.text ? Write(c.name + ".ostrel-method", *c.text) : folder / c.name;
        OpenMethodFrom(path);
        std::string expected = c.warning;
        expected.replace(expected.find('%'), 1, path.string());
        // The check guards back(), which is undefined on an empty vector. The path in the expected
        // text also tells this case's warning from one left by the case before.
        ASSERT_FALSE(controls.Warnings().empty()) << c.name;
        EXPECT_EQ(controls.Warnings().back(), expected) << c.name;
        EXPECT_EQ(State(), edited) << c.name;
        // A file that failed to open must not become the last method, or the next start would fail
        // on it as well.
        EXPECT_EQ(memory.path, "") << c.name;
    }
    EXPECT_EQ(controls.Warnings().size(), std::size(cases));
}

TEST_F(MethodFileTest, AFolderOrAHugeFileIsNotReadAndTheWarningSaysWhy) {
    Open();
    const WindowState before = State();
    OpenMethodFrom(folder);
    // 300 MB, sparse: no disk is filled for it.
    const std::filesystem::path huge = Write("huge.ostrel-method", "{");
    // 300 << 20 is 314,572,800 bytes, which still fits an int. The file starts like JSON, so the
    // expected warning has to come from its size, against a limit of 1 MiB, and not from its
    // contents.
    std::filesystem::resize_file(huge, 300 << 20);
    OpenMethodFrom(huge);
    EXPECT_EQ(controls.Warnings(),
              (std::vector<std::string>{
                  "Could not read the file " + folder.string() +
                      ": it is a folder, a pipe or a device, not a regular file",
                  "Could not read the file " + huge.string() + ": it is larger than 1 MiB"}));
    EXPECT_EQ(State(), before);
}

// A method some editor saved with a byte order mark before it opens as it was written.
TEST_F(MethodFileTest, AMethodWithAByteOrderMarkOpens) {
    Open();
    EditAMethod();
    const WindowState edited = State();
    // The text is taken from the model before Reopen destroys it, and not through the Save button,
    // so that three bytes can be put in front of it.
    const std::string saved = WriteMethodDocument(model->CurrentMethod());
    Reopen();
    OpenMethodFrom(Write("bom.ostrel-method", "\xEF\xBB\xBF" + saved));
    EXPECT_TRUE(controls.Warnings().empty());
    EXPECT_EQ(State(), edited);
}

TEST_F(MethodFileTest, TheLastMethodOpenedOrSavedOpensAtTheNextStart) {
    Open(ExampleStart(), {}, &memory);
    EditAMethod();
    const WindowState edited = State();
    const std::filesystem::path saved = folder / "saved.ostrel-method";
    SaveMethodAs(saved);
    EXPECT_EQ(memory.path, saved.string());

    Reopen(&memory);
    EXPECT_EQ(State(), edited);
    EXPECT_TRUE(controls.Warnings().empty());

    // Opening one makes it the last, too.
    const std::filesystem::path copy = folder / "copy.ostrel-method";
    std::filesystem::copy_file(saved, copy);
    Reopen(&memory);
    // Saving had left a path in the memory. It is cleared after the window has started, so what is
    // found there afterwards comes from the Open button alone.
    memory.path.clear();
    OpenMethodFrom(copy);
    EXPECT_EQ(memory.path, copy.string());
}

// A last method that does not open leaves the calculator's values, and the window says once
// why; the path stays remembered, so that the user can look at what is there.
TEST_F(MethodFileTest, ALastMethodThatDoesNotOpenIsSaidOnceAndKept) {
    Open();
    const WindowState fresh = State();
    const std::string start =
        "The method opened last could not be opened, so the window starts from the "
        "calculator's values. ";
    const struct {
        std::string path;
        std::string why;  // after the path
    } cases[] = {
        {(folder / "gone.ostrel-method").string(), ": the file does not exist"},
        {Write("cut.ostrel-method", "{\"format\": \"ostrel-method\", \"vers").string(),
         " is damaged: it is not a JSON document"},
        {folder.string(), ": it is a folder, a pipe or a device, not a regular file"},
    };
    for (const auto& c : cases) {
        memory.path = c.path;
        Reopen(&memory);
        EXPECT_EQ(State(), fresh) << c.path;
        // A reason with a leading colon belongs to a path that could not be read, the other to a
        // file that was read and found damaged; the sentence before the path differs accordingly.
        const std::string said = c.why.starts_with(":")
                                     ? "Could not read the file " + c.path + c.why
                                     : "The file " + c.path + c.why;
        EXPECT_EQ(controls.Warnings(), std::vector<std::string>{start + said});
        EXPECT_EQ(memory.path, c.path);
    }
}

// What the translation page and the plot choices hold.
struct ShownState {
    int compounds;
    int quantity;
    int axis;
    int newGas;
    int newOutlet;
    std::vector<double> newColumn;  // length, diameter, film, outlet pressure
    int criterion;
    double criterionValue;
    std::string result;

    bool operator==(const ShownState&) const = default;
};

ShownState ReadShown(const InMemoryMethodControls& controls) {
    ShownState shown{controls.GetComboSelection(kCompoundsCombo),
                     controls.GetComboSelection(kQuantityCombo),
                     controls.GetComboSelection(kXAxisCombo),
                     controls.GetComboSelection(kNewColumnEditor.gasCombo),
                     controls.GetComboSelection(kNewColumnEditor.outletCombo),
                     {},
                     controls.GetComboSelection(kCriterionCombo),
                     controls.NumberValue(kCriterionValueBox),
                     controls.ControlText(kTranslationResultText)};
    for (const int box : {kNewColumnEditor.lengthBox, kNewColumnEditor.diameterBox,
                          kNewColumnEditor.filmBox, kNewColumnEditor.outletPressureBox}) {
        shown.newColumn.push_back(controls.NumberValue(box));
    }
    return shown;
}

// The compound list, the plot, and the translation's new column and criterion are the method's
// too: they come back with it, in the next run as well.
TEST_F(MethodFileTest, TheCompoundsPlotAndTranslationComeBackWithTheMethod) {
    Open(ExampleStart(), {}, &memory);
    EditAMethod();
    const std::vector<std::string> sources = controls.ComboItems(kCompoundsCombo);
    // The entry is looked up by name, so the test does not depend on its place in the list. An
    // unfound name would give the list's size as a selection, hence the assertion.
    const auto wax = std::find(sources.begin(), sources.end(), "Blumberg2017, Wax");
    ASSERT_NE(wax, sources.end());
    Choose(kCompoundsCombo, static_cast<int>(wax - sources.begin()));
    Choose(kQuantityCombo, 1);  // velocity
    Choose(kXAxisCombo, 1);     // against temperature
    controls.SetVisible(kTranslationPage, true);
    model->OnTranslationShown();
    Choose(kNewColumnEditor.gasCombo, kHydrogen);
    Choose(kNewColumnEditor.outletCombo, kOtherOutletChoice);
    Type(kNewColumnEditor.outletPressureBox, 70);
    Type(kNewColumnEditor.lengthBox, 20);
    Type(kNewColumnEditor.diameterBox, 0.18);
    Choose(kCriterionCombo, 3);  // flow
    Type(kCriterionValueBox, 1.25);
    const ShownState shown = ReadShown(controls);
    // rfind with position 0 matches only at the beginning. A successful translation is required
    // here, because two equal refusals would also compare equal later.
    ASSERT_EQ(shown.result.rfind("G = ", 0), 0u) << shown.result;
    SaveMethodAs(folder / "shown.ostrel-method");

    Reopen();
    controls.SetVisible(kTranslationPage, true);
    model->OnTranslationShown();
    ASSERT_NE(ReadShown(controls), shown);
    OpenMethodFrom(folder / "shown.ostrel-method");
    EXPECT_TRUE(controls.Warnings().empty());
    EXPECT_EQ(ReadShown(controls), shown);

    // The window just used had no memory, so the path from the first window's save is still there
    // and is opened without a click.
    Reopen(&memory);
    controls.SetVisible(kTranslationPage, true);
    model->OnTranslationShown();
    EXPECT_EQ(ReadShown(controls), shown);
}

// A method of the first version has no translation of its own: its new column is the method's
// column, retention times locked, whether it opens at the start or from the Open button.
TEST_F(MethodFileTest, AFirstVersionMethodTranslatesToItsOwnColumn) {
    const std::filesystem::path first = Write("first.ostrel-method", kFirstVersionMethod);
    const auto expectOwnColumn = [this](const char* how) {
        const ShownState shown = ReadShown(controls);
        EXPECT_EQ(shown.newGas, kHydrogen) << how;
        EXPECT_EQ(shown.newColumn, (std::vector<double>{15, 0.18, 0.18, 101.325})) << how;
        EXPECT_EQ(shown.criterion, 0) << how;
        EXPECT_EQ(shown.compounds, 0) << how;
        EXPECT_EQ(shown.result.rfind("G = 1.0000; inlet pressure 120.0 kPa", 0), 0u)
            << how << ": " << shown.result;
    };
    memory.path = first.string();
    Reopen(&memory);
    controls.SetVisible(kTranslationPage, true);
    model->OnTranslationShown();
    ASSERT_TRUE(controls.Warnings().empty());
    expectOwnColumn("at the start");

    // These edits move the new column and the criterion away from the expected values, so the
    // second check passes only if opening the file puts them back.
    Type(kNewColumnEditor.lengthBox, 60);
    Choose(kCriterionCombo, 1);
    OpenMethodFrom(first);
    expectOwnColumn("opened");
}

// Leaving the chooser without a file is no failure: there is no warning, and neither the values
// nor the remembered path change.
TEST_F(MethodFileTest, ACancelledChoiceOpensNothing) {
    Open(ExampleStart(), {}, &memory);
    const WindowState before = State();
    controls.SetChosenPath("");
    Click(kOpenMethodButton);
    EXPECT_EQ(State(), before);
    EXPECT_TRUE(controls.Warnings().empty());
    EXPECT_EQ(memory.path, "");
}

}  // namespace
}  // namespace ostrel::testing
