#pragma once

#include <optional>
#include <vector>

// Where the names on a plot go when their points crowd: peaks a few seconds apart would otherwise
// print their names over each other. Alike for the screen, the PNG image and the SVG file.
namespace ostrel {

// A label's text where it is first wanted: centred on centreXPx, its baseline at baselineYPx
// (pixels, y growing downwards).
struct LabelBox {
    double centreXPx = 0;
    double baselineYPx = 0;
    double widthPx = 0;
    bool marked = false;
};

// Each label's baseline: where it is wanted, or lifted a line above the highest label placed
// before it that it overlaps, until it clears them all; marked labels are placed first, the rest in
// their order. A label that would rise above topPx before it clears is left out (none): a crowded
// name is dropped rather than printed over another.
std::vector<std::optional<double>> PlaceLabels(const std::vector<LabelBox>& labels,
                                               double lineHeightPx, double topPx);

}  // namespace ostrel
