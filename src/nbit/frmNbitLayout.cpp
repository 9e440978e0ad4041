// The n-bit trainer's screen: the eight blocks from the two row templates, the
// carry chain, readouts and result row, and what each width shows.

#include "frmNbit.h"

#include "nbitNames.h"

#include "model/rippleRun.h"
#include "screens/exerciseView.h"

#include "stagemap.h"
#include "winlayer/keptValues.h"
#include "winlayer/laidOutText.h"
#include "winlayer/palette.h"
#include "winlayer/textInk.h"

#include <QFontMetricsF>
#include <QHash>
#include <QPainter>
#include <QRegularExpression>
#include <QSet>
#include <algorithm>
#include <array>
#include <cmath>

using namespace nbit;

namespace {

const QColor magenta(255, 0, 255), red(255, 0, 0), blue(0, 0, 255);

// Where each block stands: the upper row carries right to left, the lower row
// left to right.
struct BlockPlace {
    int block;
    bool upper;
    double left, top;
};
constexpr BlockPlace blockPlaces[] = {
    {3, true, 1560, 2760},  {2, true, 4200, 2760},  {1, true, 6840, 2760},  {8, true, 9480, 2760},
    {7, false, 1560, 5880}, {4, false, 4200, 5880}, {5, false, 6840, 5880}, {6, false, 9480, 5880},
};

// An offset from a block's top left corner.
struct At {
    double dx, dy;
};
// A wire between two points with its arrowhead at one end.
struct Wire {
    At from, to;
    bool headAtEnd;
};
// Where a block of a row puts its operand bits, their letters, its wires and
// its sum output.
struct RowTemplate {
    At lblB, lblA, lblBB, lblAA, sum;
    Wire lnB, lnA, lnBatura;
};
// Upper row: inputs from above, the sum leaves downwards.
constexpr RowTemplate upperRow{
    {0, -1440},
    {960, -1440},
    {480, -480},
    {1440, -480},
    {720, 1920},
    {{360, 0}, {360, -840}, false},
    {{1320, 0}, {1320, -840}, false},
    {{480, 1800}, {480, 2160}, true},
};
// Lower row, mirrored: inputs from below with A on the left, the sum upwards.
constexpr RowTemplate lowerRow{
    {960, 2760},
    {0, 2760},
    {1440, 1920},
    {480, 1920},
    {720, -480},
    {{1320, 2640}, {1320, 1800}, true},
    {{360, 2640}, {360, 1800}, true},
    {{480, -360}, {480, 0}, false},
};

// A line with a two-stroke arrowhead, name + "a" and name + "b", whose strokes
// start 120 twips back along the line and 120 to either side.
QList<Design> arrowed(const QString &name, QPointF from, QPointF to, bool headAtEnd) {
    const QPointF tip = headAtEnd ? to : from, tail = headAtEnd ? from : to;
    const QPointF along = (tail - tip) / QLineF(tip, tail).length();
    const QPointF back = tip + 120 * along;
    const QPointF across(120 * std::abs(along.y()), 120 * std::abs(along.x()));
    const QPointF a = back - across, b = back + across;
    return {Design::line(name, from.x(), from.y(), to.x(), to.y()),
            Design::line(name + 'a', a.x(), a.y(), tip.x(), tip.y()),
            Design::line(name + 'b', b.x(), b.y(), tip.x(), tip.y())};
}

// The sixteen controls of a block that the width shows and hides together.
QList<Design> blockFamily(const BlockPlace &p) {
    const RowTemplate &t = p.upper ? upperRow : lowerRow;
    const auto x = [&](At a) { return p.left + a.dx; };
    const auto y = [&](At a) { return p.top + a.dy; };
    const auto name = [&](const char *base) { return named(QLatin1String(base), p.block); };
    const auto bit = [&](const char *base, At a) {
        return Design::label(name(base), x(a), y(a), 735, 495, "0")
            .font(18, true)
            .centre()
            .filled()
            .clickable();
    };
    const auto letter = [&](const char *base, At a, const char *text) {
        return Design::label(name(base), x(a), y(a), 375, 360, text)
            .font(13.5, true)
            .centre()
            .fit();
    };
    const auto wire = [&](const char *base, const Wire &w) {
        return arrowed(name(base), {x(w.from), y(w.from)}, {x(w.to), y(w.to)}, w.headAtEnd);
    };
    QList<Design> family{
        Design::shape(name("shpBatura"), ShapeType::Rectangle, p.left, p.top, 1695, 1815)
            .border(Qt::black, 4),
        Design::label(name("lblBatura"), p.left, p.top, 1695, 1815, blockCaption)
            .font(27.75, true)
            .centre()
            .clickable(),
        bit("lblB", t.lblB),
        bit("lblA", t.lblA),
        letter("lblBB", t.lblBB, "B"),
        letter("lblAA", t.lblAA, "A"),
    };
    family += wire("lnB", t.lnB) + wire("lnA", t.lnA) + wire("lnBatura", t.lnBatura);
    family.append(
        Design::label(named(name("lblBatura"), p.block), x(t.sum), y(t.sum), 735, 375, "S")
            .font(13.5, true));
    return family;
}

// The block's sum value label, at the place of its "S".
Design sumValueLabel(const BlockPlace &p) {
    const At at = (p.upper ? upperRow : lowerRow).sum;
    return Design::label(named("lblBatura", p.block) + '0', p.left + at.dx, p.top + at.dy, 735, 375)
        .font(13.5, true)
        .colour(red);
}

// The carry chain: wires at Y 3600 (upper row) and 6720 (lower row), with an
// arrowhead where the carry enters a block or leaves the adder.
enum class Head { None, AtStart, AtEnd };
struct ChainLine {
    const char *name;
    double x1, y1, x2, y2;
    Head head;
    bool shown;
};
constexpr ChainLine chainLines[] = {
    {"lnC8", 11160, 3600, 12120, 3600, Head::AtStart, false},
    {"lnC1", 8520, 3600, 9480, 3600, Head::AtStart, true},
    {"lnC2", 5880, 3600, 6840, 3600, Head::AtStart, true},
    {"lnC30", 3240, 3600, 4200, 3600, Head::AtStart, true},
    {"lnC31a", 600, 3600, 1560, 3600, Head::AtStart, false},
    {"lnC31b", 600, 3600, 600, 6720, Head::None, false},
    {"lnC31c", 1560, 6720, 600, 6720, Head::AtStart, false},
    {"lnC35", 3240, 3600, 3240, 6720, Head::None, false},
    {"lnC40", 3240, 6720, 4200, 6720, Head::AtEnd, false},
    {"lnC5", 5880, 6720, 6840, 6720, Head::AtEnd, false},
    {"lnC6", 8520, 6720, 9480, 6720, Head::AtEnd, false},
    {"lnCout", 11160, 6720, 12120, 6720, Head::AtEnd, false},
};

struct Placed {
    const char *name;
    double left, top;
    bool shown;
};
// "C in" and "C out", and the two carry-in boxes, which hold the adder's
// carry-in 0 and never react to clicks.
constexpr Placed carryInCaptions[] = {{"lblCi1", 8715, 3120, true}, {"lblCi0", 11355, 3120, false}};
constexpr Placed carryOutCaptions[] = {{"lblCou0", 3315, 3120, false},
                                       {"lblCou4", 675, 3120, false},
                                       {"lblCou1", 8595, 6240, false},
                                       {"lblCou2", 11235, 6240, false}};
constexpr Placed carryInBoxes[] = {{"lblCin0", 9600, 3360, true}, {"lblCin1", 12240, 3360, false}};
// The carry value labels beside the carry wires.
constexpr Placed carryValues[] = {
    {"lblEm8", 8880, 3000, false},  {"lblEm1", 6240, 3000, false},  {"lblEm20", 3600, 3000, false},
    {"lblEm22", 3600, 3000, false}, {"lblEm21", 2760, 3360, false}, {"lblEm30", 840, 3000, false},
    {"lblEm31", 120, 3360, false},  {"lblEm7", 3600, 6120, false},  {"lblEm4", 6240, 6120, false},
    {"lblEm50", 8880, 6120, false}, {"lblEm51", 9600, 6480, false}, {"lblEm6", 12360, 6480, false},
};

Design shownAsDesigned(Design d, bool shown) {
    d.visible = shown;
    return d;
}

QList<Design> carryChain() {
    QList<Design> rows;
    for (const ChainLine &c : chainLines) {
        const QPointF from(c.x1, c.y1), to(c.x2, c.y2);
        const QList<Design> lines =
            c.head == Head::None ? QList<Design>{Design::line(c.name, c.x1, c.y1, c.x2, c.y2)}
                                 : arrowed(c.name, from, to, c.head == Head::AtEnd);
        for (const Design &d : lines)
            rows.append(shownAsDesigned(d, c.shown));
    }
    for (const Placed &p : carryInCaptions)
        rows.append(shownAsDesigned(
            Design::label(p.name, p.left, p.top, 585, 360, "C in").font(13.5, true).centre().fit(),
            p.shown));
    for (const Placed &p : carryOutCaptions)
        rows.append(shownAsDesigned(
            Design::label(p.name, p.left, p.top, 765, 360, "C out").font(13.5, true).centre().fit(),
            p.shown));
    for (const Placed &p : carryInBoxes)
        rows.append(shownAsDesigned(Design::label(p.name, p.left, p.top, 735, 495, "0")
                                        .font(18, true)
                                        .centre()
                                        .filled()
                                        .clickable()
                                        .disabled(),
                                    p.shown));
    for (const Placed &p : carryValues)
        rows.append(shownAsDesigned(Design::label(p.name, p.left, p.top, 315, 555, "0")
                                        .font(24, true)
                                        .colour(red)
                                        .centre()
                                        .fit(),
                                    p.shown));
    return rows;
}

QList<Design> readouts() {
    // Three digits keep clear of their box's lines at this size.
    constexpr double points = 24;
    const auto value = [](const char *name, double left) {
        return Design::label(name, left, 4920, 975, 735, "0")
            .font(points, true)
            .colour(magenta)
            .centre()
            .boxed();
    };
    const auto sign = [](const char *name, double left, const char *text) {
        return Design::label(name, left, 4920, 495, 735, text).font(points, true).centre().boxed();
    };
    return {
        Design::label("lblHamarABS", 11280, 4440, 3375, 375, "A              B              S")
            .font(13.5, true)
            .centre(),
        value("lblHamartarA", 11040),
        sign("lblHamartar1", 12000, "+"),
        value("lblHamartarB", 12480),
        sign("lblHamartar2", 13440, "="),
        value("lblHamartarS", 13920),
        Design::label("lblOverflow", 11880, 5760, 2175, 495, "OVERFLOW")
            .font(18, true)
            .colour(blue)
            .hidden(),
    };
}

// The result row: time, overflow digit, sum digits s7 to s0, carries C8 to C1.
QList<Design> resultRow() {
    const auto digit = [](const QString &name, double left, const QColor &colour) {
        return Design::label(name, left, 9960, 375, 615)
            .font(24, true)
            .colour(colour)
            .centre()
            .clickable();
    };
    QList<Design> rows{
        Design::label("lblBat", 2760, 9600, 8055, 1215,
                      "      T           ov s7 s6 s5 s4 s3 s2 s1 s0    C8C7C6C5C4C3C2C1C0 ")
            .font(12, true)
            .boxed()
            .clickable(),
        Design::label("lblDenb", 3000, 9960, 975, 615, "0")
            .font(24, true)
            .colour(magenta)
            .centre()
            .boxed(),
        // Smaller and in the middle of its corner of the box, clear of its line.
        Design::label("lblt", 3000, 9960, 255, 495, "t").font(20).colour(magenta).centre(),
        Design::label("lblS", 4200, 9960, 3255, 615).boxed(),
        digit("lblOv", 4200, blue),
        Design::label("lblC", 7680, 9960, 2895, 615).boxed(),
    };
    for (int j = 7; j >= 0; --j)
        rows.append(digit(named("lblS", j), 4560 + 360 * (7 - j), magenta));
    for (int k = 8; k >= 1; --k)
        rows.append(digit(named("lblC", k), 7680 + 360 * (8 - k), magenta));
    for (const QString &name : predictableDigits) {
        const QRectF place = std::find_if(rows.cbegin(), rows.cend(), [&name](const Design &d) {
                                 return d.name == name;
                             })->rect();
        rows.append(exerciseView::mark(markOf(name), place));
        rows.append(exerciseView::prediction(predictionOf(name), place.adjusted(0, 60, 0, -60)));
    }
    return rows;
}

// The headings of the result row and of the readouts: each name stands over
// the digit it labels.
struct Heading {
    QString label;
    QRegularExpression names;
    QStringList digits;
};
// Made once for every width: every control of the screen is asked at each
// repaint whether it carries a heading.
const QList<Heading> &headings(int width) {
    static const QRegularExpression rowName(QStringLiteral("[A-Za-z]+\\d?")),
        word(QStringLiteral("\\S+"));
    static const auto byWidth = [] {
        std::array<QList<Heading>, nbit::maxWidth + 1> all;
        for (int w = nbit::minWidth; w <= nbit::maxWidth; ++w) {
            QStringList row;
            for (const ResultHeading &h : resultHeadings(w))
                row << h.digit;
            all[w] = {
                {"lblBat", rowName, row},
                {"lblHamarABS", word, {"lblHamartarA", "lblHamartarB", "lblHamartarS"}},
            };
        }
        return all;
    }();
    return byWidth[width];
}

// Lines of a caption broken at spaces so that each fits the width where it can;
// the spaces at a break are dropped.
QStringList breakLines(const QString &caption, const QFontMetricsF &m, double width) {
    QStringList lines;
    QString line, spaces;
    qsizetype i = 0;
    while (i < caption.size()) {
        qsizetype end = i;
        const bool blank = caption.at(i) == u' ';
        while (end < caption.size() && (caption.at(end) == u' ') == blank)
            ++end;
        const QString run = caption.mid(i, end - i);
        i = end;
        if (blank) {
            spaces = run;
            continue;
        }
        if (!(line + spaces).isEmpty() && m.horizontalAdvance(line + spaces + run) > width) {
            lines << line;
            line = run;
        } else {
            line += spaces + run;
        }
        spaces.clear();
    }
    lines << line;
    return lines;
}

// What a caption's lines depend on.
struct LinesKey {
    QFont font;
    double width;
    QString caption;
    bool operator==(const LinesKey &) const = default;
};

size_t qHash(const LinesKey &key, size_t salt = 0) {
    return qHashMulti(salt, key.font, key.width, key.caption);
}

// The same, kept: measuring the words costs far more than keeping their lines,
// and a block label is painted at each step of a run, its lines asked for what
// it repaints too.
QStringList brokenLines(const QString &caption, const QFont &font, double width) {
    static QHash<LinesKey, QStringList> known;
    const LinesKey key{font, width, caption};
    return keptValue(known, key, 1000,
                     [&] { return breakLines(caption, QFontMetricsF(font), width); });
}

// The heading a label carries on the screen of that width, if any.
const Heading *headingOf(const Control &label, int width) {
    for (const Heading &h : headings(std::max(width, nbit::minWidth)))
        if (label.name() == h.label)
            return &h;
    return nullptr;
}

} // namespace

QList<Design> frmNbit::layout() const {
    QList<Design> rows{
        Design::label("lblNbit", 4800, 480, 5655, 615, tr("n biteko ozmaila")).font(24).centre(),
    };
    rows += readouts();
    rows += carryChain();
    // As designed the screen shows the blocks of the two-bit adder; the result
    // row's heading names every column of the widest.
    for (const BlockPlace &p : blockPlaces) {
        for (const Design &d : blockFamily(p))
            rows.append(shownAsDesigned(d, nbit::isShown(nbit::minWidth, p.block)));
        rows.append(sumValueLabel(p));
    }
    rows += resultRow();
    rows += {
        Design::button("cmdBatu", 5760, 4680, 1335, 1095, "+").font(36).clickable(),
        Design::button("cmdPausoka", 12600, 840, 2295, 615,
                       modeButtonCaption(RippleRun::Mode::Normal))
            .font(12, true)
            .clickable(),
        Design::image("imgLanean", 3360, 4800, 735, 765, "roadsign").hidden(),
        Design::image("imgLanean2", 8640, 4800, 735, 765, "roadsign").hidden(),
        homeIcon(),
        backIcon(),
        exitIcon(),
        logo(),
        credit(),
        Design::timer("Timer1"),
    };
    rows += exerciseView::buttonAndScore(1560);
    return rows;
}

void frmNbit::Form_Load() {
    toggled.reset();
    if (width() == 0)
        return;
    showWidth();
    ripple.load(width()); // shown as a clear shows it
    if (navigation().exerciseByDefault())
        ripple.setExercise(true);
}

void frmNbit::showWidth() {
    const int w = width();
    for (const BlockPlace &p : blockPlaces)
        for (const Design &d : blockFamily(p))
            ctl(d.name).setVisible(nbit::isShown(w, p.block));
    const QStringList lines = nbit::shownCarryLines(w), captions = nbit::shownCarryCaptions(w);
    for (const QString &line : nbit::carryLines())
        ctl(line).setVisible(lines.contains(line));
    for (const QString &caption : nbit::carryCaptions())
        ctl(caption).setVisible(captions.contains(caption));
    ctl("lblBat").setCaption(nbit::resultCaption(w));
}

bool frmNbit::isBlockLabel(const Control &c) {
    // Looked up for every control a paint reaches: a set, not a pattern.
    static const QSet<QString> blockLabels = [] {
        QSet<QString> names;
        for (int b = 1; b <= nbit::blocks; ++b)
            names.insert(named("lblBatura", b));
        return names;
    }();
    return blockLabels.contains(c.name());
}

// A block label's lines, each centred in a row of the block's width without
// the blanks around it, and together in the middle of its height: clear of
// the block's frame.  A line of blanks only (where the blanks before "FA"
// wrap) takes no room.
QList<frmNbit::TextRow> frmNbit::blockRows(const Control &c) const {
    const QRectF box = toPixels().mapRect(c.rect());
    const QFont font = labelFont(c.props());
    const double height = QFontMetricsF(font).height();
    QStringList lines = brokenLines(c.caption(), font, box.width());
    lines.removeIf([](const QString &line) { return line.trimmed().isEmpty(); });
    const double top = box.center().y() - height * double(lines.size()) / 2;
    QRectF row(box.left(), top, box.width(), height);
    QList<TextRow> rows;
    for (const QString &text : lines) {
        rows.append({row, text.trimmed()});
        row.translate(0, height);
    }
    return rows;
}

bool frmNbit::paintControl(QPainter &p, const Control &c) {
    if (const Heading *h = headingOf(c, width())) {
        QList<double> columns;
        for (const QString &digit : h->digits)
            if (const Control *d = find(digit))
                columns << d->left() + d->width() / 2;
        paintInColumns(p, c, h->names, columns);
        return true;
    }
    if (!isBlockLabel(c))
        return false;
    p.setFont(labelFont(c.props()));
    p.setPen(c.enabled() ? c.foreColor() : qbColor(8));
    p.setClipRect(toPixels().mapRect(c.rect()));
    for (const TextRow &row : blockRows(c))
        laidOutText::draw(p, row.box, Qt::AlignHCenter | Qt::AlignTop, row.text);
    return true;
}

// The glyphs of a block label stand well inside its block, clear of the wires
// that end on the block's frame.
std::optional<QRectF> frmNbit::inkPixels(const Control &c) const {
    if (headingOf(c, width()))
        return columnsLine(c);
    if (!isBlockLabel(c))
        return Form::inkPixels(c);
    const QFont font = labelFont(c.props());
    QRectF ink;
    for (const TextRow &row : blockRows(c))
        ink |= textInk::laidOut(font, row.box, Qt::AlignHCenter | Qt::AlignTop, row.text);
    return ink;
}
