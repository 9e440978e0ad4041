// The one-bit trainer: its inputs and truth-table marker, its navigation and
// the animation of a run, driven by delivering the timer's ticks.

#include "onebit/frmBitbat.h"
#include "support/harness.h"

#include <QImage>
#include <QPainter>
#include <QTest>
#include <cmath>

namespace {

const QString bitbat = QStringLiteral("frmBitbat");
const QStringList inputs{"lblA0", "lblB0", "lblC0"};
// The names keep the form's mixed case. Index i of pictures, frames and gateOutputs refers to the
// same gate, in the order AND, XOR, AND2, XOR2, OR.
const QStringList pictures{"imgAND", "ImgXOR", "ImgAND2", "ImgXor2", "ImgOR"};
const QStringList frames{"shpAND", "shpXOR", "shpAND2", "shpXOR2", "shpOR"};
const QStringList gateOutputs{"lblAND", "lblXOR", "lblAND2", "lblXOR2", "lblOR"};
// These controls appear only once a run has finished.
const QStringList results{"lblS0", "shpS", "lblCout0", "shpCout"};
const QStringList icons{"imgEtxe", "imgAurr", "imgBukatu"};
// A whole run takes 13 ticks. Later ticks change nothing, as aRunComputesTheFullAdder checks.
constexpr int runTicks = 13;
// These are twips. The marker's Top for row r is 3720 + 480·r, so row 7 stands at 7080.
constexpr double tableTop = 3720, rowPitch = 480;

Control &at(const Harness &h, const QString &name) {
    return h.ctl(bitbat, name);
}

// The student's clicks that set the inputs to a, b and carry-in c.
void setInputs(const Harness &h, int a, int b, int c) {
    // Only the 1s are clicked, because a click toggles an input that starts at "0". This therefore
    // assumes a ready screen.
    const int bits[] = {a, b, c};
    for (int i = 0; i < 3; ++i)
        if (bits[i])
            QVERIFY(h.click(bitbat, inputs[i]));
}

// Ticks are delivered straight to Timer1, so a run advances without waiting on its 500 ms
// interval.
void ticks(const Harness &h, int n) {
    for (int i = 0; i < n; ++i)
        at(h, "Timer1").tick();
}

// What the n-bit trainer does when it opens one of its stages here.
void openAsStage(Harness &h, int a, int b, int c) {
    // The inputs are set directly, as the n-bit trainer sets them, without any of the student's
    // clicks.
    h.program.bitbat().openAsStage(0, int16_t(a), int16_t(b), int16_t(c));
}

// The state a student can see, for comparing two ways of getting somewhere.
QStringList snapshot(const Harness &h) {
    QStringList seen;
    // Each control gives one line with its name, caption, visibility, enabled state, Top and
    // interval. Two harnesses match only if their forms list the controls in the same order.
    for (const Control *c : h.form(bitbat).controls())
        seen << QStringLiteral("%1 %2 %3 %4 %5 %6")
                    .arg(c->name(), c->caption())
                    .arg(c->visible())
                    .arg(c->enabled())
                    .arg(c->top())
                    .arg(c->interval());
    // The stroke and beep counts catch drawing or sound that the controls alone would not show.
    seen << QStringLiteral("strokes %1").arg(h.form(bitbat).drawing().size());
    seen << QStringLiteral("beeps %1").arg(h.sound.beeps);
    return seen;
}

// The screen as it is before a run: inputs "0" without border, nothing of a
// run left, marker on row 0, the run button at "+".
void verifyReady(const Harness &h, bool inputsEnabled) {
    // The inputs must read "0" with border style 0, and be enabled or not as the caller expects.
    for (const QString &name : inputs) {
        QCOMPARE(at(h, name).caption(), QStringLiteral("0"));
        QCOMPARE(at(h, name).borderStyle(), 0);
        QCOMPARE(at(h, name).enabled(), inputsEnabled);
    }
    for (const QString &name : gateOutputs + frames + results)
        QVERIFY2(!at(h, name).visible(), qPrintable(name));
    for (const QString &name : gateOutputs)
        QCOMPARE(at(h, name).caption(), QStringLiteral("0"));
    for (const QString &name : pictures)
        QVERIFY2(at(h, name).visible(), qPrintable(name));
    // The imgLanean pictures stay hidden on a ready screen.
    for (const QString name : {"imgLanean", "imgLanean2", "imgLanean3"})
        QVERIFY(!at(h, name).visible());
    QVERIFY(h.form(bitbat).drawing().isEmpty());
    QCOMPARE(at(h, "imgZirk").top(), tableTop);
    QCOMPARE(at(h, "cmdBatu").caption(), QStringLiteral("+"));
    QCOMPARE(at(h, "cmdBatu").fontSize(), 36.0);
    QVERIFY(!at(h, "cmdBatu").fontBold());
    QCOMPARE(at(h, "Timer1").interval(), 0);
}

// Distance from a point to a wire, in twips.
double distance(QPointF p, const Control &wire) {
    // p is projected onto the wire, and t is clamped to 0..1 so that points past either end are
    // measured to the nearest end. For example, a = (0,0), b = (10,0) and p = (15,3) give t = 1.5,
    // clamped to 1, so the distance is √(25 + 9) ≈ 5.83.
    const QPointF a(wire.x1(), wire.y1()), b(wire.x2(), wire.y2());
    const QPointF ab = b - a;
    const double t =
        std::clamp(QPointF::dotProduct(p - a, ab) / QPointF::dotProduct(ab, ab), 0.0, 1.0);
    const QPointF d = p - (a + t * ab);
    return std::hypot(d.x(), d.y());
}

} // namespace

class tst_bitbat : public QObject {
    Q_OBJECT
private slots:
    void opensReadyInEitherLanguage_data() {
        QTest::addColumn<bool>("basque");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("table");
        QTest::newRow("Basque") << true << "bit bateko ozmaila"
                                << "egia - taula";
        QTest::newRow("Spanish") << false << "sumador de un bit"
                                 << "tabla de casos";
    }
    void opensReadyInEitherLanguage() {
        QFETCH(bool, basque);
        QFETCH(QString, title);
        QFETCH(QString, table);
        Harness h;
        h.toOneBit(basque);
        QVERIFY(h.form(bitbat).isVisible());
        // The menu that opened the trainer must be unloaded by then.
        QVERIFY(!h.form("frmAukera").isLoaded());
        QCOMPARE(at(h, "lblBitbat1").caption(), title);
        QCOMPARE(at(h, "lblEgia1").caption(), table);
        verifyReady(h, true);
        QVERIFY(!at(h, "imgAurr2").visible());
        for (const QString &icon : icons)
            QVERIFY(at(h, icon).visible());
        // The table's headings are the same in both languages.
        QCOMPARE(at(h, "lblTaula1").caption(), QStringLiteral(" C in    A       B      "));
        QCOMPARE(at(h, "lblTaula2").caption(), QStringLiteral(" C out   S"));
    }

    // Row r of the bodies: carry-in, A and B whose 4·c + 2·a + b is r, and the
    // carry-out and sum of the full adder; one row to every second text line.
    void tableBodiesHoldTheRowsBetweenBlanks() {
        Harness h;
        h.toOneBit(true);
        QStringList inputRows, outputRows;
        for (int r = 0; r < 8; ++r) {
            // Row r splits into c = r/4, a = r/2 mod 2 and b = r mod 2. For example, r = 6 gives c
            // 1, a 1, b 0, so the carry-out is (1&0)|(1&1) = 1 and the sum is 0.
            const int c = r / 4, a = r / 2 % 2, b = r % 2;
            inputRows << QStringList{QString::number(c), QString::number(a), QString::number(b)}
                             .join(QString(8, ' '));
            outputRows << QStringList{QString::number((a & b) | (c & (a ^ b))),
                                      QString::number(a ^ b ^ c)}
                              .join(QString(10, ' '));
        }
        // The spacing must match to the character: inputs have 31 leading spaces, 38 between rows
        // and 148 trailing; outputs have 21 leading, 26 between and 3 trailing.
        QCOMPARE(at(h, "lblTaula3").caption(),
                 QString(31, ' ') + inputRows.join(QString(38, ' ')) + QString(148, ' '));
        QCOMPARE(at(h, "lblTaula4").caption(),
                 QString(21, ' ') + outputRows.join(QString(26, ' ')) + QString(3, ' '));
    }

    // The marker rings row r when it stands at Top(lblTaula3) + 480·r: the
    // painted rows must be centred there, at any scale.
    void paintedRowsStandWhereTheMarkerRingsThem_data() {
        QTest::addColumn<QSize>("screen");
        QTest::addColumn<QString>("body");
        QTest::newRow("inputs, 1024x768") << QSize(1024, 768) << "lblTaula3";
        QTest::newRow("outputs, 1024x768") << QSize(1024, 768) << "lblTaula4";
        QTest::newRow("inputs, 1920x1080") << QSize(1920, 1080) << "lblTaula3";
        QTest::newRow("outputs, 1920x1080") << QSize(1920, 1080) << "lblTaula4";
    }
    void paintedRowsStandWhereTheMarkerRingsThem() {
        QFETCH(QSize, screen);
        QFETCH(QString, body);
        Harness h(screen);
        h.toOneBit(true);
        frmBitbat &form = h.program.bitbat();
        const Control &label = at(h, body);
        // The label is painted alone into a transparent image the size of the window, so any
        // opaque pixel comes from its text.
        QImage image(form.window()->size(), QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        {
            QPainter p(&image);
            QVERIFY(form.paintControl(p, label));
        }
        // toPixels maps twips to pixels at the harness's screen size, so the same twip bands are
        // checked at both resolutions.
        const QTransform t = form.toPixels();
        const QRectF box =
            t.mapRect(QRectF(label.left(), label.top(), label.width(), label.height()));
        // inkInBand counts pixels with alpha above 128 between twip heights y1 and y2. It looks
        // inside the label's box, leaving out 4 pixels at each side.
        const auto inkInBand = [&](double y1, double y2) {
            int ink = 0;
            for (int y = int(std::ceil(t.map(QPointF(0, y1)).y()));
                 y <= int(t.map(QPointF(0, y2)).y()); ++y)
                for (int x = int(box.left()) + 4; x < int(box.right()) - 4; ++x)
                    ink += qAlpha(image.pixel(x, y)) > 128;
            return ink;
        };
        // A row's centre is the marker's Top plus half the marker's height. With height 780, row 0
        // is centred at 3720 + 390 = 4110.
        const double half = at(h, "imgZirk").height() / 2;
        for (int r = 0; r < 8; ++r) {
            const double centre = tableTop + rowPitch * r + half;
            // There must be ink within 40 twips of the centre. The bands 200 to 280 twips either
            // side lie around the 240-twip midpoint between rows.
            QVERIFY2(inkInBand(centre - 40, centre + 40) > 0, qPrintable(QString::number(r)));
            // Nothing halfway between two rows.
            QCOMPARE(inkInBand(centre + 200, centre + 280), 0);
            QCOMPARE(inkInBand(centre - 280, centre - 200), 0);
        }
    }

    void markerTopForARow_data() {
        QTest::addColumn<int>("c");
        QTest::addColumn<int>("a");
        QTest::addColumn<int>("b");
        QTest::addColumn<double>("top");
        // The row is 4c + 2a + b and the Top is 3720 + 480·row. Row 5 gives 3720 + 2400 = 6120.
        QTest::newRow("row 0") << 0 << 0 << 0 << 3720.0;
        QTest::newRow("row 2: A") << 0 << 1 << 0 << 4680.0;
        QTest::newRow("row 5: carry-in, B") << 1 << 0 << 1 << 6120.0;
        QTest::newRow("row 7: all") << 1 << 1 << 1 << 7080.0;
    }
    void markerTopForARow() {
        QFETCH(int, c);
        QFETCH(int, a);
        QFETCH(int, b);
        QFETCH(double, top);
        Harness h;
        frmBitbat &screen = h.program.bitbat();
        // On a screen loaded without showing.
        screen.load();
        screen.run().openAsStage(int16_t(a), int16_t(b), int16_t(c));
        QVERIFY(!screen.isVisible());
        QCOMPARE(at(h, "imgZirk").top(), top);
        // Only the Top moves.
        QCOMPARE(at(h, "imgZirk").left(), 10920.0);
        QCOMPARE(at(h, "imgZirk").height(), 780.0);
        // The marker follows the body label's Top.
        at(h, "lblTaula3").setTop(3000);
        screen.run().openAsStage(int16_t(a), int16_t(b), int16_t(c));
        QCOMPARE(at(h, "imgZirk").top(), top - tableTop + 3000);
    }

    void clickingAnInputTogglesIt_data() {
        QTest::addColumn<QStringList>("clicks");
        QTest::addColumn<QString>("a");
        QTest::addColumn<QString>("b");
        QTest::addColumn<QString>("c");
        QTest::addColumn<double>("top");
        // Each click toggles one input and the marker moves to the new row. A alone is row 2, at
        // 4680; clicking A twice goes back to row 0. Carry-in alone is row 4, at 5640.
        QTest::newRow("A") << QStringList{"lblA0"} << "1"
                           << "0"
                           << "0" << 4680.0;
        QTest::newRow("A twice") << QStringList{"lblA0", "lblA0"} << "0"
                                 << "0"
                                 << "0" << 3720.0;
        QTest::newRow("carry-in") << QStringList{"lblC0"} << "0"
                                  << "0"
                                  << "1" << 5640.0;
        QTest::newRow("carry-in, B") << QStringList{"lblC0", "lblB0"} << "0"
                                     << "1"
                                     << "1" << 6120.0;
        QTest::newRow("all three") << QStringList{"lblC0", "lblB0", "lblA0"} << "1"
                                   << "1"
                                   << "1" << 7080.0;
    }
    void clickingAnInputTogglesIt() {
        QFETCH(QStringList, clicks);
        QFETCH(QString, a);
        QFETCH(QString, b);
        QFETCH(QString, c);
        QFETCH(double, top);
        Harness h;
        h.toOneBit(true);
        for (const QString &input : clicks)
            QVERIFY(h.click(bitbat, input));
        const QString bits[] = {a, b, c};
        for (int i = 0; i < 3; ++i) {
            QCOMPARE(at(h, inputs[i]).caption(), bits[i]);
            // An input reading "1" gets border style 1; "0" has none.
            QCOMPARE(at(h, inputs[i]).borderStyle(), bits[i] == "1" ? 1 : 0);
        }
        QCOMPARE(at(h, "imgZirk").top(), top);
        // Toggling shows nothing of a run.
        for (const QString &name : gateOutputs + frames + results)
            QVERIFY(!at(h, name).visible());
        QVERIFY(h.form(bitbat).drawing().isEmpty());
    }

    // Each combination through a whole run: every gate shows what a full adder
    // computes, then S and the carry-out.
    void aRunComputesTheFullAdder_data() {
        QTest::addColumn<int>("a");
        QTest::addColumn<int>("b");
        QTest::addColumn<int>("c");
        // Bit 2 of r gives A, bit 1 gives B and bit 0 gives the carry-in.
        for (int r = 0; r < 8; ++r)
            QTest::addRow("A %d B %d Cin %d", r >> 2 & 1, r >> 1 & 1, r & 1)
                << (r >> 2 & 1) << (r >> 1 & 1) << (r & 1);
    }
    void aRunComputesTheFullAdder() {
        QFETCH(int, a);
        QFETCH(int, b);
        QFETCH(int, c);
        Harness h;
        h.toOneBit(true);
        setInputs(h, a, b, c);
        const int beepsBefore = h.sound.beeps; // the start-up notice may sound too
        QVERIFY(h.click(bitbat, "cmdBatu"));
        // Starting a run sets Timer1 to 500 and enables it. Finishing sets the interval back to 0,
        // as checked below.
        QCOMPARE(at(h, "Timer1").interval(), 500);
        QVERIFY(at(h, "Timer1").enabled());
        ticks(h, runTicks);

        // These are the gates of a full adder. For example, A 1, B 0, Cin 1 gives XOR 1, AND 0,
        // AND2 1, S 0 and carry 1.
        const int x = a ^ b, andOut = a & b, and2 = x & c, sum = x ^ c, carry = andOut | and2;
        const int expected[] = {andOut, x, and2, sum, carry};
        for (int i = 0; i < gateOutputs.size(); ++i) {
            QCOMPARE(at(h, gateOutputs[i]).caption(), QString::number(expected[i]));
            QVERIFY(at(h, gateOutputs[i]).visible());
            QVERIFY(at(h, frames[i]).visible());
            QVERIFY(at(h, pictures[i]).visible());
        }
        QCOMPARE(at(h, "lblS0").caption(), QString::number(sum));
        QCOMPARE(at(h, "lblCout0").caption(), QString::number(carry));
        for (const QString &name : results)
            QVERIFY(at(h, name).visible());
        // The inputs are what the run read, and stay locked until the clear.
        for (int i = 0; i < 3; ++i) {
            QCOMPARE(at(h, inputs[i]).caption(), QString::number(QList<int>{a, b, c}[i]));
            // The click is refused, so the inputs stay as the run read them.
            QVERIFY(!h.click(bitbat, inputs[i]));
        }
        // Each run beeps exactly three times.
        QCOMPARE(h.sound.beeps - beepsBefore, 3);
        QCOMPARE(at(h, "Timer1").interval(), 0);
        for (const QString &icon : icons)
            QVERIFY(at(h, icon).visible());
        QVERIFY(!at(h, "imgAurr2").visible());
        QVERIFY(!at(h, "imgLanean").visible());
        // Further ticks do nothing.
        const QStringList finished = snapshot(h);
        ticks(h, 3);
        QCOMPARE(snapshot(h), finished);
    }

    // The alert sounds as the first gates, the second gates and the OR show
    // their outputs, and the red segments come in the listed groups.
    void eachStepDrawsAndSounds() {
        Harness h;
        h.toOneBit(false);
        setInputs(h, 1, 0, 1);
        const int beepsBefore = h.sound.beeps;
        h.click(bitbat, "cmdBatu");
        // Beeps come on the 5th, 9th and 12th ticks. The number of strokes only grows, from 3
        // after the first tick to 19 after the last, so nothing drawn is removed during a run.
        const int beepsAfter[runTicks] = {0, 0, 0, 0, 1, 1, 1, 1, 2, 2, 2, 3, 3};
        const int strokesAfter[runTicks] = {3, 9, 11, 11, 11, 13, 16, 16, 16, 18, 18, 18, 19};
        for (int step = 0; step < runTicks; ++step) {
            ticks(h, 1);
            QCOMPARE(h.sound.beeps - beepsBefore, beepsAfter[step]);
            QCOMPARE(h.form(bitbat).drawing().size(), strokesAfter[step]);
        }
    }

    // Every red segment is 4 pixels wide, light red, and lies over a wire or
    // reaches into a gate's input lead.
    void redSegmentsLieOverTheWires() {
        Harness h;
        h.toOneBit(true);
        h.click(bitbat, "cmdBatu");
        ticks(h, runTicks);
        // The form's 20 Line controls are the wires the strokes are checked against.
        QList<const Control *> wires;
        for (const Control *c : h.form(bitbat).controls())
            if (c->kind() == Kind::Line)
                wires.append(c);
        QCOMPARE(wires.size(), 20);
        QList<QRectF> gates;
        for (const QString &name : pictures)
            gates.append(QRectF(at(h, name).left(), at(h, name).top(), at(h, name).width(),
                                at(h, name).height()));
        const QList<Form::Stroke> &strokes = h.form(bitbat).drawing();
        QVERIFY(!strokes.isEmpty());
        for (const Form::Stroke &s : strokes) {
            QCOMPARE(s.width, 4);
            QCOMPARE(s.colour, QColor(255, 0, 0));
            // Twenty-one points are sampled along each stroke, at 0, 1/20 … 1. Each point must lie
            // within 5 twips of some wire, or inside one of the gate pictures' rectangles.
            for (int i = 0; i <= 20; ++i) {
                const QPointF p = s.line.pointAt(i / 20.0);
                double nearest = 1e9;
                for (const Control *w : wires)
                    nearest = std::min(nearest, distance(p, *w));
                const bool onLead = std::any_of(gates.begin(), gates.end(),
                                                [p](const QRectF &g) { return g.contains(p); });
                QVERIFY2(nearest <= 5 || onLead,
                         qPrintable(QStringLiteral("(%1, %2) is %3 twips off")
                                        .arg(p.x())
                                        .arg(p.y())
                                        .arg(nearest)));
            }
        }
    }

    void eachGateBlinksOnce_data() {
        QTest::addColumn<QString>("picture");
        QTest::addColumn<int>("hiddenAtStep");
        // Each picture is hidden only at the given 0-based step: the first pair at the 4th tick,
        // the second pair at the 8th and the OR at the 11th. It is visible at every other step.
        QTest::newRow("first AND") << "imgAND" << 3;
        QTest::newRow("first XOR") << "ImgXOR" << 3;
        QTest::newRow("second AND") << "ImgAND2" << 7;
        QTest::newRow("second XOR") << "ImgXor2" << 7;
        QTest::newRow("OR") << "ImgOR" << 10;
    }
    void eachGateBlinksOnce() {
        QFETCH(QString, picture);
        QFETCH(int, hiddenAtStep);
        Harness h;
        h.toOneBit(true);
        h.click(bitbat, "cmdBatu");
        for (int step = 0; step < runTicks; ++step) {
            ticks(h, 1);
            QCOMPARE(at(h, picture).visible(), step != hiddenAtStep);
        }
    }

    // Pausing after any number of steps and resuming goes on with the next
    // step, exactly as an uninterrupted run; while paused nothing can be used.
    void pauseAndResumeGoOnWithTheNextStep_data() {
        QTest::addColumn<int>("pausedAfter");
        // A pause is tried after each of 0 to 12 ticks, covering every step before the run
        // finishes.
        for (int k = 0; k < runTicks; ++k)
            QTest::addRow("after %d ticks", k) << k;
    }
    void pauseAndResumeGoOnWithTheNextStep() {
        QFETCH(int, pausedAfter);
        // Both harnesses start the same run with A 1, B 1 and Cin 0. Only the second pauses, so
        // the other is the reference.
        Harness plain, paused;
        for (Harness *h : {&plain, &paused}) {
            h->toOneBit(true);
            setInputs(*h, 1, 1, 0);
            h->click(bitbat, "cmdBatu");
            ticks(*h, pausedAfter);
        }
        QVERIFY(paused.click(bitbat, "cmdBatu"));
        // Pausing disables Timer1 but keeps its interval at 500, so resuming only re-enables it.
        QCOMPARE(at(paused, "cmdBatu").caption(), QStringLiteral("SEGI"));
        QVERIFY(!at(paused, "Timer1").enabled());
        QCOMPARE(at(paused, "Timer1").interval(), 500);
        const QStringList whilePaused = snapshot(paused);
        // Inputs and navigation icons all refuse clicks while paused, and the snapshot shows
        // nothing changed.
        for (const QString &name : inputs + icons + QStringList{"imgAurr2"})
            QVERIFY2(!paused.click(bitbat, name), qPrintable(name));
        QCOMPARE(snapshot(paused), whilePaused);

        QVERIFY(paused.click(bitbat, "cmdBatu"));
        QCOMPARE(at(paused, "cmdBatu").caption(), QStringLiteral("GELDITU"));
        QVERIFY(at(paused, "Timer1").enabled());
        ticks(plain, 1);
        ticks(paused, 1);
        QCOMPARE(snapshot(paused), snapshot(plain));
        // runTicks more ticks are more than are left. They are harmless because a finished run
        // ignores further ticks, so both runs end in the same state.
        ticks(plain, runTicks);
        ticks(paused, runTicks);
        QCOMPARE(snapshot(paused), snapshot(plain));
        // 1 + 1 + 0 leaves a carry-out of 1.
        QCOMPARE(at(paused, "lblCout0").caption(), QStringLiteral("1"));
    }

    void buttonCaptionsFollowTheLanguage_data() {
        QTest::addColumn<bool>("basque");
        QTest::addColumn<QString>("running");
        QTest::addColumn<QString>("paused");
        QTest::addColumn<QString>("finished");
        QTest::newRow("Basque") << true << "GELDITU"
                                << "SEGI"
                                << "GARBITU";
        QTest::newRow("Spanish") << false << "PARAR"
                                 << "SEGUIR"
                                 << "LIMPIAR";
    }
    void buttonCaptionsFollowTheLanguage() {
        QFETCH(bool, basque);
        QFETCH(QString, running);
        QFETCH(QString, paused);
        QFETCH(QString, finished);
        Harness h;
        h.toOneBit(basque);
        Control &button = at(h, "cmdBatu");
        // The running caption comes in 12-point bold. Pausing and resuming switch it, finishing
        // shows the clear caption, and the clear puts back "+", whose 36-point plain font
        // verifyReady checks.
        h.click(bitbat, "cmdBatu");
        QCOMPARE(button.caption(), running);
        QCOMPARE(button.fontSize(), 12.0);
        QVERIFY(button.fontBold());
        h.click(bitbat, "cmdBatu");
        QCOMPARE(button.caption(), paused);
        h.click(bitbat, "cmdBatu");
        QCOMPARE(button.caption(), running);
        ticks(h, runTicks);
        QCOMPARE(button.caption(), finished);
        QCOMPARE(button.fontSize(), 12.0);
        QVERIFY(button.fontBold());
        QVERIFY(button.enabled());
        h.click(bitbat, "cmdBatu");
        QCOMPARE(button.caption(), QStringLiteral("+"));
    }

    void clearGivesBackTheReadyScreen() {
        Harness h;
        h.toOneBit(true);
        setInputs(h, 1, 1, 1);
        h.click(bitbat, "cmdBatu");
        ticks(h, runTicks);
        // All three inputs at 1 is row 7: 3720 + 7·480 = 7080.
        QCOMPARE(at(h, "imgZirk").top(), 7080.0);
        QVERIFY(h.click(bitbat, "cmdBatu"));
        verifyReady(h, true);
        // The rest of the test assumes a ready screen, so it stops if that check failed.
        if (QTest::currentTestFailed())
            return;
        // And the next run starts from the first step.
        QVERIFY(h.click(bitbat, "lblB0"));
        const int beepsBefore = h.sound.beeps;
        h.click(bitbat, "cmdBatu");
        ticks(h, runTicks);
        QCOMPARE(h.sound.beeps - beepsBefore, 3);
        QCOMPARE(at(h, "lblS0").caption(), QStringLiteral("1"));
        QCOMPARE(at(h, "lblCout0").caption(), QStringLiteral("0"));
    }

    // Opened for a stage of the n-bit trainer: the run locks everything and
    // gives back only the return icon; the clear unlocks the inputs.
    void aStageRunGivesBackOnlyTheReturnIcon() {
        Harness h;
        h.toMenu(true);
        // The inputs are set to A 1, B 0 and Cin 1. They are locked at once: a click on A is
        // refused and its caption stays "1".
        openAsStage(h, 1, 0, 1);
        QCOMPARE(at(h, "imgZirk").top(), 6600.0); // row 6: carry-in, A
        QVERIFY(!h.click(bitbat, "lblA0"));
        QCOMPARE(at(h, "lblA0").caption(), QStringLiteral("1"));
        QVERIFY(h.click(bitbat, "cmdBatu"));
        QVERIFY(!at(h, "imgAurr2").visible());
        ticks(h, runTicks);
        // 1 + 0 + 1 = 2, which gives S 0 with a carry-out of 1.
        QCOMPARE(at(h, "lblS0").caption(), QStringLiteral("0"));
        QCOMPARE(at(h, "lblCout0").caption(), QStringLiteral("1"));
        // Of the navigation icons, a finished stage run shows imgAurr2 and none of the three usual
        // icons.
        QVERIFY(at(h, "imgAurr2").visible());
        for (const QString &icon : icons)
            QVERIFY(!at(h, icon).visible());
        QVERIFY(h.click(bitbat, "cmdBatu"));
        // The clear gives the ready screen with the inputs enabled, and the return icon stays
        // visible.
        verifyReady(h, true);
        QVERIFY(at(h, "imgAurr2").visible());
        QVERIFY(h.click(bitbat, "imgAurr2"));
        // The return icon unloads the form, and the menu it was opened over is shown again.
        QVERIFY(!h.form(bitbat).isLoaded());
        QVERIFY(h.form("frmAukera").isVisible()); // what lay underneath
    }

    void navigation_data() {
        QTest::addColumn<bool>("basque");
        QTest::addColumn<QString>("icon");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("menuTitle");
        // An empty shown means the program is expected to end. An empty menuTitle means the menu
        // title is not checked.
        QTest::newRow("home") << true << "imgEtxe"
                              << "frmPortada" << QString();
        QTest::newRow("back, Basque") << true << "imgAurr"
                                      << "frmAukera"
                                      << "bit bateko ozmaila";
        QTest::newRow("back, Spanish") << false << "imgAurr"
                                       << "frmAukera"
                                       << "sumador de un bit";
        QTest::newRow("exit") << false << "imgBukatu" << QString() << QString();
    }
    void navigation() {
        QFETCH(bool, basque);
        QFETCH(QString, icon);
        QFETCH(QString, shown);
        QFETCH(QString, menuTitle);
        Harness h;
        h.toOneBit(basque);
        // A finished run leaves the icons usable; the screen comes back fresh.
        setInputs(h, 1, 0, 0);
        h.click(bitbat, "cmdBatu");
        ticks(h, runTicks);
        QVERIFY(h.click(bitbat, icon));
        QVERIFY(!h.form(bitbat).isLoaded());
        // The program counts as ended exactly when no form is expected to be shown.
        QCOMPARE(h.ending.ended, shown.isEmpty());
        if (!shown.isEmpty())
            QVERIFY(h.form(shown).isVisible());
        if (!menuTitle.isEmpty())
            QCOMPARE(h.ctl("frmAukera", "lblBitbat1").caption(), menuTitle);
        // Going home also unloads the menu.
        if (shown == "frmPortada")
            QVERIFY(!h.form("frmAukera").isLoaded());
        if (shown.isEmpty())
            return;
        // Shown again after being unloaded, the form must come back as a fresh ready screen
        // without the stage's return icon.
        h.program.bitbat().show();
        verifyReady(h, true);
        QVERIFY(!at(h, "imgAurr2").visible());
    }
};

QTEST_MAIN(tst_bitbat)
#include "tst_bitbat.moc"
