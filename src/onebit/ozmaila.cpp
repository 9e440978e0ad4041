/*
 * Turns three input bits into their truth-table row number and moves the one-bit screen's red
 * marker down onto that row.
 */
#include "ozmaila.h"

#include "frmBitbat.h"
#include "winlayer/numbers.h"

#include <limits>
#include <stdexcept>

namespace {

int16_t checked(long v) {
    if (v < std::numeric_limits<int16_t>::min() || v > std::numeric_limits<int16_t>::max())
        throw std::overflow_error("16-bit overflow");
    return static_cast<int16_t>(v);
}

} // namespace

namespace Ozmaila {

QString TruthTableRow(int16_t first, int16_t second, int16_t third) {
    // Each step is range-checked before narrowing, so inputs 1, 0, 1 give 4, then 4, then 5.
    int16_t row = checked(4L * first);
    row = checked(row + checked(2L * second));
    row = checked(long(row) + third);
    return num::text(row);
}

void MarkTruthTableRow(frmBitbat &screen, int16_t first, int16_t second, int16_t third) {
    // The row text is parsed back to a number to scale rowPitch.
    const double row = num::value(TruthTableRow(first, second, third));
    const double top = screen.ctl(QStringLiteral("lblTaula3")).top();
    screen.ctl(QStringLiteral("imgZirk")).setTop(static_cast<float>(top + rowPitch * row));
}

} // namespace Ozmaila
