#pragma once

#include <algorithm>
#include <vector>

namespace tovan::bench {

//! The median of values, of which there is at least one.
inline double Median(std::vector<double> values)
{
    std::ranges::sort(values);
    const std::size_t middle = values.size() / 2;
    return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

} // namespace tovan::bench
