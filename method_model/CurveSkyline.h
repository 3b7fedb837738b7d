#pragma once

#include <cstddef>
#include <utility>
#include <vector>

#include "PlotContent.h"
#include "PlotMargins.h"

// The highest curve (the least y, in pixels) over each pixel column of a plot's area: what a
// name over the curves must stay above.
namespace ostrel {

class CurveSkyline {
public:
    CurveSkyline(const PlotBox& area, const std::vector<std::vector<PlotPoint>>& curves);

    // The least y of the curves from x `from` to x `to`; infinity where there is none.
    double Highest(double from, double to) const;

private:
    std::pair<std::size_t, std::size_t> Columns(double from, double to) const;
    // Each column the segment crosses, by the least y of the segment's part in it.
    void Raise(const PlotPoint& a, const PlotPoint& b);

    double left;
    std::vector<double> tops;
};

}  // namespace ostrel
