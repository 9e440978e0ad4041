#pragma once
// Number rules shared by every screen: 16-bit integers, flags as -1 and 0,
// rounding to the nearest integer with halves to the even neighbour, and numbers
// written into captions as plain decimal text.

#include <QString>
#include <cstdint>

namespace num {

constexpr int16_t True = -1;
constexpr int16_t False = 0;
constexpr int16_t flag(bool b) {
    return b ? True : False;
}

// Rounds halves to the even neighbour; throws std::overflow_error outside 16 bits.
int16_t nearest(double x);

// Plain decimal text without a leading blank: "0", "16".
QString text(long v);

// Reads a caption as a number the way the screens do: leading blanks skipped,
// then an optional sign and digits; anything else reads as 0.
double value(const QString &caption);

// A caption read back as a 16-bit integer.
int16_t int16(const QString &caption);

} // namespace num
