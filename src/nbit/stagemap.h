#pragma once
// The stage map's controls on the n-bit screen, as plain tables: which wires
// a carry lights, which label shows it, where a block reads its carry-in, the
// texts of the result row and the chart's size.  The map itself (which block
// holds which bit at each width) is the model's.  Nothing here knows about
// windows.

#include "model/stagemap.h"

namespace nbit {

// A wire drawn as a line and the two strokes of its arrowhead: "lnC1", "lnC1a",
// "lnC1b".
QStringList withHead(const QString &line);

// Where a carry goes from a block: the label that shows its value, the wires it
// lights and, for a carry out of the adder, the "C out" caption at its end.
struct CarryRoute {
    int from;
    int to; // 0: out of the adder
    QString label;
    QStringList wires;
    QString outCaption;
};
const QList<CarryRoute> &carryRoutes();
// The route a block's carry takes at a width; the block must be shown.
const CarryRoute &routeOf(int width, int block);

// The adder's own carry-in, "0", into the least significant block.
struct CarryIn {
    int block;
    QString caption; // "C in"
    QString box;     // the "0" box
    QStringList wires;
};
const QList<CarryIn> &carryIns();
const CarryIn &carryInOf(int width);

// The carry value label a block reads its carry-in from when it is opened on
// its own; nothing for the least significant stage, whose carry-in is 0.
std::optional<QString> carryInSource(int width, int block);

// Every carry wire and carry caption, and the ones shown at a width.
QStringList carryLines();
QStringList carryCaptions();
QStringList shownCarryLines(int width);
QStringList shownCarryCaptions(int width);
// The twelve carry value labels, in the order the clear goes through them.
QStringList carryLabels();

// Texts written on a computed block and its sum output.
QString blockPrefix(int bit); // "  S0= "
QString sumPrefix(int bit);   // "S0="

// The result row's digit that takes the carry out of the adder: the one after
// the sum digits, or the overflow digit at 8 bits, which has no ninth.
QString overflowDigit(int width);
// A heading of the result row and the digit it stands over.
struct ResultHeading {
    QString text;
    QString digit;
};
// The headings at a width, left to right: "T" over the time, "ov" over the
// carry out, the sum digits s(w-1) to s0 and the carries Cw to C1.  The
// adder's carry-in C0 has no digit in the row and no room after C1.  Made once
// a width (0 to maxWidth): repaints and the screen reader ask for them often.
const QList<ResultHeading> &resultHeadings(int width);
// Every digit of the result row, in the order a clear goes through them: the
// carries C1 to C8, the sums s0 to s7, the overflow digit.
const QStringList &resultDigits();
// The row's heading caption at a width, spaced as designed.
QString resultCaption(int width);

// The timing chart's rows stand 600 twips apart: a chart size (the window
// height, the lower end of the column rules) with a number of rows, from its
// value with one row.
int16_t chartGrown(int16_t oneRow, int rows);

} // namespace nbit
