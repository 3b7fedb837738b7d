#pragma once

#include "calculator/ColumnState.h"
#include "method_model/MethodWindowStart.h"

namespace ostrel::win32 {

// The oven program window's start from what the calculator shows now.
MethodWindowStart MethodStartOf(const ColumnState& calculator);

}  // namespace ostrel::win32
