/*
 * Builds the n-bit screen's carry wiring and result-row texts from fixed tables, choosing entries
 * per width through the model's blockOf, bitOf and carryDestination. routeOf and carryInOf pick
 * one table row for a width, and the shown, all-wires and source queries are built on them.
 * resultHeadings and resultDigits are built once on first use and returned by reference.
 */
#include "stagemap.h"

#include <array>
#include <stdexcept>

namespace nbit {

QStringList withHead(const QString &line) {
    return {line, line + 'a', line + 'b'};
}

// A block may appear more than once with different destinations: block 2 carries to block 0, 3 or
// 4 depending on the width. So a route is found by its from and to pair together.
const QList<CarryRoute> &carryRoutes() {
    static const QList<CarryRoute> routes{
        {8, 1, "lblEm8", withHead("lnC1"), {}},
        {1, 2, "lblEm1", withHead("lnC2"), {}},
        {2, 0, "lblEm21", withHead("lnC30"), "lblCou0"},
        {2, 3, "lblEm20", withHead("lnC30"), {}},
        {2, 4, "lblEm22", QStringList{"lnC30", "lnC35"} + withHead("lnC40"), {}},
        {3, 0, "lblEm31", withHead("lnC31a"), "lblCou4"},
        {3, 7, "lblEm30", QStringList{"lnC31a", "lnC31b"} + withHead("lnC31c"), {}},
        {7, 4, "lblEm7", withHead("lnC40"), {}},
        {4, 5, "lblEm4", withHead("lnC5"), {}},
        {5, 6, "lblEm50", withHead("lnC6"), {}},
        {5, 0, "lblEm51", withHead("lnC6"), "lblCou1"},
        {6, 0, "lblEm6", withHead("lnCout"), "lblCou2"},
    };
    return routes;
}

const CarryRoute &routeOf(int width, int block) {
    const int to = carryDestination(width, block);
    for (const CarryRoute &r : carryRoutes())
        if (r.from == block && r.to == to)
            return r;
    // Reached when the block is not shown at this width, so carryDestination names no listed
    // route.
    throw std::logic_error("no carry route");
}

const QList<CarryIn> &carryIns() {
    static const QList<CarryIn> ins{
        {1, "lblCi1", "lblCin0", withHead("lnC1")},
        {8, "lblCi0", "lblCin1", withHead("lnC8")},
    };
    return ins;
}

const CarryIn &carryInOf(int width) {
    // Only blocks 1 and 8 have a carry-in, so any width whose bit 0 sits elsewhere throws.
    const int first = blockOf(width, 0);
    for (const CarryIn &c : carryIns())
        if (c.block == first)
            return c;
    throw std::logic_error("no carry-in");
}

std::optional<QString> carryInSource(int width, int block) {
    const auto bit = bitOf(width, block);
    if (!bit || *bit == 0)
        return std::nullopt;
    // Reads the label of the carry leaving the block that holds the previous bit. For example, bit
    // 3 reads the route of blockOf(width, 2).
    return routeOf(width, blockOf(width, *bit - 1)).label;
}

QStringList carryLines() {
    QStringList all;
    for (const CarryIn &c : carryIns())
        all += c.wires;
    for (const CarryRoute &r : carryRoutes())
        all += r.wires;
    // Wires such as lnC30, lnC40 and lnC6 are listed under several routes; removing duplicates
    // keeps each name once.
    all.removeDuplicates();
    return all;
}

QStringList carryCaptions() {
    QStringList all;
    for (const CarryIn &c : carryIns())
        all << c.caption << c.box;
    for (const CarryRoute &r : carryRoutes())
        if (!r.outCaption.isEmpty())
            all << r.outCaption;
    return all;
}

QStringList shownCarryLines(int width) {
    QStringList shown = carryInOf(width).wires;
    for (int bit = 0; bit < width; ++bit)
        shown += routeOf(width, blockOf(width, bit)).wires;
    shown.removeDuplicates();
    return shown;
}

QStringList shownCarryCaptions(int width) {
    const CarryIn &in = carryInOf(width);
    // Only the route of the block holding bit width-1 contributes an out caption.
    return {in.caption, in.box, routeOf(width, blockOf(width, width - 1)).outCaption};
}

QStringList carryLabels() {
    QStringList all;
    for (const CarryRoute &r : carryRoutes())
        all << r.label;
    // The sort is textual, so "lblEm8" ends up after "lblEm51".
    all.sort();
    return all;
}

QString blockPrefix(int bit) {
    return QStringLiteral("  S%1= ").arg(bit);
}

QString sumPrefix(int bit) {
    return QStringLiteral("S%1=").arg(bit);
}

QString overflowDigit(int width) {
    // At width 4 this gives "lblS4"; at maxWidth there is no S digit of that number, so "lblOv" is
    // used.
    return width < maxWidth ? QStringLiteral("lblS%1").arg(width) : QStringLiteral("lblOv");
}

const QList<ResultHeading> &resultHeadings(int width) {
    static const auto byWidth = [] {
        std::array<QList<ResultHeading>, maxWidth + 1> made;
        // Every width from 0 to maxWidth is filled in advance, and at() throws std::out_of_range
        // outside that range. Width 2 gives T, ov over lblS2, s1, s0, C2, C1.
        for (int w = 0; w <= maxWidth; ++w) {
            QList<ResultHeading> &all = made[w];
            all = {{QStringLiteral("T"), QStringLiteral("lblDenb")},
                   {QStringLiteral("ov"), overflowDigit(w)}};
            for (int bit = w - 1; bit >= 0; --bit)
                all.append({QStringLiteral("s%1").arg(bit), QStringLiteral("lblS%1").arg(bit)});
            for (int k = w; k >= 1; --k)
                all.append({QStringLiteral("C%1").arg(k), QStringLiteral("lblC%1").arg(k)});
        }
        return made;
    }();
    return byWidth.at(width);
}

const QStringList &resultDigits() {
    static const QStringList all = [] {
        QStringList digits;
        for (int k = 1; k <= blocks; ++k)
            digits << QStringLiteral("lblC%1").arg(k);
        for (int j = 0; j < blocks; ++j)
            digits << QStringLiteral("lblS%1").arg(j);
        return digits << QStringLiteral("lblOv");
    }();
    return all;
}

QString resultCaption(int width) {
    QStringList sums, carries;
    // mid(1) drops "T", which is written into the fixed lead instead. "ov" joins the sums because
    // it is lowercase, so width 2 gives "ov s1 s0", then four blanks, then "C2C1".
    for (const ResultHeading &h : resultHeadings(width).mid(1))
        (h.text.startsWith(u'C') ? carries : sums) << h.text;
    return QStringLiteral("      T           ") + sums.join(u' ') + QStringLiteral("    ") +
           carries.join(QString()) + u' ';
}

int16_t chartGrown(int16_t oneRow, int rows) {
    // With 3 rows and oneRow 1000 this gives 1000 + 1200 = 2200.
    return static_cast<int16_t>(oneRow + 600 * (rows - 1));
}

} // namespace nbit
