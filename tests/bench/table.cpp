/*
 * Medians and ranges of repeated figures, printed as one fixed-width table: a header with each
 * column's name, then each row's label, one cell per column and the row's unit. A cell shows the
 * median, and also the lowest and highest repeats when they differ by at least 0.005.
 */
#include "table.h"

#include <algorithm>
#include <cstdio>

// The list is taken by value, so sorting leaves the caller's list alone. For an even count the
// upper middle is taken: {1, 2, 3, 4} gives 3. An empty list gives 0.
double median(QList<double> v) {
    std::sort(v.begin(), v.end());
    return v.isEmpty() ? 0 : v.at(v.size() / 2);
}

namespace {
QString cell(const QList<double> &v) {
    if (v.isEmpty())
        return {};
    const auto [low, high] = std::minmax_element(v.begin(), v.end());
    // A spread under 0.005 would print as two equal bounds at two decimals, so the median stands
    // alone: {2.001, 2.003} prints "2.00".
    if (v.size() == 1 || *high - *low < 0.005)
        return QString::number(median(v), 'f', 2);
    return QStringLiteral("%1 (%2-%3)")
        .arg(median(v), 0, 'f', 2)
        .arg(*low, 0, 'f', 2)
        .arg(*high, 0, 'f', 2);
}
} // namespace

// Labels are padded to 64 characters and cells to 24; longer text is not cut but pushes the later
// columns right.
void printTable(const QStringList &heads, const QList<Row> &rows) {
    std::printf("%-64s", "what (median and range of the repeats)");
    for (const QString &h : heads)
        std::printf(" %24s", qPrintable(h));
    std::printf("\n");
    for (const Row &r : rows) {
        std::printf("%-64s", qPrintable(r.what));
        for (const QList<double> &c : r.columns)
            std::printf(" %24s", qPrintable(cell(c)));
        std::printf(" %s\n", qPrintable(r.unit));
    }
}
