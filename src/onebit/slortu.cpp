/*
 * Adds three bits, returning the sum bit and storing the carry for LastCarry.
 */
#include "slortu.h"

#include <stdexcept>

int16_t Slortu::FullAdderSum(int16_t a, int16_t b, int16_t c) {
    const int s = a + b + c;
    if (s < INT16_MIN || s > INT16_MAX)
        throw std::overflow_error("16-bit overflow");
    carry = static_cast<int16_t>(s == 2 || s == 3 ? 1 : 0);
    return static_cast<int16_t>(s == 1 || s == 3 ? 1 : 0);
}
