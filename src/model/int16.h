#pragma once
// Counters, bits and values are 16-bit integers: a result outside them is the
// arithmetic overflow that nothing catches.

#include <cstdint>
#include <limits>
#include <stdexcept>

inline int16_t checked16(long v) {
    if (v < std::numeric_limits<int16_t>::min() || v > std::numeric_limits<int16_t>::max())
        throw std::overflow_error("16-bit overflow");
    return static_cast<int16_t>(v);
}
