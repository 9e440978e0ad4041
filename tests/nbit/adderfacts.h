#pragma once
// What the n-bit tests know about the adder, written out here rather than taken
// from the code under test: the block that holds each bit, the label that shows
// each stage's carry, the sums worked out bit by bit, and the steps a person
// takes on the screen.

#include "support/harness.h"

#include <QStringList>
#include <QTest>

namespace facts {

// Blocks by width (from 2 bits), bit 0 first.
inline const QList<QList<int>> blocks{
    {1, 2},
    {1, 2, 3},
    {1, 2, 4, 5},
    {1, 2, 4, 5, 6},
    {8, 1, 2, 4, 5, 6},
    {8, 1, 2, 3, 7, 4, 5},
    {8, 1, 2, 3, 7, 4, 5, 6},
};
inline int blockOf(int width, int bit) {
    return blocks.at(width - 2).at(bit);
}

// The carry value label of each stage, stage 1 first.
inline const QList<QStringList> carryLabels{
    {"lblEm1", "lblEm21"},
    {"lblEm1", "lblEm20", "lblEm31"},
    {"lblEm1", "lblEm22", "lblEm4", "lblEm51"},
    {"lblEm1", "lblEm22", "lblEm4", "lblEm50", "lblEm6"},
    {"lblEm8", "lblEm1", "lblEm22", "lblEm4", "lblEm50", "lblEm6"},
    {"lblEm8", "lblEm1", "lblEm20", "lblEm30", "lblEm7", "lblEm4", "lblEm51"},
    {"lblEm8", "lblEm1", "lblEm20", "lblEm30", "lblEm7", "lblEm4", "lblEm50", "lblEm6"},
};
inline const QStringList allCarryLabels{"lblEm1",  "lblEm20", "lblEm21", "lblEm22",
                                        "lblEm30", "lblEm31", "lblEm4",  "lblEm50",
                                        "lblEm51", "lblEm6",  "lblEm7",  "lblEm8"};

// One _data() row per width from `from` to 8 bits, in a column "width".
inline void widthRows(int from = 2) {
    QTest::addColumn<int>("width");
    for (int w = from; w <= 8; ++w)
        QTest::addRow("%d bits", w) << w;
}

inline int limit(int width) {
    return (1 << width) - 1;
}

// A + B as a ripple-carry adder of that width works it out, bit by bit.
struct Addition {
    QStringList sums;    // "0" or "1", bit 0 first
    QStringList carries; // the carry out of each bit, bit 0 first
    QString carryOut() const { return carries.last(); }
};
inline Addition add(int width, int a, int b) {
    Addition r;
    int carry = 0;
    for (int j = 0; j < width; ++j) {
        const int total = ((a >> j) & 1) + ((b >> j) & 1) + carry;
        carry = total / 2;
        r.sums << QString::number(total % 2);
        r.carries << QString::number(carry);
    }
    return r;
}

inline QString cells(const QStringList &digits) {
    return digits.join(QStringLiteral("     "));
}

inline Control &nbit(Harness &h, const QString &control) {
    return h.ctl(QStringLiteral("frmNbit"), control);
}
inline Control &chart(Harness &h, const QString &control) {
    return h.ctl(QStringLiteral("frmBalioak"), control);
}

// Sets the operand bits of A and B by clicking them.
inline void enter(Harness &h, int width, int a, int b) {
    for (int j = 0; j < width; ++j) {
        if ((a >> j) & 1)
            h.click("frmNbit", QStringLiteral("lblA%1").arg(blockOf(width, j)));
        if ((b >> j) & 1)
            h.click("frmNbit", QStringLiteral("lblB%1").arg(blockOf(width, j)));
    }
}

inline void tick(Harness &h) {
    nbit(h, "Timer1").tick();
}

// A whole normal run: "+" and the 2w + 1 ticks of its steps.
inline void normalRun(Harness &h, int width) {
    h.click("frmNbit", "cmdBatu");
    for (int i = 0; i < 2 * width + 1; ++i)
        tick(h);
}

// Everything the screen shows of a window's controls, one line per control.
inline QStringList snapshot(Form &form) {
    QStringList lines;
    for (const Control *c : form.controls())
        lines << QStringList{c->name(),
                             c->caption(),
                             c->visible() ? "shown" : "hidden",
                             c->enabled() ? "enabled" : "disabled",
                             c->foreColor().name(),
                             c->borderColor().name(),
                             QString::number(c->borderWidth()),
                             QString::number(c->borderStyle()),
                             QString::number(c->fontSize()),
                             c->fontBold() ? "bold" : "regular",
                             QString::number(c->interval()),
                             QString::number(c->y2())}
                     .join('|');
    return lines;
}

} // namespace facts
