// The method file the window's inputs belong to: the caption names it and marks unsaved edits,
// Open asks before it replaces them, and the file choosers start in the method's folder.
#include <filesystem>

#include "OpenMethodWindow.h"
#include "tests/support/RecordingMethodMemory.h"
#include "tests/support/TestFolder.h"

namespace ostrel::testing {
namespace {

using namespace method_ids;

constexpr const char* kTitle = "Oven program and method translation";

class MethodFileSessionTest : public OpenMethodWindow {
protected:
    std::string Caption() const { return controls.ControlText(kMethodWindow); }
    void SaveAs(const std::filesystem::path& path) {
        controls.SetChosenPath(path.string());
        Click(kSaveMethodButton);
    }
    void OpenFrom(const std::filesystem::path& path, UnsavedChoice answer) {
        controls.SetUnsavedAnswer(answer);
        controls.SetChosenPath(path.string());
        Click(kOpenMethodButton);
    }

    TestFolder folder;
    RecordingMethodMemory memory;
};

TEST_F(MethodFileSessionTest, TheCaptionNamesTheFileAndMarksUnsavedEdits) {
    Open(ExampleStart(), {}, &memory);
    EXPECT_EQ(Caption(), kTitle);
    Type(kInitialHoldBox, 3);
    EXPECT_EQ(Caption(), std::string("Untitled* — ") + kTitle);
    Type(kInitialHoldBox, 2);  // typed back as it was
    EXPECT_EQ(Caption(), kTitle);

    const std::filesystem::path path = folder / "split.ostrel-method";
    Type(kInitialHoldBox, 3);
    SaveAs(path);
    EXPECT_EQ(Caption(), std::string("split.ostrel-method — ") + kTitle);
    // An edit of any kind the file keeps: a ramp, the plot, the translation page.
    EditRamp(0, 0, "12");
    EXPECT_EQ(Caption(), std::string("split.ostrel-method* — ") + kTitle);
    Click(kUndoButton);
    EXPECT_EQ(Caption(), std::string("split.ostrel-method — ") + kTitle);
    Choose(kQuantityCombo, 1);
    EXPECT_EQ(Caption(), std::string("split.ostrel-method* — ") + kTitle);
    Choose(kQuantityCombo, 0);
    Choose(kCriterionCombo, 1);
    EXPECT_EQ(Caption(), std::string("split.ostrel-method* — ") + kTitle);
    SaveAs(path);
    EXPECT_EQ(Caption(), std::string("split.ostrel-method — ") + kTitle);

    // The next run starts on the file, unedited.
    model.reset();
    controls = InMemoryMethodControls();
    Open(ExampleStart(), {}, &memory);
    EXPECT_EQ(Caption(), std::string("split.ostrel-method — ") + kTitle);
}

// Open asks only while there are edits: Cancel keeps them and opens nothing, Discard opens,
// Save saves first and opens only once saved.
TEST_F(MethodFileSessionTest, OpenAsksBeforeItReplacesEdits) {
    Open(ExampleStart(), {}, &memory);
    const std::filesystem::path other = folder / "other.ostrel-method";
    Type(kInitialTemperatureBox, 35);
    SaveAs(other);
    Type(kInitialTemperatureBox, 60);
    ASSERT_TRUE(controls.Questions().empty());

    controls.SetChosenPath(other.string());
    controls.SetUnsavedAnswer(UnsavedChoice::Cancel);
    Click(kOpenMethodButton);
    ASSERT_EQ(controls.Questions().size(), 1u);
    EXPECT_EQ(controls.Questions()[0],
              (std::vector<std::string>{
                  "The method has changes that are not saved. Save them before another method "
                  "opens?",
                  "&Save", "&Don't save", "Cancel"}));
    EXPECT_DOUBLE_EQ(controls.NumberValue(kInitialTemperatureBox), 60);

    OpenFrom(other, UnsavedChoice::Discard);
    EXPECT_EQ(controls.Questions().size(), 2u);
    EXPECT_DOUBLE_EQ(controls.NumberValue(kInitialTemperatureBox), 35);

    // Unedited, it asks nothing.
    OpenFrom(other, UnsavedChoice::Cancel);
    EXPECT_EQ(controls.Questions().size(), 2u);

    // Save: the chooser's path gets the edits, then the chosen file opens (here the same one).
    Type(kInitialTemperatureBox, 45);
    OpenFrom(other, UnsavedChoice::Save);
    EXPECT_EQ(controls.Questions().size(), 3u);
    EXPECT_EQ(controls.LastChooserTitle(), "Open method...");
    EXPECT_DOUBLE_EQ(controls.NumberValue(kInitialTemperatureBox), 45);
    EXPECT_EQ(Caption(), std::string("other.ostrel-method — ") + kTitle);

    // A save that does not happen opens nothing.
    Type(kInitialTemperatureBox, 55);
    controls.SetUnsavedAnswer(UnsavedChoice::Save);
    controls.SetChosenPath("");
    Click(kOpenMethodButton);
    EXPECT_DOUBLE_EQ(controls.NumberValue(kInitialTemperatureBox), 55);
    EXPECT_EQ(Caption(), std::string("other.ostrel-method* — ") + kTitle);
}

// The choosers start in the folder of the method open now, else of the last one, else in the
// user's documents folder (the front end's, named by an empty folder).
TEST_F(MethodFileSessionTest, TheChoosersStartInTheMethodsFolder) {
    Open(ExampleStart(), {}, &memory);
    controls.SetChosenPath("");
    Click(kOpenMethodButton);
    EXPECT_EQ(controls.LastChooserFolder(), "");
    Click(kSaveCsvButton);
    EXPECT_EQ(controls.LastChooserFolder(), "");

    const std::filesystem::path methods = folder / "methods";
    std::filesystem::create_directories(methods);
    SaveAs(methods / "a.ostrel-method");
    controls.SetChosenPath("");
    for (const int button : {kOpenMethodButton, kSaveMethodButton, kSaveCsvButton}) {
        Click(button);
        EXPECT_EQ(controls.LastChooserFolder(), methods.string()) << button;
    }

    // The next run, its last method gone: the folder it was in.
    std::filesystem::remove(methods / "a.ostrel-method");
    model.reset();
    controls = InMemoryMethodControls();
    Open(ExampleStart(), {}, &memory);
    controls.SetChosenPath("");
    Click(kOpenMethodButton);
    EXPECT_EQ(controls.LastChooserFolder(), methods.string());
}

}  // namespace
}  // namespace ostrel::testing
