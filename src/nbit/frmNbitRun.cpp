// The n-bit trainer's run: the add and mode buttons, the ripple animation one step
// per tick, the clear, and the timing chart it fills.

#include "frmNbit.h"

#include "nbitNames.h"

#include "app/program.h"
#include "frmBalioak.h"
#include "stagemap.h"
#include "winlayer/numbers.h"
#include "winlayer/palette.h"

using namespace nbit;

//: The mode button in normal mode: a press makes the run go step by step.
QString frmNbit::stepByStepCaption() {
    return tr("PAUSOKA");
}

//: The mode button in step-by-step mode: a press makes the run go at its own pace.
QString frmNbit::normalCaption() {
    return tr("NORMAL");
}

void frmNbit::cmdPausoka_Click() {
    Control &mode = ctl("cmdPausoka"), &batu = ctl("cmdBatu");
    if (mode.caption() != normalCaption()) {
        mode.setCaption(normalCaption());
        showRun(RunAction::Resume);
        batu.setFontSize(12);
        batu.setFontBold(true);
    } else {
        mode.setCaption(stepByStepCaption());
        batu.setFontSize(36);
        batu.setFontBold(false);
        showRun(RunAction::Add);
    }
}

// "+" starts a run that the timer animates; in step-by-step mode the first press
// starts a run and shows its input signals, and every later press performs the
// next step, until the last step turns the button into the clear button.
void frmNbit::cmdBatu_Click() {
    switch (runAction()) {
    case RunAction::Clear:
        clear();
        break;
    case RunAction::Add:
        startRun(false);
        break;
    case RunAction::Resume:
        running ? Timer1_Timer() : startRun(true);
        break;
    case RunAction::Stop:
        break;
    }
}

void frmNbit::setOperandBitsEnabled(bool on) {
    for (int b = 1; b <= nbit::blocks; ++b)
        for (const char *operand : {"lblB", "lblA"})
            ctl(named(QLatin1String(operand), b)).setEnabled(on);
}

void frmNbit::startRun(bool stepByStep) {
    ctl("cmdPausoka").setEnabled(false);
    for (int b = 1; b <= nbit::blocks; ++b)
        ctl(named("lblBatura", b)).setEnabled(false);
    for (const QString &icon : icons)
        ctl(icon).setVisible(false);
    if (stepByStep) {
        ShowInputSignals();
        kont = 1; // step 0 is done: the next press performs step 1
    } else {
        kont = 0;
        ctl("cmdBatu").setEnabled(false);
        ctl("Timer1").setInterval(500);
    }
    for (const QString &sign : workSigns)
        ctl(sign).setVisible(true);
    setOperandBitsEnabled(false);
    running = true;
}

void frmNbit::light(const QStringList &lines) {
    for (const QString &line : lines) {
        Control &c = ctl(line);
        c.setBorderColor(qbColor(12));
        c.setBorderWidth(4);
    }
}

// Every operand wire lights up, whatever its bit, and so does the carry-in wire
// of the least significant block; the wire into block 8 is lit at every width,
// hidden or not.
void frmNbit::ShowInputSignals() {
    const int w = width();
    if (w == 0)
        return;
    const nbit::CarryIn &in = nbit::carryInOf(w);
    for (const nbit::CarryIn &c : nbit::carryIns())
        ctl(c.box).setVisible(&c == &in);
    light(nbit::carryInOf(nbit::maxWidth).wires);
    for (int b = 1; b <= nbit::blocks; ++b) {
        light(nbit::withHead(named("lnA", b)));
        light(nbit::withHead(named("lnB", b)));
    }
    light(in.wires);
}

// One step of a run: step 0 shows the input signals; then every stage k hides
// its block at step 2k - 1 and computes it at step 2k.
void frmNbit::Timer1_Timer() {
    if (const int w = width()) {
        if (kont == 0) {
            ShowInputSignals();
        } else if (kont <= 2 * w) {
            const int stage = (kont + 1) / 2;
            if (kont % 2) {
                const int block = nbit::blockOf(w, stage - 1);
                ctl(named("lblBatura", block)).setVisible(false);
                ctl(named("shpBatura", block)).setVisible(false);
            } else {
                stageStep(w, stage);
            }
        }
        // The last step has set kont back to 0: the display then moves on from
        // 2w - 1 to 2w instead of showing 0.
        Control &time = ctl("lblDenb");
        const bool last = kont == 0 && num::value(time.caption()) == 2 * w - 1;
        time.setCaption(num::text(last ? 2 * w : kont));
    }
    if (kont < INT16_MAX)
        ++kont;
}

void frmNbit::stageStep(int w, int stage) {
    const int bit = stage - 1, block = nbit::blockOf(w, bit);
    program().Beep();
    Control &label = ctl(named("lblBatura", block)), &shape = ctl(named("shpBatura", block));
    label.setVisible(true);
    shape.setVisible(true);
    shape.setBorderColor(qbColor(9));
    shape.setBorderWidth(6);

    const int16_t carryIn = stage == 1 ? 0 : rippleCarry;
    Slortu &adder = program().slortu();
    const int16_t sum = adder.FullAdderSum(carryIn, num::int16(ctl(named("lblA", block)).caption()),
                                           num::int16(ctl(named("lblB", block)).caption()));
    rippleCarry = adder.LastCarry();
    const QString s = num::text(sum), c = num::text(rippleCarry);

    label.setCaption(nbit::blockPrefix(bit) + s);
    ctl(named("lblBatura", block) + '0').setCaption(nbit::sumPrefix(bit) + s);
    ctl(named("lblS", bit)).setCaption(s);
    ctl(named("lblC", stage)).setCaption(c);

    frmBalioak &chart = program().balioak();
    if (stage == 1) {
        chart.lbl(1).setCaption(s);
        chart.lblC(1).setCaption(c);
    } else {
        chart.lbl(stage).setCaption(nbit::chartRow({chart.lbl(stage - 1).caption(), s}));
        chart.lblC(stage).setCaption(nbit::chartRow({chart.lblC(stage - 1).caption(), c}));
        showChartRows(stage);
    }

    light(nbit::withHead(named("lnBatura", block)));
    label.setForeColor(qbColor(12));
    const nbit::CarryRoute &route = nbit::routeOf(w, block);
    light(route.wires);
    Control &carry = ctl(route.label);
    carry.setCaption(c);
    carry.setVisible(true);

    if (stage < w)
        return;
    // The carry out of the adder, in blue below 8 bits where it stands among
    // the sum digits.
    Control &digit = ctl(nbit::overflowDigit(w));
    digit.setCaption(c);
    if (w < nbit::maxWidth)
        digit.setForeColor(qbColor(9));
    if (carry.caption() == "1")
        carry.setForeColor(qbColor(9));
    endOfRun();
}

void frmNbit::endOfRun() {
    Control &batu = ctl("cmdBatu");
    batu.setFontSize(12);
    batu.setFontBold(true);
    showRun(RunAction::Clear);
    for (const QString &sign : workSigns)
        ctl(sign).setVisible(false);
    batu.setEnabled(true);
    for (const QString &icon : icons)
        ctl(icon).setVisible(true);
    for (int b = 1; b <= nbit::blocks; ++b)
        ctl(named("lblBatura", b)).setEnabled(true);
    ctl("Timer1").setInterval(0);
    kont = 0;
    running = false;
}

void frmNbit::clear() {
    Control &mode = ctl("cmdPausoka");
    mode.setCaption(stepByStepCaption());
    mode.setEnabled(true);
    ctl("lblDenb").setCaption("0");
    for (int k = 1; k <= nbit::blocks; ++k)
        ctl(named("lblC", k)).setCaption(QString());
    for (int j = 0; j < nbit::blocks; ++j)
        ctl(named("lblS", j)).setCaption(QString());
    ctl("lblOv").setCaption(QString());

    for (const char *readout : {"lblHamartarA", "lblHamartarB", "lblHamartarS"})
        ctl(readout).setCaption("0");
    ctl("lblOverflow").setVisible(false);
    ctl("lblHamartarS").setForeColor(qbColor(13));

    setOperandBitsEnabled(true);
    for (int b = 1; b <= nbit::blocks; ++b)
        for (const char *operand : {"lblB", "lblA"}) {
            Control &bit = ctl(named(QLatin1String(operand), b));
            bit.setCaption("0");
            bit.setBorderStyle(0);
        }

    for (int b = 1; b <= nbit::blocks; ++b) {
        Control &label = ctl(named("lblBatura", b));
        label.setCaption(blockCaption);
        ctl(named("lblBatura", b) + '0').setCaption(QString());
        label.setForeColor(qbColor(0));
    }
    for (const QString &carry : nbit::carryLabels()) {
        ctl(carry).setVisible(false);
        ctl(carry).setCaption("0");
    }
    for (Control *c : controls())
        if (c->kind() == Kind::Line) {
            c->setBorderColor(qbColor(0));
            c->setBorderWidth(1);
        }

    Control &batu = ctl("cmdBatu");
    batu.setFontSize(36);
    batu.setFontBold(false);
    showRun(RunAction::Add);
    for (int b = 1; b <= nbit::blocks; ++b) {
        Control &shape = ctl(named("shpBatura", b));
        shape.setBorderColor(qbColor(0));
        shape.setBorderWidth(4);
    }
    if (kont <= 1)
        resetChart();
}

// The chart's height and column rules for a number of rows, and the time labels
// and rules of rows 2 to that number shown.
void frmNbit::showChartRows(int rows) {
    frmBalioak &chart = program().balioak();
    chart.setHeight(nbit::chartGrown(alt, rows));
    chart.zu(0).setY2(nbit::chartGrown(zut, rows));
    chart.zu(1).setY2(nbit::chartGrown(zut, rows));
    for (int k = 2; k <= rows; ++k) {
        chart.lb(k).setVisible(true);
        chart.ln(k).setVisible(true);
    }
}

void frmNbit::resetChart() {
    frmBalioak &chart = program().balioak();
    chart.show();
    showChartRows(1);
    for (int k = 2; k <= nbit::maxWidth; ++k) {
        chart.lb(k).setVisible(false);
        chart.ln(k).setVisible(false);
    }
    for (int k = 1; k <= nbit::maxWidth; ++k) {
        chart.lbl(k).setCaption(QString());
        chart.lblC(k).setCaption(QString());
    }
    chart.hide();
}

// The chart shows the rows known at the current step, read from the result row.
void frmNbit::lblBat_Click() {
    frmBalioak &chart = program().balioak();
    chart.show();
    const int rows = nbit::chartRows(kont);
    QStringList sums, carries;
    for (int k = 1; k <= rows; ++k) {
        sums << ctl(named("lblS", k - 1)).caption();
        carries << ctl(named("lblC", k)).caption();
        chart.lbl(k).setCaption(nbit::chartRow(sums));
        chart.lblC(k).setCaption(nbit::chartRow(carries));
    }
    if (rows >= 2)
        showChartRows(rows);
}
