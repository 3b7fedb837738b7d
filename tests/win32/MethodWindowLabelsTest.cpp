// The chromatogram's peak names in the real Win32 window: every peak named, as in the Qt window.
#include <gtest/gtest.h>

#include "OpenMethodWindow.h"
#include "RealMethodWindow.h"
#include "ids/MethodWindowIds.h"

namespace ostrel::win32 {
namespace {

using namespace method_ids;

constexpr int kChromatogram = 4;  // of the quantities

TEST(MethodWindowLabelsTest, EveryAlkaneIsNamedAsTheWindowOpens) {
    const LoadedModule english = LoadEnglishModule();
    ASSERT_TRUE(english);
    RealMethodWindow real{english.Get(), testing::ExampleStart()};
    ASSERT_TRUE(real.CreateShown());
    real.Choose(kQuantityCombo, kChromatogram);
    UpdateWindow(real.Control(kProgramPlot));
    real.Pump();
    const PlotContent& plot = real.Window().ShownPlot();
    ASSERT_GT(plot.labels.size(), 15u);
    EXPECT_EQ(plot.labels.front().text, "C9");
    const std::vector<PlacedLabel> placed = real.Window().ShownLabels();
    ASSERT_EQ(placed.size(), plot.labels.size());
    int lifted = 0;
    for (std::size_t index = 0; index < placed.size(); ++index) {
        EXPECT_EQ(placed[index].request, index);
        lifted += placed[index].leader.empty() ? 0 : 1;
    }
    EXPECT_GT(lifted, 0);
}

}  // namespace
}  // namespace ostrel::win32
