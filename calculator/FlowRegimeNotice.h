#pragma once

#include <string>

namespace ostrel {

class ColumnState;
class DialogControls;

// What the calculator says beside the velocity where the laminar flow law plainly does not
// hold for its figures (flow/FlowRegime.h): faster than sound over part of the column, or a
// Reynolds number past the laminar limit; empty where the law holds or a figure is missing. The
// figures themselves are left as the law gives them.
std::string DescribeFlowRegime(const ColumnState& state, const DialogControls& controls);

}  // namespace ostrel
