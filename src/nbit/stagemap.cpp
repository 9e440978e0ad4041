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

QStringList withHead(const QString &line) {
    return {line, line + 'a', line + 'b'};
}

int blockOf(int width, int bit) {
    checkWidth(width);
    if (bit < 0 || bit >= width)
        throw std::out_of_range("bit position out of range");
    return stageMap[static_cast<size_t>(width - minWidth)][static_cast<size_t>(bit)];
}

std::optional<int> bitOf(int width, int block) {
    if (width < minWidth || width > maxWidth)
        return std::nullopt;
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
    return static_cast<int16_t>((1 << width) - 1);
}

int carryDestination(int width, int block) {
    const auto bit = bitOf(width, block);
    if (!bit)
        throw std::out_of_range("block not shown at this width");
    return *bit + 1 < width ? blockOf(width, *bit + 1) : 0;
}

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
    return routeOf(width, blockOf(width, *bit - 1)).label;
}

QStringList carryLines() {
    QStringList all;
    for (const CarryIn &c : carryIns())
        all += c.wires;
    for (const CarryRoute &r : carryRoutes())
        all += r.wires;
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
    return {in.caption, in.box, routeOf(width, blockOf(width, width - 1)).outCaption};
}

QStringList carryLabels() {
    QStringList all;
    for (const CarryRoute &r : carryRoutes())
        all << r.label;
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
    return width < maxWidth ? QStringLiteral("lblS%1").arg(width) : QStringLiteral("lblOv");
}

const QList<ResultHeading> &resultHeadings(int width) {
    static const auto byWidth = [] {
        std::array<QList<ResultHeading>, maxWidth + 1> made;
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

QString resultCaption(int width) {
    QStringList sums, carries;
    for (const ResultHeading &h : resultHeadings(width).mid(1))
        (h.text.startsWith(u'C') ? carries : sums) << h.text;
    return QStringLiteral("      T           ") + sums.join(u' ') + QStringLiteral("    ") +
           carries.join(QString()) + u' ';
}

const QString chartSeparator = QStringLiteral("     ");

QString chartRow(const QStringList &digits) {
    return digits.join(chartSeparator);
}

int chartRows(int16_t kont) {
    return kont <= 1 ? 0 : std::min(kont / 2, maxWidth);
}

int16_t chartGrown(int16_t oneRow, int rows) {
    return static_cast<int16_t>(oneRow + 600 * (rows - 1));
}

} // namespace nbit
