#pragma once
// The full adder as a pure function of its three inputs, and the number of the
// truth-table row they stand on.

#include <array>
#include <cstddef>
#include <cstdint>

// The one-bit screen's five gates: the first AND and XOR of A and B, the
// second AND and XOR of the first XOR and the carry-in, the OR of the two ANDs.
enum class Gate { And, Xor, And2, Xor2, Or };
inline constexpr Gate allGates[] = {Gate::And, Gate::Xor, Gate::And2, Gate::Xor2, Gate::Or};

struct FullAdderOutputs {
    // From the sum s = a + b + carry-in: the sum bit is 1 when s is 1 or 3, the
    // carry when s is 2 or 3, so inputs other than bits give what those rules say.
    int16_t sum = 0, carry = 0;
    // Each gate's output as the one-bit screen shows it: 1 when its bitwise
    // operation on its two inputs is not 0.  The second gates take the first
    // XOR's shown output, the OR the two ANDs'.
    std::array<int16_t, 5> gates{};
    int16_t gate(Gate g) const { return gates[static_cast<size_t>(g)]; }
};

// Throws std::overflow_error when a + b + carry-in leaves 16 bits.
FullAdderOutputs fullAdder(int16_t a, int16_t b, int16_t carryIn);

// 4 × first + 2 × second + third, each step in 16 bits (std::overflow_error
// outside them); the bits come in the table's column order: carry-in, A, B.
int16_t truthTableRow(int16_t first, int16_t second, int16_t third);
