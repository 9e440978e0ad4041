#include "frmBalioak.h"

#include "model/rippleRun.h"
#include "stagemap.h"

#include <QRegularExpression>

namespace {
// The chart's height and the lower end of its column rules with one row; each
// row more adds to both.
constexpr int16_t oneRowHeight = 2295, oneRowRules = 1560;
} // namespace

frmBalioak::frmBalioak(Navigation &navigation, FormHost &host, RippleRun &run)
    : ProgramForm(navigation, host, QStringLiteral("frmBalioak"),
                  {WindowStyle::Panel, 8775, 1755, QStringLiteral("circuit_chart"), QString()}),
      ripple(run) {
    // The chart has no close box and may grow over the n-bit screen's buttons in
    // the middle of a step-by-step run: a click anywhere on it puts it away, and
    // the result row's header brings it back.  Escape puts it away too.
    const auto putAway = [this] { hide(); };
    onFormClick(putAway);
    for (const Design &d : layout())
        if (d.kind == Kind::Label)
            onClick(d.name, putAway);
    onEscape({QStringLiteral("lblBalioak")});
    connect(&ripple, &RippleRun::chartChanged, this, [this] {
        if (isLoaded())
            showRows();
        else
            load();
    });
    // Opened, the chart shows and then takes its rows.  The clear's reset puts
    // it away with its rows reset; a chart not shown stays unshown, as showing
    // it activates it and the window manager may leave the keyboard with it.
    connect(&ripple, &RippleRun::chartOpened, this, [this] {
        show();
        showRows();
    });
    connect(&ripple, &RippleRun::chartClosed, this, [this] {
        if (!isVisible())
            return; // the chartChanged that follows writes its rows
        showRows();
        hide();
    });
}

void frmBalioak::Form_Load() {
    showRows();
}

void frmBalioak::Form_Unload() {
    ripple.discardChart();
}

// The height and the column rules follow the rows the chart is made for (none:
// its design size), the time labels and row rules the rows it has shown.
void frmBalioak::showRows() {
    const int sized = ripple.chartSizedRows();
    const double tall = sized == 0 ? windowStyle.height : nbit::chartGrown(oneRowHeight, sized);
    if (height() != tall)
        setHeight(tall);
    for (int k = 0; k <= 1; ++k)
        zu(k).setY2(nbit::chartGrown(oneRowRules, std::max(sized, 1)));
    for (int k = 2; k <= nbit::maxWidth; ++k) {
        lb(k).setVisible(k <= ripple.chartLabelledRows());
        ln(k).setVisible(k <= ripple.chartLabelledRows());
    }
    for (int k = 1; k <= nbit::maxWidth; ++k) {
        lbl(k).setCaption(ripple.chartSums(k));
        lblC(k).setCaption(ripple.chartCarries(k));
    }
}

QList<Design> frmBalioak::layout() const {
    const QColor red(255, 0, 0);
    QList<Design> rows{
        Design::label("lblBalioak", 360, 480, 7815, 495,
                      " T     S0 S1 S2 S3 S4 S5 S6 S7     C0 C1 C2 C3 C4 C5 C6 C7")
            .font(12, true)
            .clickable(),
    };
    for (int k = 0; k <= 8; ++k) {
        const double y = 840 + 600 * k;
        rows.append(Design::line(item("ln", k), 240, y, 7920, y).border(Qt::black, 4));
        if (k >= 2)
            rows.last().hidden();
    }
    for (int k = 1; k <= 8; ++k) {
        const double top = 360 + 600 * k;
        rows.append(Design::label(item("lb", k), 360, top, 375, 375, QString::number(2 * k))
                        .font(12)
                        .clickable());
        if (k >= 2)
            rows.last().hidden();
        rows.append(
            Design::label(item("lbl", k), 960, top, 3255, 375).font(12).colour(red).clickable());
        rows.append(
            Design::label(item("lblC", k), 4440, top, 3375, 375).font(12).colour(red).clickable());
    }
    rows.append(Design::line(item("zu", 0), 840, 360, 840, 1560).border(Qt::black, 4));
    rows.append(Design::line(item("zu", 1), 4320, 360, 4320, 1560).border(Qt::black, 4));
    rows.append(Design::line("Li1", 2520, 480, 2520, 5760));
    rows.append(Design::line("Line1", 6080, 480, 6080, 5760));
    return rows;
}

QString frmBalioak::title() const {
    return tr("Denbora-diagrama");
}

SpokenGrid frmBalioak::spokenGrid() const {
    const int width = ripple.width();
    //: The heading of the chart's first column.
    SpokenGrid grid{title(), {tr("Denbora")}, {}, -1};
    for (const char *part : {"S", "C"})
        for (int i = 0; i < width; ++i)
            grid.columns << part + QString::number(i);
    static const QRegularExpression space(QStringLiteral("\\s+"));
    // A row is told while its time shows.
    for (int k = 1; k <= width; ++k) {
        if (const Control *time = find(item("lb", k)); !time || !time->visible())
            break;
        QStringList row{QString::number(2 * k)};
        for (const QString &cells : {ripple.chartSums(k), ripple.chartCarries(k)}) {
            QStringList digits = cells.split(space, Qt::SkipEmptyParts);
            digits.resize(width);
            row << digits;
        }
        grid.rows << row;
    }
    return grid;
}

namespace {

// The chart's columns lie between its rules: the time left of zu(0), eight sums
// between zu(0) and zu(1), eight carries right of zu(1) up to the row rules' end.
constexpr double timeCentre = 540, sumsFrom = 840, carriesFrom = 4320, carriesTo = 7920;
constexpr int columnsPerPart = 8;

double columnCentre(double from, double to, qsizetype i) {
    return from + (to - from) * (double(i) + 0.5) / columnsPerPart;
}

// The centre (twips) of each name of the heading: T, S0 to S7, C0 to C7.
QList<double> headingCentres() {
    QList<double> centres{timeCentre};
    for (int i = 0; i < columnsPerPart; ++i)
        centres << columnCentre(sumsFrom, carriesFrom, i);
    for (int i = 0; i < columnsPerPart; ++i)
        centres << columnCentre(carriesFrom, carriesTo, i);
    return centres;
}

// A cell around a value: a time's spans its column, clear of the rules with
// room for the focus ring, any other is as wide as two digits.
constexpr double timeFrom = 300, timeTo = 750, cellHalfWidth = 150;

} // namespace

// A row's cells stand level with its time, around their heading's column.
QRectF frmBalioak::spokenCellPlace(int row, int column) const {
    const int width = ripple.width();
    const Control *time = find(item("lb", row + 1));
    if (!time || column < 0 || column > 2 * width)
        return {};
    if (column == 0)
        return {timeFrom, time->top(), timeTo - timeFrom, time->height()};
    const int heading = column <= width ? column : column - width + columnsPerPart;
    const double centre = headingCentres().value(heading);
    return {centre - cellHalfWidth, time->top(), 2 * cellHalfWidth, time->height()};
}

// The heading's names and each digit of a row cell stand in the middle of their
// column, whatever the font's widths: a cell's k-th value under S(k-1) or C(k-1).
namespace {
// The heading, and the cells of the sums' row and of the carries' row.
const QRegularExpression &cellName() {
    static const QRegularExpression cell(QStringLiteral(R"(^(lblC?)\(\d\)$)"));
    return cell;
}

bool inColumns(const Control &c) {
    return c.name() == QLatin1String("lblBalioak") || cellName().match(c.name()).hasMatch();
}
} // namespace

bool frmBalioak::paintControl(QPainter &p, const Control &c) {
    static const QRegularExpression word(QStringLiteral("\\S+"));
    if (!inColumns(c))
        return false;
    const auto m = cellName().match(c.name());
    const QList<double> all = headingCentres();
    const QList<double> columns = !m.hasMatch()            ? all
                                  : m.captured(1) == "lbl" ? all.mid(1, columnsPerPart)
                                                           : all.mid(1 + columnsPerPart);
    paintInColumns(p, c, word, columns);
    return true;
}

std::optional<QRectF> frmBalioak::inkPixels(const Control &c) const {
    return inColumns(c) ? columnsLine(c) : Form::inkPixels(c);
}
