#pragma once

#include <array>

namespace ostrel {

// The rows from first to last of one column; none when first is negative.
struct RowSpan {
    int first = -1;
    int last = -1;

    bool operator==(const RowSpan&) const = default;
};

// What new figures change in the table: rows come and go at the end, and in the rows that stay,
// each column's changed figures lie within its span.
struct FigureTableChange {
    static constexpr int kColumns = 8;

    int oldRowCount = 0;
    int newRowCount = 0;
    std::array<RowSpan, kColumns> changed{};
};

}  // namespace ostrel
