#include "widgets/StaticText.h"

#include <gtest/gtest.h>

#include <QFont>
#include <functional>

namespace ostrel {
namespace {

constexpr qreal kTabStop = 32;

// Each change that moves the breaks, made after a first wrap: the lines drawn must be those of
// a static that had the new state from the start.
TEST(StaticTextTest, LinesFollowEveryChangeAfterAFirstWrap) {
    struct Case {
        const char* name;
        std::function<void(StaticText&)> change;
    };
    const Case cases[] = {
        {"text", [](StaticText& label) { label.setText("Column outlet pressure, absolute"); }},
        {"width", [](StaticText& label) { label.resize(label.width() * 3, label.height()); }},
        {"font",
         [](StaticText& label) {
             QFont larger = label.font();
             larger.setPointSize(larger.pointSize() * 2);
             label.setFont(larger);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        StaticText label(Qt::AlignLeft, kTabStop);
        label.setText("Average linear velocity of the carrier gas");
        label.resize(label.fontMetrics().horizontalAdvance("Average linear") + 2, 60);
        const QStringList before = label.WrappedLines();
        ASSERT_GT(before.size(), 1);

        c.change(label);
        StaticText fresh(Qt::AlignLeft, kTabStop);
        fresh.setFont(label.font());
        fresh.setText(label.text());
        fresh.resize(label.size());
        EXPECT_EQ(label.WrappedLines(), fresh.WrappedLines());
        EXPECT_NE(label.WrappedLines(), before);
    }
}

// Breaks are kept for every static: two that differ only in their tab stops break apart.
TEST(StaticTextTest, TabStopsOfEachStaticDecideItsBreaks) {
    const QString text = QStringLiteral("Flow\tmL/min");
    StaticText narrowTabs(Qt::AlignLeft, kTabStop);
    StaticText wideTabs(Qt::AlignLeft, kTabStop * 10);
    for (StaticText* label : {&narrowTabs, &wideTabs}) {
        label->setText(text);
        label->resize(static_cast<int>(narrowTabs.LineWidth(text)) + 2, 60);
    }
    EXPECT_EQ(narrowTabs.WrappedLines(), QStringList{text});
    EXPECT_GT(wideTabs.WrappedLines().size(), 1);
}

}  // namespace
}  // namespace ostrel
