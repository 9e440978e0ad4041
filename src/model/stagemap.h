#pragma once
// The ripple-carry adder of 2 to 8 bits: which block holds which bit at each
// width and the numbers that follow from it (weights, limits, where a carry
// goes), and the texts of the timing chart's rows.  The names of the screen's
// controls that go with it are in nbit/stagemap.h.

#include <QString>
#include <QStringList>
#include <cstdint>
#include <optional>

namespace nbit {

constexpr int minWidth = 2;
constexpr int maxWidth = 8;
constexpr int blocks = 8;

// The block digit (1 to 8) of bit position 0 to width - 1.
int blockOf(int width, int bit);
// The bit position of a block at a width, or nothing when it is not shown.
std::optional<int> bitOf(int width, int block);
bool isShown(int width, int block);
// 2 to the power of the block's bit position; 0 for a block not shown.
int16_t weight(int width, int block);
// The largest operand the width holds.
int16_t limit(int width);

// The block that receives a block's carry, or 0 when it leaves the adder.
int carryDestination(int width, int block);

// The timing chart: cells are digits separated by five spaces, one row per
// stage.
extern const QString chartSeparator;
QString chartRow(const QStringList &digits);
// Rows a chart filled at a step count shows: 0 up to step 1, then one for every
// two steps, at most eight.
int chartRows(int16_t kont);

} // namespace nbit
