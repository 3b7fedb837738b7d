#pragma once

#include <vector>

#include "method/ProgramTable.h"

namespace ostrel::testing {

// count rows a minute apart, from 50 C a degree a row, at 100 kPa gauge with the given flow,
// 30.4 cm/s and a holdup time of 1.643 min.
inline std::vector<ProgramRow> ExampleRows(int count, double flowMlMin) {
    std::vector<ProgramRow> rows;
    for (int index = 0; index < count; ++index) {
        const ColumnPoint point{{1000000, flowMlMin, 30.4, 1.643, 0.9}, 50.0 + index};
        rows.push_back({static_cast<double>(index), point});
    }
    return rows;
}

}  // namespace ostrel::testing
