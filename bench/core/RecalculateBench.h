#pragma once

#include "calculator/ColumnState.h"

// The run every bench of the core divides by, and BM_Recalculate, one Recalculate of it, which
// each bench's binary registers from RecalculateBench.cpp: helium, 30 m x 0.25 mm x 0.25 um at
// 100 C, 100 kPa gauge, outlet at one atmosphere, split 50:1.
namespace ostrel {

inline constexpr double kBenchColumnTempC = 100;
inline constexpr double kBenchInnerDiameterMm = 0.25;
inline constexpr double kBenchFilmUm = 0.25;

ColumnState BenchColumnState();

}  // namespace ostrel
