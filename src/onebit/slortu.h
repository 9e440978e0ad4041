#pragma once
// The full-adder function: adds three one-bit values, returns the sum bit and
// keeps the carry, which LastCarry hands out afterwards.

#include <cstdint>
#include <optional>

class Slortu {
public:
    int16_t FullAdderSum(int16_t a, int16_t b, int16_t c);
    // The carry of the last FullAdderSum call; 0 before any call.
    int16_t LastCarry() const { return carry.value_or(0); }

private:
    std::optional<int16_t> carry;
};
