#include "frmBitbat.h"

#include "circuit.h"

#include "screens/exerciseView.h"
#include "winlayer/laidOutText.h"
#include "winlayer/numbers.h"
#include "winlayer/palette.h"

#include <QPainter>
#include <QRegularExpression>

using namespace circuit;

namespace {

const QColor red(255, 0, 0);
const QColor blue(0, 0, 255);

// Carry-in, A and B of truth-table row r, and the carry-out and the sum of the
// full adder for them.
QList<int> inputsOfRow(int r) {
    return {(r >> 2) & 1, (r >> 1) & 1, r & 1};
}
QList<int> outputsOfRow(int r) {
    const QList<int> in = inputsOfRow(r);
    const FullAdderOutputs out = fullAdder(int16_t(in[1]), int16_t(in[2]), int16_t(in[0]));
    return {out.carry, out.sum};
}

// The truth table: a heading over each body.  Each row of a body stands on
// every second text line of its label, set there by runs of blanks that wrap
// the label; the screen paints the rows itself so that they land 480 twips
// apart whatever the font.
struct Body {
    const char *heading, *titles;
    const char *name;
    double left, width;
    int lead, within, between, tail; // runs of blanks
    QList<int> (*cells)(int row);
};
const Body bodies[] = {
    {"lblTaula1", " C in    A       B      ", "lblTaula3", 11400, 1815, 31, 8, 38, 148,
     inputsOfRow},
    {"lblTaula2", " C out   S", "lblTaula4", 13200, 1215, 21, 10, 26, 3, outputsOfRow},
};

QString bodyCaption(const Body &body) {
    QString text(body.lead, u' ');
    for (int r = 0; r < 8; ++r) {
        if (r > 0)
            text += QString(body.between, u' ');
        QStringList digits;
        for (int bit : body.cells(r))
            digits.append(num::text(bit));
        text += digits.join(QString(body.within, u' '));
    }
    return text + QString(body.tail, u' ');
}

const Body *bodyOf(const QString &name) {
    for (const Body &b : bodies)
        if (name == QLatin1String(b.name))
            return &b;
    return nullptr;
}

QString str(const char *s) {
    return QString::fromLatin1(s);
}

// Column titles are separated by two or more blanks.
const QRegularExpression &columnTitle() {
    static const QRegularExpression title(QStringLiteral("\\S+(?: \\S+)*"));
    return title;
}

// A cell around its value: as wide as two digits, clear of the next row.
constexpr double cellHalfWidth = 150, cellHalfHeight = 180;

} // namespace

frmBitbat::frmBitbat(Navigation &navigation, FormHost &host)
    : FullScreenForm(navigation, host, QStringLiteral("frmBitbat")) {
    for (const InputPlace &in : inputs)
        onClick(str(in.name), [this, input = in.input] { oneBit.toggle(input); });
    onClick(QStringLiteral("cmdBatu"), [this] { oneBit.pressRun(); });
    onClick(exerciseView::button, [this] {
        oneBit.setExercise(!oneBit.exercising());
        showExercise(); // the button presses itself in; the mode decides
    });
    for (const PredictionPlace &p : predictions)
        onClick(str(p.toggle), [this, digit = p.digit] { oneBit.togglePrediction(digit); });
    onTick(QStringLiteral("Timer1"), [this] { oneBit.tick(); });
    onClick(QStringLiteral("imgEtxe"), [this] { this->navigation().home(*this); });
    onClick(QStringLiteral("imgAurr"), [this] { this->navigation().backToMenu(*this); });
    onClick(QStringLiteral("imgAurr2"), [this] { unload(); });
    // The run is shown while the screen is loaded; a load shows it afresh.
    connect(&oneBit, &OneBitRun::inputsChanged, this, [this] {
        if (isLoaded())
            showInputs();
    });
    connect(&oneBit, &OneBitRun::phaseChanged, this, [this] {
        if (!isLoaded())
            return;
        if (oneBit.phase() == OneBitRun::Phase::Ready)
            showCleared();
        else if (oneBit.phase() != OneBitRun::Phase::Done) // shown with the last step
            showUnderWay();
    });
    connect(&oneBit, &OneBitRun::stepped, this, [this](int step) {
        if (isLoaded())
            showStep(step);
    });
    connect(&oneBit, &OneBitRun::beeped, this, [this] { this->navigation().beep(); });
}

void frmBitbat::openAsStage(int bit, int16_t a, int16_t b, int16_t carryIn) {
    stageBit = bit;
    show();
    oneBit.openAsStage(a, b, carryIn);
    showStage();
}

void frmBitbat::closedFromOutside() {
    if (oneBit.stageMode())
        unload(); // as imgAurr2 does
    else
        FullScreenForm::closedFromOutside();
}

QList<Design> frmBitbat::layout() const {
    QList<Design> rows{
        Design::label("lblBitbat1", 4793, 960, 5655, 615, tr("bit bateko ozmaila"))
            .font(24)
            .centre(),
        credit(),
        logo(),
        Design::shape("shpLaukia", ShapeType::Rectangle, 3120, 3360, 4335, 3735)
            .border(Qt::black, 4),
    };
    for (const Wire &w : wires)
        rows.append(Design::line(w.name, w.x1, w.y1, w.x2, w.y2));
    for (const InputPlace &in : inputs)
        rows.append(Design::label(in.name, in.left, in.top, 735, 495, "0")
                        .font(18, true)
                        .centre()
                        .filled()
                        .clickable());
    for (const Letter &l : letters) {
        Design d = Design::label(l.name, l.left, l.top, l.width, l.height, l.caption);
        rows.append(l.large ? d.font(13.5, true).fit() : d.fit());
    }
    // Pictures first, then frames, then the output values, which paint on top.
    for (const GatePlace &g : gates)
        rows.append(Design::image(g.picture, g.left, g.top, g.width, g.height, g.svg));
    for (const GatePlace &g : gates)
        rows.append(
            Design::shape(g.frame, ShapeType::RoundedSquare, g.frameLeft, g.frameTop, 615, 615)
                .border(blue, 4)
                .hidden());
    for (const GatePlace &g : gates)
        rows.append(Design::label(g.output, g.outputLeft, g.outputTop, 255, 375, "0")
                        .font(13.5, true)
                        .centre()
                        .colour(red)
                        .hidden());
    for (const Output &o : outputs) {
        rows.append(Design::shape(o.ring, ShapeType::Oval, o.ringLeft, o.ringTop, 1215, 735)
                        .border(Qt::black, 6)
                        .hidden());
        rows.append(Design::label(o.value, o.valueLeft, o.valueTop, 315, 555, "0")
                        .font(24, true)
                        .centre()
                        .fit()
                        .colour(red)
                        .hidden());
    }
    rows.append(Design::label("lblEgia1", 11880, 2520, 2040, 360, tr("egia - taula"))
                    .font(13.5, true)
                    .centre()
                    .fit());
    for (const Body &b : bodies) {
        // The column titles in the middle of their row, clear of its lines.
        rows.append(Design::label(b.heading, b.left, 3360, b.width, 375, b.titles)
                        .font(9.75, true)
                        .centreVertically()
                        .boxed());
        rows.append(Design::label(b.name, b.left, 3720, b.width, 4215, bodyCaption(b))
                        .font(9.75, true)
                        .boxed());
    }
    rows.append(Design::image("imgZirk", 10920, 3720, 3900, 780, "marker"));
    rows.append(Design::button("cmdBatu", 3360, 5760, 1455, 1095, "+").font(36).clickable());
    rows.append(Design::timer("Timer1"));
    for (const Placed &sign : workSigns)
        rows.append(Design::image(sign.name, sign.left, sign.top, 735, 765, "roadsign").hidden());
    rows.append(homeIcon());
    rows.append(backIcon());
    rows.append(backIcon(QStringLiteral("imgAurr2")));
    rows.append(exitIcon());
    rows += exerciseView::buttonAndScore(840);
    for (const PredictionPlace &p : predictions) {
        const QRectF place(p.left, p.top, 735, 495);
        rows.append(exerciseView::mark(str(p.mark), place.adjusted(-75, -75, 75, 75)));
        rows.append(exerciseView::prediction(str(p.toggle), place));
    }
    return rows;
}

void frmBitbat::Form_Load() {
    oneBit.reset(); // shown as a clear shows it
    if (navigation().exerciseByDefault())
        oneBit.setExercise(true);
}

Spoken frmBitbat::spoken(const Control &c) const {
    if (c.name() == exerciseView::button)
        return exerciseView::buttonSpoken(oneBit.exercising());
    return FullScreenForm::spoken(c);
}

SpokenGrid frmBitbat::spokenGrid() const {
    const Control *name = find(QStringLiteral("lblEgia1"));
    if (!name)
        return {};
    SpokenGrid grid{name->caption().simplified(), {}, QList<QStringList>(8), -1};
    for (const Body &body : bodies) {
        for (auto it = columnTitle().globalMatch(str(body.titles)); it.hasNext();)
            grid.columns << it.next().captured();
        for (int r = 0; r < 8; ++r)
            for (int bit : body.cells(r))
                grid.rows[r] << num::text(bit);
    }
    // An exercise tells no row before its check, as the marker shows none.
    if (const int row = oneBit.markedRow(); oneBit.markerShown() && row >= 0 && row < 8)
        grid.marked = row;
    return grid;
}

// A cell stands where its value is painted: under its column's title, level
// with the middle of the marker's ring when the marker is on its row.
QRectF frmBitbat::spokenCellPlace(int row, int column) const {
    const Control *marker = find(QStringLiteral("imgZirk"));
    if (!marker || row < 0 || row >= 8 || column < 0)
        return {};
    for (const Body &body : bodies) {
        const Control *heading = find(str(body.heading)), *cells = find(str(body.name));
        if (!heading || !cells)
            return {};
        const QList<double> centres = tokenCentres(*heading, columnTitle());
        if (column >= centres.size()) {
            column -= int(centres.size());
            continue;
        }
        const double x = toPixels().inverted().map(QPointF(centres.at(column), 0)).x();
        const double y = cells->top() + rowPitch * row + marker->height() / 2;
        return {x - cellHalfWidth, y - cellHalfHeight, 2 * cellHalfWidth, 2 * cellHalfHeight};
    }
    return {};
}

// The truth table's rows stand wherever the marker's ring puts them.
std::optional<QRectF> frmBitbat::inkPixels(const Control &c) const {
    if (bodyOf(c.name()))
        return std::nullopt;
    return Form::inkPixels(c);
}

bool frmBitbat::paintControl(QPainter &p, const Control &c) {
    const Body *body = bodyOf(c.name());
    if (!body)
        return false;
    const QTransform t = toPixels();
    const QRectF box = t.mapRect(c.rect());
    paintBorder(p, box);
    p.setClipRect(box);
    p.setFont(labelFont(c.props()));
    p.setPen(c.enabled() ? c.foreColor() : qbColor(8));
    // Row r is centred in the marker's ring when the marker stands on it.
    const Control *heading = find(str(body->heading));
    const Control *marker = find(QStringLiteral("imgZirk"));
    if (!heading || !marker)
        return true;
    const QList<double> columns = tokenCentres(*heading, columnTitle());
    const QStringList cells = c.caption().split(u' ', Qt::SkipEmptyParts);
    const double lineHeight = QFontMetricsF(p.font()).height();
    for (qsizetype i = 0; i < cells.size() && !columns.isEmpty(); ++i) {
        const qsizetype row = i / columns.size();
        const double x = columns.at(i % columns.size());
        const double y =
            t.map(QPointF(0, c.top() + rowPitch * double(row) + marker->height() / 2)).y();
        laidOutText::draw(p, QRectF(x - lineHeight, y - lineHeight, 2 * lineHeight, 2 * lineHeight),
                          Qt::AlignCenter, cells.at(i));
    }
    return true;
}
