// Runs of the ripple-carry animation, tick by tick and press by press, the
// clear after them and the timing chart they fill.

#include "nbit/adderfacts.h"
#include "nbit/frmNbit.h"

#include "winlayer/palette.h"

#include <QPointer>
#include <QTest>
#include <QTimer>

using namespace facts;

namespace {

// Operand pairs worth a whole run at every width.
struct Pair {
    const char *name;
    int a, b;
};
// Whatever limit returns, 0x55 & l and 0xAA & l share no set bit, so adding them sets no carry in
// any position.
QList<Pair> pairsAt(int w) {
    const int l = limit(w);
    return {{"0 + 0", 0, 0},
            {"limit + 1", l, 1},
            {"limit + limit", l, l},
            {"no carries", 0x55 & l, 0xAA & l}};
}

// Builds 28 rows, seven widths from 2 to 8 times the four pairs of pairsAt, each tagged by width
// and pair name, for example "3 bits, no carries".
void addRunRows() {
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("a");
    QTest::addColumn<int>("b");
    for (int w = 2; w <= 8; ++w)
        for (const Pair &p : pairsAt(w))
            QTest::addRow("%d bits, %s", w, p.name) << w << p.a << p.b;
}

// The n-bit screen in Basque with the operands entered, no beeps counted yet.
void ready(Harness &h, int width, int a, int b) {
    h.toNbit(width, true);
    // The operands go in before the beep count is reset, so every beep counted afterwards belongs
    // to the run under test.
    enter(h, width, a, b);
    h.sound.beeps = 0; // the start-up notice beeps
}

// A run counts as finished once the add button offers the clear in either language; during a run
// it shows the continue caption, and before one it shows "+".
bool finished(Harness &h) {
    const QString c = nbit(h, "cmdBatu").caption();
    return c == "GARBITU" || c == "LIMPIAR";
}

// A wire is lit when it has colour 12 and width 4; the clear puts every line back to colour 0 and
// width 1.
bool lit(const Control &line) {
    return line.borderColor() == qbColor(12) && line.borderWidth() == 4;
}

// What every finished run shows, whichever way it was run.
void checkFinished(Harness &h, int w, int a, int b) {
    // The expected digits come from add, with sums[j] and carries[j] indexed by bit position j
    // from the least significant bit.
    const Addition sum = add(w, a, b);
    frmNbit &screen = h.program.nbit();
    // A run of w bits takes 2 * w steps, so the step counter ends at 16 for 8 bits and at 4 for 2
    // bits.
    QCOMPARE(nbit(h, "lblDenb").caption(), QString::number(2 * w));
    // Once the run is over, kont is back at 1; the after-the-run row of chartFill expects the same
    // value.
    QCOMPARE(int(screen.kont()), 1);
    QCOMPARE(nbit(h, "Timer1").interval(), 0);
    QCOMPARE(nbit(h, "cmdBatu").caption(), QStringLiteral("GARBITU"));
    QCOMPARE(nbit(h, "cmdBatu").fontSize(), 12.0);
    QVERIFY(nbit(h, "cmdBatu").fontBold());
    QVERIFY(nbit(h, "cmdBatu").enabled());
    for (const char *icon : {"imgEtxe", "imgAurr", "imgBukatu"})
        QVERIFY(nbit(h, icon).visible());
    QVERIFY(!nbit(h, "imgLanean").visible());
    QVERIFY(!nbit(h, "imgLanean2").visible());
    QVERIFY(!nbit(h, "cmdPausoka").enabled());
    // All eight blocks are checked at every width: after a run, each sum block is enabled and each
    // A bit is refused.
    for (int block = 1; block <= 8; ++block) {
        QVERIFY(nbit(h, QStringLiteral("lblBatura%1").arg(block)).enabled());
        QVERIFY(!nbit(h, QStringLiteral("lblA%1").arg(block)).enabled());
    }

    for (int j = 0; j < w; ++j) {
        // blockOf maps bit j to the block that draws it, so the per-block controls are looked up
        // through it and not by j.
        const int block = blockOf(w, j);
        QCOMPARE(nbit(h, QStringLiteral("lblS%1").arg(j)).caption(), sum.sums[j]);
        QCOMPARE(nbit(h, QStringLiteral("lblC%1").arg(j + 1)).caption(), sum.carries[j]);
        // Each block shows its sum twice, with different spacing; for j = 0 and sum 1 that is "
        // S0= 1" and "S0=1".
        QCOMPARE(nbit(h, QStringLiteral("lblBatura%1").arg(block)).caption(),
                 QStringLiteral("  S%1= %2").arg(j).arg(sum.sums[j]));
        QCOMPARE(nbit(h, (QStringLiteral("lblBatura%1").arg(block) + "0")).caption(),
                 QStringLiteral("S%1=%2").arg(j).arg(sum.sums[j]));
        // Border colour 9 at width 6 marks a block whose stage has been performed; the clear
        // restores colour 0 and width 4.
        QCOMPARE(nbit(h, QStringLiteral("shpBatura%1").arg(block)).borderColor(), qbColor(9));
        QCOMPARE(nbit(h, QStringLiteral("shpBatura%1").arg(block)).borderWidth(), 6);
    }
    // lblS0 to lblS7 cover eight positions, so below 8 bits the carry-out lands in lblS at index
    // w, and at 8 bits it lands in lblOv.
    const QString carryOutDigit = w < 8 ? QStringLiteral("lblS%1").arg(w) : "lblOv";
    QCOMPARE(nbit(h, carryOutDigit).caption(), sum.carryOut());
    // Cross-check of add against plain arithmetic: for w = 2, a = 3, b = 1 the sum is 4, 4 >> 2 is
    // 1, and the carry-out is "1".
    QCOMPARE(QString::number(((a + b) >> w) & 1), sum.carryOut());

    // carryLabels is indexed from width 2, so w - 2 selects this width's list; only its labels may
    // be visible, and label k holds carry k.
    const QStringList shown = carryLabels.at(w - 2);
    for (const QString &label : allCarryLabels)
        QCOMPARE(nbit(h, label).visible(), shown.contains(label));
    for (int k = 0; k < w; ++k)
        QCOMPARE(nbit(h, shown[k]).caption(), sum.carries[k]);
    // The last carry label takes colour 9 when the carry-out is 1 and pure red when it is 0.
    QCOMPARE(nbit(h, shown.last()).foreColor(),
             sum.carryOut() == "1" ? qbColor(9) : QColor(255, 0, 0));

    // The whole path of the width is lit: operand, sum and carry wires alike.
    for (const Control *c : h.form("frmNbit").controls())
        if (c->kind() == Kind::Line && c->visible())
            QVERIFY2(lit(*c), qPrintable(c->name()));

    // Chart row w lists all w digits of the run as formatted by cells.
    QCOMPARE(chart(h, QStringLiteral("lbl(%1)").arg(w)).caption(), cells(sum.sums));
    QCOMPARE(chart(h, QStringLiteral("lblC(%1)").arg(w)).caption(), cells(sum.carries));
    // The chart grows 600 per row after the first, so 8 bits give 2295 + 4200 = 6495, the height
    // that chartFill expects.
    QCOMPARE(h.form("frmBalioak").height(), 2295.0 + 600 * (w - 1));
    // One beep for each bit stage performed.
    QCOMPARE(h.sound.beeps, w);

    // The readouts keep what the operands say.
    QCOMPARE(nbit(h, "lblHamartarA").caption(), QString::number(a));
    QCOMPARE(nbit(h, "lblHamartarB").caption(), QString::number(b));
    QCOMPARE(nbit(h, "lblHamartarS").caption(), QString::number(a + b));
}

} // namespace

class tst_ripple : public QObject {
    Q_OBJECT
private slots:
    void normalRunByTicks_data() { addRunRows(); }
    // A normal run is driven by a 500 ms timer; kont is 0 just after the press, 2 * width ticks
    // leave it unfinished, and one more tick finishes it.
    void normalRunByTicks() {
        QFETCH(int, width);
        QFETCH(int, a);
        QFETCH(int, b);
        Harness h;
        ready(h, width, a, b);
        h.click("frmNbit", "cmdBatu");
        QCOMPARE(int(h.program.nbit().kont()), 0);
        QCOMPARE(nbit(h, "Timer1").interval(), 500);
        QVERIFY(!lit(nbit(h, "lnA1"))); // the input wires light on the first tick
        // The interval is checked at each tick to show that the timer keeps running at the same
        // pace until the end.
        for (int i = 1; i <= 2 * width; ++i) {
            tick(h);
            QVERIFY2(!finished(h), qPrintable(QStringLiteral("finished after %1 ticks").arg(i)));
            QCOMPARE(nbit(h, "Timer1").interval(), 500);
        }
        tick(h);
        QVERIFY(finished(h));
        checkFinished(h, width, a, b);
    }

    void stepByStepRunByPresses_data() { addRunRows(); }
    // In step-by-step mode the first press starts the run and shows step 0, presses 2 to 2w show
    // step press - 1, and press 2w + 1 finishes; for 2 bits that is 5 presses in all.
    void stepByStepRunByPresses() {
        QFETCH(int, width);
        QFETCH(int, a);
        QFETCH(int, b);
        Harness h;
        ready(h, width, a, b);
        // click returns whether the control accepted the click, so an ignored press fails here
        // rather than later.
        QVERIFY(h.click("frmNbit", "cmdPausoka"));
        QCOMPARE(nbit(h, "cmdBatu").caption(), QStringLiteral("SEGI"));
        QVERIFY(h.click("frmNbit", "cmdBatu")); // starts and shows step 0 at once
        QVERIFY(lit(nbit(h, "lnA1")));
        QVERIFY(h.program.nbit().runUnderWay());
        QCOMPARE(nbit(h, "lblDenb").caption(), QStringLiteral("0"));
        // No timer runs in step-by-step mode; each step comes only from a press.
        QCOMPARE(nbit(h, "Timer1").interval(), 0);
        QVERIFY(!nbit(h, "imgEtxe").visible());
        QVERIFY(nbit(h, "imgLanean").visible());
        for (int press = 2; press <= 2 * width; ++press) {
            QVERIFY(h.click("frmNbit", "cmdBatu"));
            QCOMPARE(nbit(h, "lblDenb").caption(), QString::number(press - 1));
            QCOMPARE(nbit(h, "cmdBatu").caption(), QStringLiteral("SEGI"));
            QCOMPARE(nbit(h, "Timer1").interval(), 0);
        }
        QVERIFY(h.click("frmNbit", "cmdBatu"));
        QVERIFY(!h.program.nbit().runUnderWay());
        checkFinished(h, width, a, b);
        // The mode button still offers the way back to normal mode, because finishing a run does
        // not change the mode.
        QCOMPARE(nbit(h, "cmdPausoka").caption(), QStringLiteral("NORMAL"));
    }

    // The press that performs the last step leaves what a normal run leaves.
    void bothModesFinishAlike_data() {
        QTest::addColumn<int>("width");
        QTest::addColumn<bool>("basque");
        // The Spanish row checks that finishing does not depend on the language.
        QTest::newRow("3 bits") << 3 << true;
        QTest::newRow("6 bits, Spanish") << 6 << false;
        QTest::newRow("8 bits") << 8 << true;
    }
    // Runs the same operands in both modes on two separate harnesses and compares whole form
    // snapshots, the chart and the beep counts.
    void bothModesFinishAlike() {
        QFETCH(int, width);
        QFETCH(bool, basque);
        Harness normal, stepped;
        for (Harness *h : {&normal, &stepped}) {
            h->toNbit(width, basque);
            // The operands are masked to the width so they fit its bits; the masks give a mix of
            // carries and no carries.
            enter(*h, width, 0x5B & limit(width), 0x33 & limit(width));
        }
        normalRun(normal, width);
        stepped.click("frmNbit", "cmdPausoka");
        // 2w + 1 presses, as in stepByStepRunByPresses, reach the finished state.
        for (int press = 0; press < 2 * width + 1; ++press)
            stepped.click("frmNbit", "cmdBatu");
        QStringList left = snapshot(normal.form("frmNbit")),
                    right = snapshot(stepped.form("frmNbit"));
        // Only the mode button tells them apart: the run leaves it as it was.
        const auto mode = [](const QString &line) { return line.startsWith("cmdPausoka|"); };
        // Snapshot lines start with the control name and a bar, so this drops exactly the mode
        // button's lines from both sides.
        left.removeIf(mode);
        right.removeIf(mode);
        QCOMPARE(right, left);
        QCOMPARE(snapshot(stepped.form("frmBalioak")), snapshot(normal.form("frmBalioak")));
        QCOMPARE(int(stepped.program.nbit().kont()), int(normal.program.nbit().kont()));
        QCOMPARE(stepped.sound.beeps, normal.sound.beeps);
    }

    // Traces a 2-bit run tick by tick; the three clicked bits give the digits of 3 + 1 = 4, binary
    // 100, which the checks below expect.
    void twoBitTrace() {
        Harness h;
        h.toNbit(2, true);
        for (const char *bit : {"lblA1", "lblA2", "lblB1"})
            QVERIFY(h.click("frmNbit", bit));
        h.sound.beeps = 0;
        h.click("frmNbit", "cmdBatu");
        // The first tick only lights the inputs; the step counter is still 0.
        tick(h);
        QCOMPARE(nbit(h, "lblDenb").caption(), QStringLiteral("0"));
        // The second tick advances the counter to 1 but does not yet show block 1 or beep.
        tick(h);
        QVERIFY(!nbit(h, "lblBatura1").visible());
        QVERIFY(!nbit(h, "shpBatura1").visible());
        QCOMPARE(nbit(h, "lblDenb").caption(), QStringLiteral("1"));
        QCOMPARE(h.sound.beeps, 0);
        // The third tick completes stage 0: the block is drawn, the carry into bit 1 appears, and
        // the first beep sounds.
        tick(h);
        QVERIFY(nbit(h, "lblBatura1").visible());
        QCOMPARE(nbit(h, "shpBatura1").borderColor(), qbColor(9));
        QCOMPARE(nbit(h, "shpBatura1").borderWidth(), 6);
        QCOMPARE(nbit(h, "lblBatura1").foreColor(), qbColor(12));
        QCOMPARE(nbit(h, "lblBatura1").caption(), QStringLiteral("  S0= 0"));
        QCOMPARE(nbit(h, "lblBatura10").caption(), QStringLiteral("S0=0"));
        QCOMPARE(nbit(h, "lblS0").caption(), QStringLiteral("0"));
        QCOMPARE(nbit(h, "lblC1").caption(), QStringLiteral("1"));
        QCOMPARE(nbit(h, "lblEm1").caption(), QStringLiteral("1"));
        QVERIFY(nbit(h, "lblEm1").visible());
        QVERIFY(lit(nbit(h, "lnC2")));
        QVERIFY(lit(nbit(h, "lnBatura1b")));
        QCOMPARE(chart(h, "lbl(1)").caption(), QStringLiteral("0"));
        QCOMPARE(chart(h, "lblC(1)").caption(), QStringLiteral("1"));
        QCOMPARE(h.form("frmBalioak").height(), 1755.0); // a single row leaves the chart alone
        QVERIFY(!h.form("frmBalioak").isVisible());
        QCOMPARE(h.sound.beeps, 1);
        // Ticks four and five complete stage 1 and finish the run; for 2 bits the run takes 2 * 2
        // + 1 = 5 ticks.
        tick(h);
        tick(h);
        QCOMPARE(nbit(h, "lblS1").caption(), QStringLiteral("0"));
        QCOMPARE(nbit(h, "lblC2").caption(), QStringLiteral("1"));
        QCOMPARE(nbit(h, "lblS2").caption(), QStringLiteral("1"));
        QCOMPARE(nbit(h, "lblS2").foreColor(), qbColor(9));
        QCOMPARE(nbit(h, "lblEm21").caption(), QStringLiteral("1"));
        QCOMPARE(nbit(h, "lblEm21").foreColor(), qbColor(9));
        // Row 2 of the chart holds both bits' digits, in the format that cells produces.
        QCOMPARE(chart(h, "lbl(2)").caption(), QStringLiteral("0     0"));
        QCOMPARE(chart(h, "lblC(2)").caption(), QStringLiteral("1     1"));
        QVERIFY(chart(h, "lb(2)").visible());
        QVERIFY(chart(h, "ln(2)").visible());
        QVERIFY(!chart(h, "lb(3)").visible());
        // Two rows give 1755 + 1140 = 2895 here, against 2295 for the one-row chart after a clear.
        QCOMPARE(h.form("frmBalioak").height(), 2895.0);
        // Both rules end at 1560 + 600 = 2160, one row step below the one-row value.
        QCOMPARE(chart(h, "zu(0)").y2(), 2160.0);
        QCOMPARE(chart(h, "zu(1)").y2(), 2160.0);
        QCOMPARE(nbit(h, "lblDenb").caption(), QStringLiteral("4"));
        QCOMPARE(nbit(h, "Timer1").interval(), 0);
        QCOMPARE(nbit(h, "cmdBatu").caption(), QStringLiteral("GARBITU"));
        QCOMPARE(int(h.program.nbit().kont()), 1);
        QCOMPARE(h.sound.beeps, 2);
    }

    void inputSignalsByWidth_data() { widthRows(); }
    // After the first tick the carry-in and operand wires are lit by width; from width 6 up, block
    // 8 is the least significant block.
    void inputSignalsByWidth() {
        QFETCH(int, width);
        Harness h;
        h.toNbit(width, true);
        h.sound.beeps = 0;
        h.click("frmNbit", "cmdBatu");
        tick(h);
        const bool right = width >= 6; // the least significant block is block 8
        QCOMPARE(nbit(h, "lblCin1").visible(), right);
        QCOMPARE(nbit(h, "lblCin0").visible(), !right);
        // The lnC8 wires are lit at every width, and the lnC1 wires are lit only below width 6.
        for (const char *line : {"lnC8", "lnC8a", "lnC8b"})
            QVERIFY(lit(nbit(h, line)));
        for (const char *line : {"lnC1", "lnC1a", "lnC1b"})
            QCOMPARE(lit(nbit(h, line)), !right);
        // Every bit's A and B input wire is lit, looked up through blockOf.
        for (int j = 0; j < width; ++j)
            for (const char *wire : {"lnA%1", "lnB%1b"})
                QVERIFY(lit(nbit(h, QString::fromLatin1(wire).arg(blockOf(width, j)))));
        QCOMPARE(h.sound.beeps, 0);
        // The second tick still does not show the least significant block, whatever the width.
        tick(h);
        QVERIFY(!nbit(h, QStringLiteral("lblBatura%1").arg(blockOf(width, 0))).visible());
    }

    void clearAfterEitherMode_data() {
        QTest::addColumn<int>("width");
        QTest::addColumn<bool>("stepByStep");
        QTest::addColumn<bool>("basque");
        QTest::newRow("normal, 4 bits") << 4 << false << true;
        QTest::newRow("step by step, 4 bits") << 4 << true << true;
        QTest::newRow("normal, 8 bits, Spanish") << 8 << false << false;
        QTest::newRow("step by step, 7 bits, Spanish") << 7 << true << false;
    }
    // Finishes a run with limit + 1 in either mode, opens the chart, then clears, and checks that
    // every control of all eight blocks and the chart are back to their start-up look.
    void clearAfterEitherMode() {
        QFETCH(int, width);
        QFETCH(bool, stepByStep);
        QFETCH(bool, basque);
        Harness h;
        h.toNbit(width, basque);
        // limit + 1 drives a carry through the bits, so the clear has carries, sums and lit wires
        // to undo.
        enter(h, width, limit(width), 1);
        if (stepByStep) {
            h.click("frmNbit", "cmdPausoka");
            for (int press = 0; press < 2 * width + 1; ++press)
                h.click("frmNbit", "cmdBatu");
        } else {
            normalRun(h, width);
        }
        // The chart is shown before the clear so that the clear also has to hide it.
        h.click("frmNbit", "lblBat");
        QVERIFY(h.form("frmBalioak").isVisible());
        const QString clearCaption = basque ? "GARBITU" : "LIMPIAR";
        QCOMPARE(nbit(h, "cmdBatu").caption(), clearCaption);
        QVERIFY(h.click("frmNbit", "cmdBatu"));

        QCOMPARE(nbit(h, "cmdBatu").caption(), QStringLiteral("+"));
        QCOMPARE(nbit(h, "cmdBatu").fontSize(), 36.0);
        QVERIFY(!nbit(h, "cmdBatu").fontBold());
        QCOMPARE(nbit(h, "cmdPausoka").caption(), basque ? "PAUSOKA" : "A PASOS");
        QVERIFY(nbit(h, "cmdPausoka").enabled());
        QCOMPARE(nbit(h, "lblDenb").caption(), QStringLiteral("0"));
        // The clear resets all eight blocks, not only those of the current width, and the operand
        // bits come back as "0", borderless and enabled.
        for (int k = 1; k <= 8; ++k) {
            QCOMPARE(nbit(h, QStringLiteral("lblC%1").arg(k)).caption(), QString());
            QCOMPARE(nbit(h, QStringLiteral("lblS%1").arg(k - 1)).caption(), QString());
            for (const char *operand : {"lblA%1", "lblB%1"}) {
                const QString name = QString::fromLatin1(operand).arg(k);
                const Control &bit = nbit(h, name);
                QCOMPARE(bit.caption(), QStringLiteral("0"));
                QCOMPARE(bit.borderStyle(), 0);
                QVERIFY(bit.enabled());
            }
            QCOMPARE(nbit(h, QStringLiteral("lblBatura%1").arg(k)).caption(),
                     QStringLiteral("       FA"));
            QCOMPARE(nbit(h, QStringLiteral("lblBatura%1").arg(k)).foreColor(), qbColor(0));
            QCOMPARE(nbit(h, (QStringLiteral("lblBatura%1").arg(k) + "0")).caption(), QString());
            QCOMPARE(nbit(h, QStringLiteral("shpBatura%1").arg(k)).borderColor(), qbColor(0));
            QCOMPARE(nbit(h, QStringLiteral("shpBatura%1").arg(k)).borderWidth(), 4);
        }
        QCOMPARE(nbit(h, "lblOv").caption(), QString());
        for (const char *readout : {"lblHamartarA", "lblHamartarB", "lblHamartarS"})
            QCOMPARE(nbit(h, readout).caption(), QStringLiteral("0"));
        QVERIFY(!nbit(h, "lblOverflow").visible());
        QCOMPARE(nbit(h, "lblHamartarS").foreColor(), qbColor(13));
        // The clear hides every carry label and leaves it at "0", not empty.
        for (const QString &label : allCarryLabels) {
            QVERIFY(!nbit(h, label).visible());
            QCOMPARE(nbit(h, label).caption(), QStringLiteral("0"));
        }
        int lines = 0;
        for (const Control *c : h.form("frmNbit").controls())
            if (c->kind() == Kind::Line) {
                ++lines;
                QCOMPARE(c->borderColor(), qbColor(0));
                QCOMPARE(c->borderWidth(), 1);
            }
        // The form has 104 lines in all, and the clear puts every one of them back to colour 0 and
        // width 1, visible or not.
        QCOMPARE(lines, 104);

        Form &timing = h.form("frmBalioak");
        QVERIFY(timing.isLoaded());
        QVERIFY(!timing.isVisible());
        // The chart shrinks back to one row, 2295 high with rules ending at 1560, and it stays
        // loaded while hidden.
        QCOMPARE(timing.height(), 2295.0);
        QCOMPARE(chart(h, "zu(0)").y2(), 1560.0);
        QCOMPARE(chart(h, "zu(1)").y2(), 1560.0);
        QVERIFY(chart(h, "lb(1)").visible());
        QVERIFY(chart(h, "ln(1)").visible());
        for (int k = 1; k <= 8; ++k) {
            QCOMPARE(chart(h, QStringLiteral("lbl(%1)").arg(k)).caption(), QString());
            QCOMPARE(chart(h, QStringLiteral("lblC(%1)").arg(k)).caption(), QString());
            // Row 1's box and line stay visible; rows 2 to 8 are hidden.
            if (k >= 2) {
                QVERIFY(!chart(h, QStringLiteral("lb(%1)").arg(k)).visible());
                QVERIFY(!chart(h, QStringLiteral("ln(%1)").arg(k)).visible());
            }
        }

        // The screen works again from scratch, in normal mode.
        enter(h, width, 1, 1);
        // The decimal sum readout updates as soon as operands are entered, before any run.
        QCOMPARE(nbit(h, "lblHamartarS").caption(), QStringLiteral("2"));
        normalRun(h, width);
        QVERIFY(finished(h));
        // 1 + 1 gives sum bit 1 = 1, which shows that the new run computed from the new operands.
        QCOMPARE(nbit(h, "lblS1").caption(), QStringLiteral("1"));
    }

    // What the chart shows when its header is clicked at a step count.
    void chartFill_data() {
        QTest::addColumn<int>("ticks"); // delivered before the click; -1: no run
        // kont is the value read before the click, after the given number of ticks.
        QTest::addColumn<int>("kont");
        QTest::addColumn<int>("rows");
        QTest::addColumn<int>("height");
        // Before any run, kont is 0, no row is filled, and the chart keeps its unfilled height of
        // 1755.
        QTest::newRow("before any run") << -1 << 0 << 0 << 1755;
        QTest::newRow("kont 7") << 7 << 7 << 3 << 3495;
        QTest::newRow("kont 16") << 16 << 16 << 8 << 6495;
        QTest::newRow("after the run") << 17 << 1 << 8 << 6495;
    }
    // Runs 181 + 110 at 8 bits for a set number of ticks, then clicks the chart header and checks
    // the rows, the height and the rule length the chart gets at that point.
    void chartFill() {
        QFETCH(int, ticks);
        QFETCH(int, kont);
        QFETCH(int, rows);
        QFETCH(int, height);
        Harness h;
        h.toNbit(8, true);
        const int a = 181, b = 110;
        enter(h, 8, a, b);
        if (ticks >= 0) {
            h.click("frmNbit", "cmdBatu");
            for (int i = 0; i < ticks; ++i)
                tick(h);
        }
        QCOMPARE(int(h.program.nbit().kont()), kont);
        const QStringList before = snapshot(h.form("frmBalioak"));
        QVERIFY(h.click("frmNbit", "lblBat"));
        QVERIFY(h.form("frmBalioak").isVisible());
        // After the full 17 ticks the run has already filled the chart, so the click adds nothing
        // to it.
        if (ticks == 17)
            QCOMPARE(snapshot(h.form("frmBalioak")), before); // nothing to fill
        // Known digits so far: those of stages whose step has been performed.
        const Addition sum = add(8, a, b);
        // The first tick lights the inputs and each stage then takes two ticks, so 7 ticks give 3
        // known stages, 16 give 7 and 17 give 8.
        const int known = ticks < 1 ? 0 : (ticks - 1) / 2;
        QStringList sums, carries;
        // Row k shows k digits, the known ones and blanks after them, so the lists are built up
        // row by row before each compare.
        for (int k = 1; k <= rows; ++k) {
            sums << (k <= known ? sum.sums[k - 1] : QString());
            carries << (k <= known ? sum.carries[k - 1] : QString());
            QCOMPARE(chart(h, QStringLiteral("lbl(%1)").arg(k)).caption(), cells(sums));
            QCOMPARE(chart(h, QStringLiteral("lblC(%1)").arg(k)).caption(), cells(carries));
            QVERIFY(chart(h, QStringLiteral("lb(%1)").arg(k)).visible());
            QVERIFY(chart(h, QStringLiteral("ln(%1)").arg(k)).visible());
        }
        // Rows past the filled ones stay empty; row 1's box is never hidden, so the check starts
        // at row 2.
        for (int k = rows + 1; k <= 8; ++k) {
            QCOMPARE(chart(h, QStringLiteral("lbl(%1)").arg(k)).caption(), QString());
            if (k >= 2)
                QVERIFY(!chart(h, QStringLiteral("lb(%1)").arg(k)).visible());
        }
        QCOMPARE(h.form("frmBalioak").height(), double(height));
        // Rules end at 1560 for 0 or 1 rows and move 600 lower per extra row, so 3 rows give 2760
        // and 8 rows give 5760.
        const int ruleEnd = rows <= 1 ? 1560 : 1560 + 600 * (rows - 1);
        QCOMPARE(chart(h, "zu(0)").y2(), double(ruleEnd));
        QCOMPARE(chart(h, "zu(1)").y2(), double(ruleEnd));
    }

    // Grown over the continue button in the middle of a step-by-step run, the
    // chart is put away by a click on it, and the run can go on.
    void chartPutAwayByAClick() {
        // Ten presses after the start leave an 8-bit step-by-step run in the middle, with the
        // chart window overlapping the continue button.
        Harness h;
        h.toNbit(8, true);
        h.click("frmNbit", "cmdPausoka");
        h.click("frmNbit", "cmdBatu");
        for (int press = 0; press < 10; ++press)
            h.click("frmNbit", "cmdBatu");
        QVERIFY(h.click("frmNbit", "lblBat"));
        Form &chart = h.form("frmBalioak");
        const QRect button = h.ctl("frmNbit", "cmdBatu").widget()->geometry();
        QVERIFY(chart.window()->geometry().intersects(button));
        // Clicking a chart cell hides the chart, the same as clicking its background.
        QVERIFY(h.click("frmBalioak", "lbl(2)"));
        QVERIFY(!chart.isVisible());
        QVERIFY(h.click("frmNbit", "lblBat"));
        QVERIFY(chart.isVisible());
        QVERIFY(chart.clickBackground());
        QVERIFY(!chart.isVisible());
        // Hiding the chart does not disturb the run; the button still offers to continue.
        QCOMPARE(h.ctl("frmNbit", "cmdBatu").caption(), QStringLiteral("SEGI"));
    }

    // Closed from outside in the middle of a run or after it, the chart is put
    // away just as a click on it puts it away, and the header brings it back
    // whole once the run is over.
    void chartClosedFromOutsideComesBackWhole_data() {
        QTest::addColumn<int>("ticks"); // delivered before the chart is closed
        QTest::newRow("in the middle of a run") << 5;
        QTest::newRow("after the run") << 17;
    }
    void chartClosedFromOutsideComesBackWhole() {
        QFETCH(int, ticks);
        // One harness has its chart closed from outside and the other has it hidden by a click;
        // both must then end in the same state.
        Harness closed, clicked;
        for (Harness *h : {&closed, &clicked}) {
            h->toNbit(8, true);
            enter(*h, 8, 255, 255);
            h->click("frmNbit", "cmdBatu");
            for (int i = 0; i < ticks; ++i)
                tick(*h);
            QVERIFY(h->click("frmNbit", "lblBat"));
        }
        closed.form("frmBalioak").closedFromOutside();
        QVERIFY(clicked.form("frmBalioak").clickBackground());
        for (Harness *h : {&closed, &clicked}) {
            QVERIFY(!h->form("frmBalioak").isVisible());
            // Counting on from ticks to 17 gives each harness exactly 17 ticks, the length of an
            // 8-bit run.
            for (int i = ticks; i < 17; ++i)
                tick(*h);
            QVERIFY(finished(*h));
            QVERIFY(h->click("frmNbit", "lblBat"));
            QVERIFY(h->form("frmBalioak").isVisible());
        }
        QCOMPARE(snapshot(closed.form("frmBalioak")), snapshot(clicked.form("frmBalioak")));
        const Addition sum = add(8, 255, 255);
        // Row k holds the first k digits of 255 + 255, the full triangle a finished run leaves.
        for (int k = 1; k <= 8; ++k) {
            QCOMPARE(chart(closed, QStringLiteral("lbl(%1)").arg(k)).caption(),
                     cells(sum.sums.mid(0, k)));
            QCOMPARE(chart(closed, QStringLiteral("lblC(%1)").arg(k)).caption(),
                     cells(sum.carries.mid(0, k)));
            QVERIFY(chart(closed, QStringLiteral("lb(%1)").arg(k)).visible());
        }
        QCOMPARE(closed.form("frmBalioak").height(), 6495.0);
    }

    // The chart's native window destroyed from outside: the chart is put away,
    // and the header shows it again, on a new native window.
    void chartWindowDestroyedFromOutsideComesBack() {
        // Destroys the chart's native window after a finished 4-bit run; the program must not end,
        // and the header must rebuild the chart on a new window with the same contents.
        Harness h;
        h.toNbit(4, true);
        enter(h, 4, 9, 3);
        normalRun(h, 4);
        QVERIFY(h.click("frmNbit", "lblBat"));
        Form &timing = h.form("frmBalioak");
        const QStringList before = snapshot(timing);
        const WId gone = timing.window()->winId();
        h.program.nativeWindowDestroyed(gone);
        QVERIFY(!timing.isVisible());
        QVERIFY(h.form("frmNbit").isVisible());
        // Losing the chart window does not end the program.
        QVERIFY(!h.ending.ended);
        QVERIFY(h.click("frmNbit", "lblBat"));
        QVERIFY(timing.isVisible());
        QVERIFY(timing.window()->isVisible());
        QVERIFY(timing.window()->winId() != gone);
        QCOMPARE(snapshot(timing), before);
    }

    // During a run only the continue button of a step-by-step run takes clicks.
    void disabledDuringARunIgnoresClicks_data() {
        QTest::addColumn<bool>("stepByStep");
        QTest::newRow("normal") << false;
        QTest::newRow("step by step") << true;
    }
    // Freezes a run midway and checks that clicks on operands, sum blocks, icons and the mode
    // button change nothing; in normal mode the add button is refused too.
    void disabledDuringARunIgnoresClicks() {
        QFETCH(bool, stepByStep);
        Harness h;
        h.toNbit(8, true);
        enter(h, 8, 5, 9);
        if (stepByStep)
            h.click("frmNbit", "cmdPausoka");
        h.click("frmNbit", "cmdBatu");
        // In normal mode five ticks put the run midway; in step-by-step mode the start press alone
        // is enough.
        if (!stepByStep)
            for (int i = 0; i < 5; ++i)
                tick(h);
        const QStringList before = snapshot(h.form("frmNbit"));
        const int kont = h.program.nbit().kont();
        QStringList refused{"cmdPausoka", "imgEtxe", "imgAurr", "imgBukatu"};
        if (!stepByStep)
            refused << "cmdBatu";
        for (int k = 1; k <= 8; ++k)
            refused << QStringLiteral("lblA%1").arg(k) << QStringLiteral("lblB%1").arg(k)
                    << QStringLiteral("lblBatura%1").arg(k);
        for (const QString &name : refused)
            QVERIFY2(!h.click("frmNbit", name), qPrintable(name));
        QCOMPARE(snapshot(h.form("frmNbit")), before);
        QCOMPARE(int(h.program.nbit().kont()), kont);
        QVERIFY(h.form("frmNbit").isVisible());
        // The refused icons would leave the screen; frmBitbat staying hidden confirms that they
        // did not.
        QVERIFY(!h.form("frmBitbat").isVisible());

        // Once finished, the operands and the mode button still wait for the clear.
        for (int step = 0; step < 17 && !finished(h); ++step)
            stepByStep ? (void)h.click("frmNbit", "cmdBatu") : tick(h);
        QVERIFY(finished(h));
        for (const char *name : {"cmdPausoka", "lblA1", "lblB8"})
            QVERIFY(!h.click("frmNbit", name));
        // The refused operand click left A at 5.
        QCOMPARE(nbit(h, "lblHamartarA").caption(), QStringLiteral("5"));
    }

    void modeButtonInSpanish() {
        // Toggling the mode twice restores the add button's "+" caption at 36 points and normal
        // weight, with no run started and no timer running.
        Harness h;
        h.toNbit(3, false);
        QCOMPARE(nbit(h, "cmdPausoka").caption(), QStringLiteral("A PASOS"));
        h.click("frmNbit", "cmdPausoka");
        QCOMPARE(nbit(h, "cmdPausoka").caption(), QStringLiteral("NORMAL"));
        QCOMPARE(nbit(h, "cmdBatu").caption(), QStringLiteral("SEGUIR"));
        QCOMPARE(nbit(h, "cmdBatu").fontSize(), 12.0);
        QVERIFY(nbit(h, "cmdBatu").fontBold());
        h.click("frmNbit", "cmdPausoka");
        QCOMPARE(nbit(h, "cmdPausoka").caption(), QStringLiteral("A PASOS"));
        QCOMPARE(nbit(h, "cmdBatu").caption(), QStringLiteral("+"));
        QCOMPARE(nbit(h, "cmdBatu").fontSize(), 36.0);
        QVERIFY(!nbit(h, "cmdBatu").fontBold());
        QVERIFY(!h.program.nbit().runUnderWay());
        QCOMPARE(nbit(h, "Timer1").interval(), 0);
    }

    // Closed from outside in the middle of a run, the screen goes with its timer:
    // nothing ticks into a window that no longer has controls.
    void aTimerStopsWithItsWindow() {
        // Starts a 4-bit run, takes one tick, then closes the screen from outside while its timer
        // is active.
        Harness h;
        h.toNbit(4, true);
        h.click("frmNbit", "cmdBatu");
        tick(h);
        // QPointer turns null if the Control is deleted, so the later check shows that the timer
        // control outlives the form's unloading.
        QPointer<Control> timer = &nbit(h, "Timer1");
        // The QTimer child of the timer control is what actually fires the ticks.
        const QTimer *clock = timer->findChild<QTimer *>();
        QVERIFY(clock && clock->isActive());
        h.form("frmNbit").closedFromOutside();
        // Closing this screen ends the program and unloads the form.
        QVERIFY(h.ending.ended);
        QVERIFY(!h.form("frmNbit").isLoaded());
        QVERIFY(timer); // let go later, as a handler may still be running
        // The timer control is still alive here, so reading its child timer is valid, and it must
        // have stopped.
        QVERIFY(!clock->isActive());
    }

    // A light-blue carry-out label stays so in the next run of the same visit.
    void carryOutColourStaysAfterClear() {
        // Runs 3 + 3 = 6, binary 110, whose carry-out of 1 colours lblEm21 with colour 9.
        Harness h;
        h.toNbit(2, true);
        enter(h, 2, 3, 3);
        normalRun(h, 2);
        QCOMPARE(nbit(h, "lblEm21").foreColor(), qbColor(9));
        // Clicking the finished run's button clears, which resets both operands to 0.
        h.click("frmNbit", "cmdBatu");
        normalRun(h, 2);
        // 0 + 0 leaves carry-out 0, yet the label keeps colour 9 from the first run.
        QCOMPARE(nbit(h, "lblEm21").caption(), QStringLiteral("0"));
        QCOMPARE(nbit(h, "lblEm21").foreColor(), qbColor(9));
        QCOMPARE(nbit(h, "lblS2").foreColor(), qbColor(9));
    }
};

// QTEST_MAIN provides main, which builds the application and runs every private slot with its data
// rows.
QTEST_MAIN(tst_ripple)
#include "tst_ripple.moc"
