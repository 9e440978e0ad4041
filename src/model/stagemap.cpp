/*
 * Maps each bit position to a screen block for every adder width through a fixed table. From that
 * table it derives the inverse lookup, the bit weights, the largest operand and where each carry
 * goes. blockOf and limit throw for a bad width, while bitOf, isShown and weight answer nothing,
 * false or 0 instead; carryDestination throws for a block that is not shown.
 */
#include "stagemap.h"

#include <array>
#include <stdexcept>

namespace nbit {

namespace {

// Block digit by width (rows 2 to 8 bits) and bit position, least significant
// first.  The upper row carries right to left, the lower row left to right.
constexpr std::array<std::array<int, maxWidth>, maxWidth - minWidth + 1> stageMap{{
    {1, 2},
    {1, 2, 3},
    {1, 2, 4, 5},
    {1, 2, 4, 5, 6},
    {8, 1, 2, 4, 5, 6},
    {8, 1, 2, 3, 7, 4, 5},
    {8, 1, 2, 3, 7, 4, 5, 6},
}};

void checkWidth(int width) {
    if (width < minWidth || width > maxWidth)
        throw std::out_of_range("adder width out of range");
}

} // namespace

int blockOf(int width, int bit) {
    checkWidth(width);
    if (bit < 0 || bit >= width)
        throw std::out_of_range("bit position out of range");
    // The table row is width - 2, so width 6, bit 0 gives block 8.
    return stageMap[static_cast<size_t>(width - minWidth)][static_cast<size_t>(bit)];
}

std::optional<int> bitOf(int width, int block) {
    if (width < minWidth || width > maxWidth)
        return std::nullopt;
    // A linear search over at most eight entries; a block missing from the row is not shown.
    for (int bit = 0; bit < width; ++bit)
        if (blockOf(width, bit) == block)
            return bit;
    return std::nullopt;
}

bool isShown(int width, int block) {
    return bitOf(width, block).has_value();
}

int16_t weight(int width, int block) {
    const auto bit = bitOf(width, block);
    return bit ? static_cast<int16_t>(1 << *bit) : int16_t(0);
}

int16_t limit(int width) {
    checkWidth(width);
    // Width 8 gives 255.
    return static_cast<int16_t>((1 << width) - 1);
}

int carryDestination(int width, int block) {
    const auto bit = bitOf(width, block);
    if (!bit)
        throw std::out_of_range("block not shown at this width");
    // The carry goes to the next bit's block, or 0 from the top bit: at width 7, block 3 (bit 3)
    // sends its carry to block 7.
    return *bit + 1 < width ? blockOf(width, *bit + 1) : 0;
}

const QString chartSeparator = QStringLiteral("     ");

QString chartRow(const QStringList &digits) {
    return digits.join(chartSeparator);
}

int chartRows(int16_t kont) {
    // One row per two steps: kont 5 gives 2, and kont 20 is capped at 8.
    return kont <= 1 ? 0 : std::min(kont / 2, maxWidth);
}

} // namespace nbit
