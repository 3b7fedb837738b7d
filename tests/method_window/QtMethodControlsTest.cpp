// The window model's writes to the Qt widgets.
#include "method_window/QtMethodControls.h"

#include <gtest/gtest.h>

#include <QPlainTextEdit>
#include <string>

#include "resources/BuiltInDocument.h"

namespace ostrel {
namespace {

constexpr int kTextId = 1;

// A read-only text gets only the lines that changed: whatever came before, it shows the text it
// was given last, lines added and removed, and leaves nothing to undo.
TEST(QtMethodControlsTest, AReadOnlyTextShowsTheTextGivenLast) {
    QWidget window;
    auto* shown = new QPlainTextEdit(&window);
    shown->setReadOnly(true);
    const WidgetsById widgets{{kTextId, shown}};
    QtMethodControls controls(widgets, BuiltInDocument(), window);
    const char* const texts[] = {
        "At 0.00 min: oven 50.0 C\nConstant pressure: 1.2\nConstant flow: 1.2",
        "At 0.00 min: oven 50.0 C\nConstant pressure: 1.3\nConstant flow: 1.2",
        "At 1.00 min: oven 60.0 C\nConstant pressure: 1.4\nConstant flow: 1.1",
        "At 1.00 min: oven 60.0 C\nConstant pressure: 1.4\nConstant flow: 1.1",
        "",
        "one line",
        "first\n\nthird",
        "first\nsecond\n",
        "Постоянное давление: 3.157 мл/мин\nПостоянный поток: 3.163 мл/мин\nконец",
    };
    for (const char* text : texts) {
        controls.SetControlText(kTextId, text);
        EXPECT_EQ(shown->toPlainText().toStdString(), text);
        EXPECT_FALSE(shown->document()->isUndoAvailable()) << text;
    }
}

}  // namespace
}  // namespace ostrel
