#include "frmBitbat.h"

#include "app/bukatu.h"
#include "app/numbers.h"
#include "app/palette.h"
#include "app/program.h"
#include "ozmaila.h"
#include "screens/frmAukera.h"
#include "screens/frmPortada.h"
#include "slortu.h"

#include <QPainter>
#include <QRegularExpression>

namespace {

const QColor red(255, 0, 0);
const QColor blue(0, 0, 255);

// A control placed by its name and top left corner.  The three inputs, whose
// caption is the bit, "1" with a border:
struct Placed {
    const char *name;
    double left, top;
};
constexpr Placed inputs[] = {{"lblB0", 4080, 2280}, {"lblA0", 5760, 2280}, {"lblC0", 8400, 5280}};

// Letters beside the inputs and outputs.
struct Letter {
    const char *name;
    double left, top, width, height;
    const char *caption;
    bool large; // 13.5 pt bold; the subscripts keep the default font
};
constexpr Letter letters[] = {
    {"lblB", 4560, 2880, 465, 360, "B", true},      {"lblA", 6240, 2880, 375, 360, "A", true},
    {"lblC", 7605, 5040, 375, 360, "C", true},      {"lblIn", 7920, 5160, 135, 195, "in", false},
    {"lblS", 6315, 7320, 225, 360, "S", true},      {"lblC2", 2400, 4800, 375, 360, "C", true},
    {"lblOut", 2760, 4920, 255, 195, "out", false},
};

// The wires of the circuit, always drawn black and one pixel wide.
struct Wire {
    const char *name;
    double x1, y1, x2, y2;
};
constexpr Wire wires[] = {
    {"Line1", 4440, 2880, 4440, 3360},  {"Line6", 4440, 3360, 4440, 4280},
    {"Line10", 4440, 3840, 5880, 3840}, {"Line11", 5880, 3840, 5880, 4280},
    {"Line2", 6120, 2880, 6120, 3360},  {"Line7", 6120, 3360, 6120, 4280},
    {"Line9", 6120, 3600, 4680, 3600},  {"Line8", 4680, 4260, 4680, 3600},
    {"Line3", 7440, 5520, 8280, 5520},  {"Line17", 5440, 5520, 7440, 5520},
    {"Line19", 6240, 5520, 6240, 6080}, {"Line12", 4560, 4680, 4560, 5160},
    {"Line13", 4560, 5160, 3880, 5160}, {"Line15", 6000, 4820, 6000, 6080},
    {"Line18", 6000, 5280, 5440, 5280}, {"Line14", 3880, 5400, 5000, 5400},
    {"Line16", 6120, 6620, 6120, 7080}, {"Line5", 6120, 7080, 6120, 7920},
    {"Line20", 3440, 5280, 3120, 5280}, {"Line4", 3120, 5280, 2280, 5280},
};

int32_t bitAnd(int32_t x, int32_t y) {
    return x & y;
}
int32_t bitXor(int32_t x, int32_t y) {
    return x ^ y;
}
int32_t bitOr(int32_t x, int32_t y) {
    return x | y;
}

// The five gates: picture, highlight frame and output label, and what the
// animation does with them.  The step before `step` hides the picture, `step`
// writes the output from the captions of its two inputs and shows it again.
struct Gate {
    const char *picture, *svg;
    double left, top, width, height;
    const char *frame;
    double frameLeft, frameTop;
    const char *output;
    double outputLeft, outputTop;
    int16_t step;
    int32_t (*op)(int32_t, int32_t);
    const char *in1, *in2;
};
constexpr Gate gates[] = {
    {"imgAND", "gate_and_down", 4320, 4200, 495, 555, "shpAND", 4260, 4200, "lblAND", 4440, 4320, 4,
     bitAnd, "lblA0", "lblB0"},
    {"ImgXOR", "gate_xor_down", 5730, 4200, 555, 690, "shpXOR", 5700, 4230, "lblXOR", 5880, 4400, 4,
     bitXor, "lblA0", "lblB0"},
    {"ImgAND2", "gate_and_left", 4920, 5160, 615, 525, "shpAND2", 4920, 5120, "lblAND2", 5160, 5240,
     8, bitAnd, "lblXOR", "lblC0"},
    {"ImgXor2", "gate_xor2_down", 5850, 6000, 555, 690, "shpXOR2", 5820, 6030, "lblXOR2", 6000,
     6200, 8, bitXor, "lblXOR", "lblC0"},
    {"ImgOR", "gate_or_left", 3360, 5010, 630, 540, "shpOR", 3360, 5000, "lblOR", 3600, 5120, 11,
     bitOr, "lblAND", "lblAND2"},
};

// The sum and the carry-out: at `step` the ring shows and the value takes the
// caption of the gate that drives it.
struct Output {
    const char *ring;
    double ringLeft, ringTop;
    const char *value;
    double valueLeft, valueTop;
    int16_t step;
    const char *from;
};
constexpr Output outputs[] = {
    {"shpS", 5520, 7800, "lblS0", 6000, 7920, 9, "lblXOR2"},
    {"shpCout", 1200, 4920, "lblCout0", 1680, 5040, 12, "lblOR"},
};

// The red segments each step draws over the wires, in order.
struct Segment {
    int16_t step;
    double x1, y1, x2, y2;
};
constexpr Segment segments[] = {
    {0, 4440, 2880, 4440, 3840},  {0, 6120, 2880, 6120, 3600}, {0, 8280, 5520, 6240, 5520},
    {1, 4440, 3840, 5880, 3840},  {1, 6120, 3600, 4680, 3600}, {1, 4440, 3840, 4440, 4280},
    {1, 6120, 3600, 6120, 4280},  {1, 6240, 5520, 6240, 6080}, {1, 6240, 5520, 5440, 5520},
    {2, 5880, 3840, 5880, 4280},  {2, 4680, 3600, 4680, 4280}, {5, 4560, 4700, 4560, 5160},
    {5, 6000, 4840, 6000, 5280},  {6, 4560, 5160, 3880, 5160}, {6, 6000, 5280, 5440, 5280},
    {6, 6000, 5280, 6000, 6080},  {9, 5000, 5400, 3880, 5400}, {9, 6120, 6620, 6120, 7920},
    {12, 3440, 5280, 2280, 5285},
};
constexpr int16_t lastStep = 12;

// The work-in-progress signs shown while a run goes on.
constexpr Placed workSigns[] = {
    {"imgLanean", 3360, 3600}, {"imgLanean2", 6480, 3600}, {"imgLanean3", 6480, 6120}};
constexpr const char *navigation[] = {"imgEtxe", "imgAurr", "imgBukatu"};

// Carry-in, A and B of truth-table row r, and the carry-out and the sum of the
// full adder for them.
QList<int> inputsOfRow(int r) {
    return {(r >> 2) & 1, (r >> 1) & 1, r & 1};
}
QList<int> outputsOfRow(int r) {
    const QList<int> in = inputsOfRow(r);
    Slortu adder;
    const int16_t sum = adder.FullAdderSum(int16_t(in[0]), int16_t(in[1]), int16_t(in[2]));
    return {adder.LastCarry(), sum};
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

// The horizontal centres (pixels) of a heading's column titles, which are
// separated by two or more blanks, as the window paints the heading.
QList<double> columnCentres(const Form &form, const Control &heading, QRectF px) {
    const QString &text = heading.caption();
    const QFontMetricsF metrics(form.labelFont(heading.props()));
    const double left = px.left() + (heading.borderStyle() ? form.borderPixels() : 0);
    static const QRegularExpression title(QStringLiteral("\\S+(?: \\S+)*"));
    QList<double> centres;
    for (auto it = title.globalMatch(text); it.hasNext();) {
        const auto m = it.next();
        centres.append(left + metrics.horizontalAdvance(text.left(m.capturedStart())) +
                       metrics.horizontalAdvance(m.captured()) / 2);
    }
    return centres;
}

QRectF rectOf(const Control &c) {
    return QRectF(c.left(), c.top(), c.width(), c.height());
}

QString str(const char *s) {
    return QString::fromLatin1(s);
}

} // namespace

frmBitbat::frmBitbat(Program &program)
    : FullScreenForm(program, QStringLiteral("frmBitbat"), QStringLiteral("Bitbat")) {
    for (const Placed &in : inputs)
        onClick(str(in.name), [this, name = str(in.name)] { lblInput_Click(name); });
    onClick(QStringLiteral("cmdBatu"), [this] { cmdBatu_Click(); });
    onTick(QStringLiteral("Timer1"), [this] { Timer1_Timer(); });
    onClick(QStringLiteral("imgEtxe"), [this] {
        unload();
        this->program().aukera().unload();
        this->program().portada().setVisible(true);
    });
    onClick(QStringLiteral("imgAurr"), [this] {
        if (this->program().portada().euskera == 0)
            frmAukera::setSpanishTitles(this->program().aukera());
        this->program().aukera().show();
        unload();
    });
    onClick(QStringLiteral("imgAurr2"), [this] { unload(); });
    onClick(QStringLiteral("imgBukatu"), [this] { Bukatu::CloseScreen(this->program(), *this); });
}

QList<Design> frmBitbat::layout() const {
    QList<Design> rows{
        Design::label("lblBitbat1", 4793, 960, 5655, 615, "bit bateko ozmaila").font(24).centre(),
        credit(),
        logo(),
        Design::shape("shpLaukia", ShapeType::Rectangle, 3120, 3360, 4335, 3735)
            .border(Qt::black, 4),
    };
    for (const Wire &w : wires)
        rows.append(Design::line(w.name, w.x1, w.y1, w.x2, w.y2));
    for (const Placed &in : inputs)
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
    for (const Gate &g : gates)
        rows.append(Design::image(g.picture, g.left, g.top, g.width, g.height, g.svg));
    for (const Gate &g : gates)
        rows.append(
            Design::shape(g.frame, ShapeType::RoundedSquare, g.frameLeft, g.frameTop, 615, 615)
                .border(blue, 4)
                .hidden());
    for (const Gate &g : gates)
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
    rows.append(Design::label("lblEgia1", 11880, 2520, 2040, 360, "egia - taula")
                    .font(13.5, true)
                    .centre()
                    .fit());
    for (const Body &b : bodies) {
        rows.append(Design::label(b.heading, b.left, 3360, b.width, 375, b.titles)
                        .font(9.75, true)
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
    return rows;
}

void frmBitbat::Form_Load() {
    if (program().portada().euskera == 0) {
        ctl(QStringLiteral("lblBitbat1")).setCaption(QStringLiteral("sumador de un bit"));
        ctl(QStringLiteral("lblEgia1")).setCaption(QStringLiteral("tabla de casos"));
    }
    ctl(QStringLiteral("imgAurr2")).setVisible(false);
    AnimStep = 0;
}

bool frmBitbat::basque() const {
    return program().portada().euskera != 0;
}

void frmBitbat::markInputsRow() {
    Ozmaila::MarkTruthTableRow(*this, num::int16(ctl(QStringLiteral("lblC0")).caption()),
                               num::int16(ctl(QStringLiteral("lblA0")).caption()),
                               num::int16(ctl(QStringLiteral("lblB0")).caption()));
}

void frmBitbat::lblInput_Click(const QString &input) {
    Control &bit = ctl(input);
    const bool one = num::value(bit.caption()) != 0;
    bit.setCaption(one ? QStringLiteral("0") : QStringLiteral("1"));
    bit.setBorderStyle(one ? 0 : 1);
    markInputsRow();
}

void frmBitbat::cmdBatu_Click() {
    Control &button = ctl(QStringLiteral("cmdBatu"));
    const QString caption = button.caption();
    if (caption == QLatin1String("GARBITU") || caption == QLatin1String("LIMPIAR")) {
        clearRun();
    } else if (caption == QLatin1String("SEGI") || caption == QLatin1String("SEGUIR")) {
        button.setCaption(basque() ? QStringLiteral("GELDITU") : QStringLiteral("PARAR"));
        ctl(QStringLiteral("Timer1")).setEnabled(true);
    } else if (caption == QLatin1String("GELDITU") || caption == QLatin1String("PARAR")) {
        button.setCaption(basque() ? QStringLiteral("SEGI") : QStringLiteral("SEGUIR"));
        ctl(QStringLiteral("Timer1")).setEnabled(false);
    } else if (caption == QLatin1String("+")) {
        startRun();
    }
}

void frmBitbat::startRun() {
    Control &back = ctl(QStringLiteral("imgAurr2"));
    DrillDownRun = num::flag(back.visible());
    if (back.visible())
        back.setVisible(false);
    AnimStep = 0;
    ctl(QStringLiteral("Timer1")).setInterval(500);
    for (const Placed &sign : workSigns)
        ctl(str(sign.name)).setVisible(true);
    for (const Placed &in : inputs)
        ctl(str(in.name)).setEnabled(false);
    for (const char *icon : navigation)
        ctl(str(icon)).setVisible(false);
    Control &button = ctl(QStringLiteral("cmdBatu"));
    button.setFontSize(12);
    button.setFontBold(true);
    button.setCaption(basque() ? QStringLiteral("GELDITU") : QStringLiteral("PARAR"));
}

void frmBitbat::Timer1_Timer() {
    setDrawWidth(4);
    setDrawColor(qbColor(12));
    for (const Segment &s : segments)
        if (s.step == AnimStep)
            drawLine(s.x1, s.y1, s.x2, s.y2);
    bool beep = false;
    for (const Gate &g : gates) {
        if (g.step == AnimStep + 1) // the gate blinks: hidden for one step
            ctl(str(g.picture)).setVisible(false);
        if (g.step != AnimStep)
            continue;
        const int32_t x = num::int16(ctl(str(g.in1)).caption());
        const int32_t y = num::int16(ctl(str(g.in2)).caption());
        Control &out = ctl(str(g.output));
        if (g.op(x, y) != 0)
            out.setCaption(QStringLiteral("1"));
        out.setVisible(true);
        ctl(str(g.frame)).setVisible(true);
        ctl(str(g.picture)).setVisible(true);
        beep = true;
    }
    if (beep)
        program().Beep();
    for (const Output &o : outputs) {
        if (o.step != AnimStep)
            continue;
        ctl(str(o.ring)).setVisible(true);
        Control &value = ctl(str(o.value));
        value.setCaption(ctl(str(o.from)).caption());
        value.setVisible(true);
    }
    if (AnimStep == lastStep)
        endRun();
    AnimStep = static_cast<int16_t>(AnimStep + 1);
}

void frmBitbat::endRun() {
    Control &button = ctl(QStringLiteral("cmdBatu"));
    button.setFontSize(12);
    button.setFontBold(true);
    button.setCaption(program().portada().euskera == -1 ? QStringLiteral("GARBITU")
                                                        : QStringLiteral("LIMPIAR"));
    for (const Placed &sign : workSigns)
        ctl(str(sign.name)).setVisible(false);
    button.setEnabled(true);
    ctl(QStringLiteral("Timer1")).setInterval(0);
    if (DrillDownRun == -1) {
        ctl(QStringLiteral("imgAurr2")).setVisible(true);
    } else {
        for (const char *icon : navigation)
            ctl(str(icon)).setVisible(true);
    }
}

void frmBitbat::clearRun() {
    for (const Placed &in : inputs)
        ctl(str(in.name)).setEnabled(true);
    Refresh();
    for (const Placed &in : inputs) {
        Control &bit = ctl(str(in.name));
        bit.setCaption(QStringLiteral("0"));
        bit.setBorderStyle(0);
    }
    for (const Output &o : outputs) {
        ctl(str(o.ring)).setVisible(false);
        ctl(str(o.value)).setVisible(false);
    }
    for (const Gate &g : gates)
        ctl(str(g.frame)).setVisible(false);
    for (const Gate &g : gates) {
        Control &out = ctl(str(g.output));
        out.setVisible(false);
        out.setCaption(QStringLiteral("0"));
    }
    Control &button = ctl(QStringLiteral("cmdBatu"));
    button.setFontSize(36);
    button.setFontBold(false);
    button.setCaption(QStringLiteral("+"));
    markInputsRow();
}

bool frmBitbat::paintControl(QPainter &p, const Control &c) {
    const Body *body = bodyOf(c.name());
    if (!body)
        return false;
    const QTransform t = toPixels();
    const QRectF box = t.mapRect(rectOf(c));
    const double border = borderPixels();
    p.setPen(QPen(Qt::black, border));
    p.setBrush(Qt::NoBrush);
    p.drawRect(box.adjusted(border / 2, border / 2, -border / 2, -border / 2));
    p.setClipRect(box);
    p.setFont(labelFont(c.props()));
    p.setPen(c.enabled() ? c.foreColor() : qbColor(8));
    // Row r is centred in the marker's ring when the marker stands on it.
    const Control *heading = find(str(body->heading));
    const Control *marker = find(QStringLiteral("imgZirk"));
    if (!heading || !marker)
        return true;
    const QList<double> columns = columnCentres(*this, *heading, t.mapRect(rectOf(*heading)));
    const QStringList cells = c.caption().split(u' ', Qt::SkipEmptyParts);
    const double lineHeight = QFontMetricsF(p.font()).height();
    for (qsizetype i = 0; i < cells.size() && !columns.isEmpty(); ++i) {
        const qsizetype row = i / columns.size();
        const double x = columns.at(i % columns.size());
        const double y =
            t.map(QPointF(0, c.top() + Ozmaila::rowPitch * double(row) + marker->height() / 2)).y();
        p.drawText(QRectF(x - lineHeight, y - lineHeight, 2 * lineHeight, 2 * lineHeight),
                   Qt::AlignCenter, cells.at(i));
    }
    return true;
}
