#pragma once
// The truth-table marker: the number of the truth-table row that matches three
// inputs, and the red ellipse of the one-bit screen moved onto that row.

#include <QString>
#include <cstdint>

class frmBitbat;

namespace Ozmaila {

// The rows of the one-bit screen's truth table stand this far apart (twips).
constexpr double rowPitch = 480;

// 4 × first + 2 × second + third as decimal text ("5"); the bits come in the
// table's column order.  Throws std::overflow_error outside 16 bits.
QString TruthTableRow(int16_t first, int16_t second, int16_t third);

// Moves imgZirk onto that row: Top(lblTaula3) + 480 × row.  Loads the screen
// without showing it when it is not loaded.
void MarkTruthTableRow(frmBitbat &screen, int16_t first, int16_t second, int16_t third);

} // namespace Ozmaila
