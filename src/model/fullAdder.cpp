/*
 * Computes the full adder's sum, carry and five gate outputs, and the truth-table row number of
 * three bits, with 16-bit overflow checks.
 */
#include "fullAdder.h"

#include "int16.h"

namespace {
int16_t nonZero(int32_t v) {
    return v != 0 ? 1 : 0;
}
} // namespace

FullAdderOutputs fullAdder(int16_t a, int16_t b, int16_t carryIn) {
    const int16_t s = checked16(long(a) + b + carryIn);
    FullAdderOutputs out;
    // Sum and carry come from the arithmetic sum, while the gates are computed bitwise. For a = 2,
    // b = c = 0, s = 2 gives sum 0 and carry 1, yet the gates show XOR2 = 1 and OR = 0.
    out.sum = s == 1 || s == 3 ? 1 : 0;
    out.carry = s == 2 || s == 3 ? 1 : 0;
    const int16_t andAB = nonZero(a & b), xorAB = nonZero(a ^ b);
    const int16_t and2 = nonZero(xorAB & carryIn), xor2 = nonZero(xorAB ^ carryIn);
    out.gates = {andAB, xorAB, and2, xor2, nonZero(andAB | and2)};
    return out;
}

int16_t truthTableRow(int16_t first, int16_t second, int16_t third) {
    // For example, carry-in 1, A 0, B 1 gives row 5.
    int16_t row = checked16(4L * first);
    row = checked16(row + long(checked16(2L * second)));
    return checked16(long(row) + third);
}
