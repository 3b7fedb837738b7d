// What the plot on screen takes for a new drawing: every drawn part, to the last bit of a point,
// and not the caption, which only files show.
#include "method_window/PlotData.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

namespace ostrel {
namespace {

// Builds one fixed plot with a curve, a marker, a label and a caption, then compares it through
// DrawSame with a second build changed in a single part. The cases index straight into the first
// curve, tick and label, so the fixture must keep at least one of each.
PlotData Chromatogram() {
    // The 2.0 gives the marker cases a value to move to 3.0 or to reset.
    PlotContent plot =
        ComposePlot("Time, min", "Signal, %",
                    {{"Constant pressure", 0x1f5fbf, {{0, 0}, {5, 100}, {10, 0}}}}, 2.0);
    plot.labels = {{5, 100, "C12", false}};
    plot.caption = {"Column: 30 m"};
    return PlotDataOf(plot);
}

TEST(PlotDataTest, EveryDrawnPartIsANewDrawingAndTheCaptionIsNot) {
    const struct {
        const char* name;
        std::function<void(PlotData&)> change;
        // The expected DrawSame result; the "nothing" case fails a comparison that calls every
        // pair different.
        bool drawnAlike;
    } cases[] = {
        {"nothing", [](PlotData&) {}, true},
        {"caption", [](PlotData& d) { d.caption = {"Column: 305 m"}; }, true},
        {"a point's last bit",
         [](PlotData& d) {
             // From 100 the step is about 1.4e-14, which QPointF's own fuzzy == would take as
             // equal. The reference makes setY change d, not a copy.
             QPointF& point = d.curves[0].points[1];
             point.setY(std::nextafter(point.y(), 200.0));
         },
         false},
        {"a point more", [](PlotData& d) { d.curves[0].points.emplace_back(11, 0); }, false},
        {"curve colour", [](PlotData& d) { d.curves[0].color = Qt::red; }, false},
        {"curve name", [](PlotData& d) { d.curves[0].name = "Constant flow"; }, false},
        {"marker", [](PlotData& d) { d.markerX = 3.0; }, false},
        {"no marker", [](PlotData& d) { d.markerX.reset(); }, false},
        {"x axis", [](PlotData& d) { d.x.high *= 2; }, false},
        {"y axis", [](PlotData& d) { d.y.step /= 2; }, false},
        {"tick text", [](PlotData& d) { d.xTicks[0].text = "x"; }, false},
        {"x title", [](PlotData& d) { d.xTitle = "Time, s"; }, false},
        {"y title", [](PlotData& d) { d.yTitle = "Flow"; }, false},
        {"label place", [](PlotData& d) { d.labels[0].at.rx() += 0.001; }, false},
        {"label text", [](PlotData& d) { d.labels[0].text = "C13"; }, false},
        {"label marked", [](PlotData& d) { d.labels[0].marked = true; }, false},
    };
    const PlotData shown = Chromatogram();
    for (const auto& test : cases) {
        // Built anew for each case, so that no change carries over into the next.
        PlotData next = Chromatogram();
        test.change(next);
        EXPECT_EQ(DrawSame(shown, next), test.drawnAlike) << test.name;
    }
}

}  // namespace
}  // namespace ostrel
