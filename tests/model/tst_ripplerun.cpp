// The ripple-carry run: a width and a line of the student's clicks and the
// timer's ticks, and what the screen and the timing chart then show.

#include "model/rippleRun.h"

#include <QSignalSpy>
#include <QTest>

namespace {

using Phase = RippleRun::Phase;
using Mode = RippleRun::Mode;
using Operand = RippleRun::Operand;

// Words of a line: A3 or B3 click an operand bit of block 3; + presses the add
// button, m the mode button; t ticks, t5 ticks 5 times; chart clicks the result
// row's header; clear clears; drop unloads the chart; load:4 loads the screen
// again at 4 bits.
void play(RippleRun &run, const QString &line) {
    // Splitting with SkipEmptyParts makes an empty line play nothing, as in the "fresh" row, and
    // lets extra spaces between words do no harm.
    for (const QString &word : line.split(u' ', Qt::SkipEmptyParts)) {
        // Only the second character is read as the block, so blocks 1 to 9 can be named. A block
        // the width does not show is still passed on, and the model is expected to refuse it.
        if (word.size() == 2 && (word[0] == u'A' || word[0] == u'B')) {
            run.toggleBit(word[0] == u'A' ? Operand::A : Operand::B, word[1].digitValue());
        } else if (word == "+") {
            run.pressAdd();
        } else if (word == "m") {
            run.pressMode();
        } else if (word.startsWith(u't')) {
            // A bare "t" ticks once; "t17" reads 17 from the text after the t.
            const int times = word.size() > 1 ? word.mid(1).toInt() : 1;
            for (int i = 0; i < times; ++i)
                run.tick();
        } else if (word == "chart") {
            run.openChart();
        } else if (word == "clear") {
            run.clear();
        } else if (word == "drop") {
            run.discardChart();
        } else if (word.startsWith("load:")) {
            // The width comes from the text after the five characters of "load:", so "load:3"
            // loads at 3 bits.
            run.load(word.mid(5).toInt());
        } else {
            // QFAIL records the failure and returns from play, so no later word of the line is
            // played.
            QFAIL(qPrintable("unknown word " + word));
        }
    }
}

// Gives, for example, "running normal lit". The phase name is picked by the enum's integer value,
// so Ready, Running and Done must keep that order. Any mode other than Normal prints as "stepped".
QString state(const RippleRun &run) {
    // Indexed by int(run.phase()), so the three names follow the Phase enum's order.
    const char *phases[] = {"ready", "running", "done"};
    return QStringLiteral("%1 %2%3").arg(phases[int(run.phase())],
                                         run.mode() == Mode::Normal ? "normal" : "stepped",
                                         run.inputsLit() ? " lit" : "");
}

// For 3 + 1 at 2 bits this gives "3+1=4 overflow"; the suffix appears only while overflow() is
// set.
QString readouts(const RippleRun &run) {
    return QStringLiteral("%1+%2=%3%4")
        .arg(run.value(Operand::A))
        .arg(run.value(Operand::B))
        .arg(run.sum())
        .arg(run.overflow() ? " overflow" : "");
}

// The result row, most significant first, _ for an empty digit; the blocks in
// stage order: . as designed, h hidden, * lit; whether the carry-out label has
// turned blue.
QString result(const RippleRun &run) {
    // Sums are read by bit from 0 and carries by stage from 1, so resultSum(k - 1) and
    // resultCarry(k) belong to the same stage. Looping k downward writes the most significant
    // digit first: after stage 1 of 3 + 1 at 2 bits this gives "s=_0 c=_1".
    QString sums, carries, blocks;
    // Indexed by int(blockLook), so the look enum must run designed, hidden, lit in that order.
    const QString looks[] = {".", "h", "*"};
    for (int k = run.width(); k >= 1; --k) {
        const QString s = run.resultSum(k - 1), c = run.resultCarry(k);
        sums += s.isEmpty() ? "_" : s;
        carries += c.isEmpty() ? "_" : c;
    }
    // Each block is listed in stage order through stage(k).block, not by block number. At 8 bits,
    // stage 1 is block 8, so "*******h" means stage 8's block is hidden.
    for (int k = 1; k <= run.width(); ++k)
        blocks += looks[int(run.blockLook(run.stage(k).block))];
    return QStringLiteral("s=%1 c=%2 blocks=%3%4")
        .arg(sums, carries, blocks, run.carryOutMarked() ? " marked" : "");
}

// The chart's size, then each row that holds something: sums | carries.
QStringList chart(const RippleRun &run) {
    // The first entry is the chart's sizing; a chart never written reads "sized 0 labelled 1".
    QStringList seen{QStringLiteral("sized %1 labelled %2")
                         .arg(run.chartSizedRows())
                         .arg(run.chartLabelledRows())};
    // All eight rows are scanned whatever the width. Rows written at a larger width in an earlier
    // visit can outlive a smaller load, and a wider scan keeps them visible to the test.
    for (int k = 1; k <= 8; ++k)
        if (!run.chartSums(k).isEmpty() || !run.chartCarries(k).isEmpty())
            seen << QStringLiteral("%1: %2|%3").arg(k).arg(run.chartSums(k), run.chartCarries(k));
    return seen;
}

// Joining with five spaces means empty digits still leave their gaps. For example {"0", ""}
// becomes "0" followed by five spaces.
QString cells(const QStringList &digits) {
    return digits.join(QStringLiteral("     "));
}

// A chart row as the test writes it out: "k: sums|carries".
QString chartRow(int k, const QStringList &sums, const QStringList &carries) {
    // Row k holds stage 1 to k, bit 0 first. It is formatted exactly as chart() formats it, so the
    // two can be compared as strings.
    return QStringLiteral("%1: %2|%3").arg(k).arg(cells(sums), cells(carries));
}

// 3 + 1 at 2 bits: A in blocks 1 and 2, B in block 1.
const QString threePlusOne = QStringLiteral("A1 A2 B1");
// The chart after a full 2-bit run of 3 + 1. Bit 0 is 1 + 1, giving sum 0 and carry 1, and bit 1
// is 1 + 0 + 1, giving sum 0 and carry 1.
const QStringList twoBitChart{"sized 2 labelled 2", chartRow(1, {"0"}, {"1"}),
                              chartRow(2, {"0", "0"}, {"1", "1"})};
// 255 + 1 at 8 bits: bit 0 is block 8.
const QString allOnesPlusOne = QStringLiteral("A8 A1 A2 A3 A7 A4 A5 A6 B8");

} // namespace

// Each test builds its own RippleRun and loads it at a width before playing, so no state passes
// between rows.
class tst_ripplerun : public QObject {
    Q_OBJECT
private slots:
    void clicksAndTicks_data() {
        QTest::addColumn<int>("width");
        QTest::addColumn<QString>("line");
        QTest::addColumn<QString>("state");
        // kont is the number of the next step to perform: 0 before a run, 1 once step 0 is done,
        // and back to 1 at the end.
        QTest::addColumn<int>("kont");
        // The time shown is the last step performed, so a full run at width w ends at 2w. For
        // example, 4 at 2 bits and 16 at 8 bits.
        QTest::addColumn<int>("time");
        QTest::addColumn<QString>("readouts");
        QTest::addColumn<QString>("result");
        QTest::addColumn<QStringList>("chart");
        // Counts the beeped signals. The rows show one beep per stage result, so a full run at w
        // bits adds w beeps.
        QTest::addColumn<int>("beeps");
        // An unwritten chart is sized for no rows but labels one. After the clear it is sized and
        // labelled for one row.
        const QStringList designChart{"sized 0 labelled 1"};
        const QStringList resetChart{"sized 1 labelled 1"};
        const QString threeOne = threePlusOne;

        // Entry: each click adds or takes its block's weight at the width; the
        // sum overflows past the width's limit.
        QTest::newRow("fresh") << 2 << ""
                               << "ready normal" << 0 << 0 << "0+0=0"
                               << "s=__ c=__ blocks=.." << designChart << 0;
        // The limit at 2 bits is 3, so a sum of 4 sets the overflow flag, even though nothing has
        // run yet.
        QTest::newRow("3 + 1 at 2 bits overflows")
            << 2 << threeOne << "ready normal" << 0 << 0 << "3+1=4 overflow"
            << "s=__ c=__ blocks=.." << designChart << 0;
        // At 3 bits the limit is 7, so the same 4 is not an overflow.
        QTest::newRow("3 + 1 at 3 bits") << 3 << threeOne << "ready normal" << 0 << 0 << "3+1=4"
                                         << "s=___ c=___ blocks=..." << designChart << 0;
        // The second click on A2 takes its weight back off, leaving A at 0.
        QTest::newRow("a bit clicked twice") << 2 << "A2 A2 B1"
                                             << "ready normal" << 0 << 0 << "0+1=1"
                                             << "s=__ c=__ blocks=.." << designChart << 0;
        // Blocks 3 and 8 are not among the 2-bit blocks 1 and 2, so both clicks leave the operands
        // at 0.
        QTest::newRow("a block not shown") << 2 << "A3 B8"
                                           << "ready normal" << 0 << 0 << "0+0=0"
                                           << "s=__ c=__ blocks=.." << designChart << 0;
        // At 6 bits the blocks hold bits in the order 8, 1, 2, 4, 5, 6. So A8 + A1 gives 1 + 2 =
        // 3, and B4 is bit 3, which is 8.
        QTest::newRow("6 bits: block 8 is bit 0")
            << 6 << "A8 A1 B4"
            << "ready normal" << 0 << 0 << "3+8=11"
            << "s=______ c=______ blocks=......" << designChart << 0;
        // At 7 bits the blocks run 8, 1, 2, 3, 7, 4, 5. So A7 is bit 4 (16) and A4 is bit 5 (32),
        // giving 48.
        QTest::newRow("7 bits: block 7 left of block 4")
            << 7 << "A7 A4"
            << "ready normal" << 0 << 0 << "48+0=48"
            << "s=_______ c=_______ blocks=......." << designChart << 0;
        // All eight bits set in both operands gives 510, past the 8-bit limit of 255.
        QTest::newRow("8 bits, 255 + 255")
            << 8 << allOnesPlusOne + " B1 B2 B3 B7 B4 B5 B6"
            << "ready normal" << 0 << 0 << "255+255=510 overflow"
            << "s=________ c=________ blocks=........" << designChart << 0;

        // A normal run: step 0 lights the inputs, stage k hides its block at
        // step 2k - 1 and shows its result at 2k; the last step leaves kont 1.
        QTest::newRow("start") << 2 << threeOne + " +"
                               << "running normal" << 0 << 0 << "3+1=4 overflow"
                               << "s=__ c=__ blocks=.." << designChart << 0;
        // Step 0 only lights the inputs: kont moves to 1 while the time stays 0.
        QTest::newRow("step 0") << 2 << threeOne + " + t"
                                << "running normal lit" << 1 << 0 << "3+1=4 overflow"
                                << "s=__ c=__ blocks=.." << designChart << 0;
        // Step 1 = 2·1 − 1 hides stage 1's block; no digit is shown yet.
        QTest::newRow("stage 1 hidden") << 2 << threeOne + " + t2"
                                        << "running normal lit" << 2 << 1 << "3+1=4 overflow"
                                        << "s=__ c=__ blocks=h." << designChart << 0;
        // Step 2 shows stage 1's digits (sum 0, carry 1) and writes chart row 1 at once, giving
        // one beep. The chart is still sized 0, because sizing comes only at the end or through
        // the header.
        QTest::newRow("stage 1 worked out")
            << 2 << threeOne + " + t3"
            << "running normal lit" << 3 << 2 << "3+1=4 overflow"
            << "s=_0 c=_1 blocks=*." << QStringList{"sized 0 labelled 1", chartRow(1, {"0"}, {"1"})}
            << 1;
        // At 2 bits the run has 2w + 1 = 5 steps. The last one sets Done, resets kont to 1, sizes
        // the chart, and turns the label blue because the carry out is 1.
        QTest::newRow("done") << 2 << threeOne + " + t5"
                              << "done normal lit" << 1 << 4 << "3+1=4 overflow"
                              << "s=00 c=11 blocks=** marked" << twoBitChart << 2;
        // Ticks after Done change nothing.
        QTest::newRow("no ticks after the end") << 2 << threeOne + " + t5 t t"
                                                << "done normal lit" << 1 << 4 << "3+1=4 overflow"
                                                << "s=00 c=11 blocks=** marked" << twoBitChart << 2;
        // During a normal run, bit clicks, "+" and the mode button are all refused.
        QTest::newRow("locked while running") << 2 << threeOne + " + t A2 + m"
                                              << "running normal lit" << 1 << 0 << "3+1=4 overflow"
                                              << "s=__ c=__ blocks=.." << designChart << 0;
        // In Done, bits and mode stay refused; only "+", which then acts as the clear, is still
        // accepted.
        QTest::newRow("locked when done") << 2 << threeOne + " + t5 A2 m"
                                          << "done normal lit" << 1 << 4 << "3+1=4 overflow"
                                          << "s=00 c=11 blocks=** marked" << twoBitChart << 2;
        // 17 ticks is 2·8 + 1, enough for the whole 8-bit run. A carry ripples out of every stage,
        // so each row is all 0 sums and all 1 carries.
        QTest::newRow("8 bits, 255 + 1")
            << 8 << allOnesPlusOne + " + t17"
            << "done normal lit" << 1 << 16 << "255+1=256 overflow"
            << "s=00000000 c=11111111 blocks=******** marked"
            << QStringList{"sized 8 labelled 8",
                           chartRow(1, {"0"}, {"1"}),
                           chartRow(2, QStringList(2, "0"), QStringList(2, "1")),
                           chartRow(3, QStringList(3, "0"), QStringList(3, "1")),
                           chartRow(4, QStringList(4, "0"), QStringList(4, "1")),
                           chartRow(5, QStringList(5, "0"), QStringList(5, "1")),
                           chartRow(6, QStringList(6, "0"), QStringList(6, "1")),
                           chartRow(7, QStringList(7, "0"), QStringList(7, "1")),
                           chartRow(8, QStringList(8, "0"), QStringList(8, "1"))}
            << 8;
        // 1 + 0 gives sums 1 then 0 and carries 0, 0, bit 0 first. With a carry out of 0, the
        // "marked" suffix never appears.
        QTest::newRow("a carry out of 0 leaves the label red")
            << 2 << "A1 + t5"
            << "done normal lit" << 1 << 4 << "1+0=1"
            << "s=01 c=00 blocks=**"
            << QStringList{"sized 2 labelled 2", chartRow(1, {"1"}, {"0"}),
                           chartRow(2, {"1", "0"}, {"0", "0"})}
            << 2;

        // Step by step: the press that starts does step 0 and leaves kont 1;
        // each press after it performs the next step.
        QTest::newRow("mode") << 2 << "m"
                              << "ready stepped" << 0 << 0 << "0+0=0"
                              << "s=__ c=__ blocks=.." << designChart << 0;
        // The mode button toggles between the two modes, so two presses bring back normal mode.
        QTest::newRow("mode twice") << 2 << "m m"
                                    << "ready normal" << 0 << 0 << "0+0=0"
                                    << "s=__ c=__ blocks=.." << designChart << 0;
        // In stepped mode the starting press also performs step 0, so kont is already 1.
        QTest::newRow("stepped start") << 2 << threeOne + " m +"
                                       << "running stepped lit" << 1 << 0 << "3+1=4 overflow"
                                       << "s=__ c=__ blocks=.." << designChart << 0;
        // In stepped mode the timer does not step, and the mode cannot change once a run has
        // started.
        QTest::newRow("stepped: no ticks, mode locked")
            << 2 << threeOne + " m + t m"
            << "running stepped lit" << 1 << 0 << "3+1=4 overflow"
            << "s=__ c=__ blocks=.." << designChart << 0;
        // Each later press performs one step, just as a tick does in normal mode.
        QTest::newRow("stepped press 2") << 2 << threeOne + " m + +"
                                         << "running stepped lit" << 2 << 1 << "3+1=4 overflow"
                                         << "s=__ c=__ blocks=h." << designChart << 0;
        // Four presses after the start perform steps 1 to 4, ending the 2-bit run.
        QTest::newRow("stepped done") << 2 << threeOne + " m + + + + +"
                                      << "done stepped lit" << 1 << 4 << "3+1=4 overflow"
                                      << "s=00 c=11 blocks=** marked" << twoBitChart << 2;

        // The clear: operands, readouts and result gone, normal mode, the
        // chart reset (kont is 1); the blue carry-out label stays blue.
        QTest::newRow("clear") << 2 << threeOne + " + t5 +"
                               << "ready normal" << 1 << 0 << "0+0=0"
                               << "s=__ c=__ blocks=.. marked" << resetChart << 2;
        // The clear always returns to normal mode, even after a stepped run.
        QTest::newRow("clear after step by step")
            << 2 << threeOne + " m + + + + + clear"
            << "ready normal" << 1 << 0 << "0+0=0"
            << "s=__ c=__ blocks=.. marked" << resetChart << 2;
        // The "clear" word is refused both before the run and while it is running; only "+ t"
        // takes effect.
        QTest::newRow("clear only when done") << 2 << threeOne + " clear + t clear"
                                              << "running normal lit" << 1 << 0 << "3+1=4 overflow"
                                              << "s=__ c=__ blocks=.." << designChart << 0;
        // The second run's carry out is 0, yet the mark from the first run stays. The beeps add up
        // across both runs: 2 + 2 = 4.
        QTest::newRow("marked over the next run")
            << 2 << threeOne + " + t5 + A1 + t5"
            << "done normal lit" << 1 << 4 << "1+0=1"
            << "s=01 c=00 blocks=** marked"
            << QStringList{"sized 2 labelled 2", chartRow(1, {"1"}, {"0"}),
                           chartRow(2, {"1", "0"}, {"0", "0"})}
            << 4;
        // A new visit to the screen keeps kont and the chart, not the mark.
        QTest::newRow("load") << 2 << threeOne + " + t5 load:3"
                              << "ready normal" << 1 << 0 << "0+0=0"
                              << "s=___ c=___ blocks=..." << twoBitChart << 2;
        // Unloading the chart brings it back to its unwritten form but leaves the screen's run
        // untouched.
        QTest::newRow("chart unloaded") << 2 << threeOne + " + t5 drop"
                                        << "done normal lit" << 1 << 4 << "3+1=4 overflow"
                                        << "s=00 c=11 blocks=** marked" << designChart << 2;

        // The header's click rewrites rows 1 to kont / 2 from the result row,
        // empty digits included; before a run and after one it changes nothing.
        QTest::newRow("chart before a run") << 3 << "A1 chart"
                                            << "ready normal" << 0 << 0 << "1+0=1"
                                            << "s=___ c=___ blocks=..." << designChart << 0;
        // At kont 4 the header rewrites rows 1 to 4 / 2 = 2 from the result row. Stage 2's block
        // is hidden, so its empty digits are written too, giving {"0", ""}. This also sizes the
        // chart for 2 rows.
        QTest::newRow("chart at kont 4")
            << 3 << "A1 A2 A3 B1 + t4 chart"
            << "running normal lit" << 4 << 3 << "7+1=8 overflow"
            << "s=__0 c=__1 blocks=*h."
            << QStringList{"sized 2 labelled 2", chartRow(1, {"0"}, {"1"}),
                           chartRow(2, {"0", ""}, {"1", ""})}
            << 1;
        // The next tick shows stage 2 and rewrites row 2 in full, which adds a second beep.
        QTest::newRow("chart at kont 4, then stage 2")
            << 3 << "A1 A2 A3 B1 + t4 chart t"
            << "running normal lit" << 5 << 4 << "7+1=8 overflow"
            << "s=_00 c=_11 blocks=**."
            << QStringList{"sized 2 labelled 2", chartRow(1, {"0"}, {"1"}),
                           chartRow(2, {"0", "0"}, {"1", "1"})}
            << 2;
        // At kont 16 the header rewrites all 16 / 2 = 8 rows. Stage 8 is only hidden, so row 8
        // ends in empty digits, and 7 beeps have come from stages 1 to 7.
        QTest::newRow("chart at kont 16")
            << 8 << allOnesPlusOne + " + t16 chart"
            << "running normal lit" << 16 << 15 << "255+1=256 overflow"
            << "s=_0000000 c=_1111111 blocks=*******h"
            << QStringList{"sized 8 labelled 8",
                           chartRow(1, {"0"}, {"1"}),
                           chartRow(2, QStringList(2, "0"), QStringList(2, "1")),
                           chartRow(3, QStringList(3, "0"), QStringList(3, "1")),
                           chartRow(4, QStringList(4, "0"), QStringList(4, "1")),
                           chartRow(5, QStringList(5, "0"), QStringList(5, "1")),
                           chartRow(6, QStringList(6, "0"), QStringList(6, "1")),
                           chartRow(7, QStringList(7, "0"), QStringList(7, "1")),
                           chartRow(8, QStringList(7, "0") << "", QStringList(7, "1") << "")}
            << 7;
        // At kont 1 the rewrite covers 1 / 2 = 0 rows, so the click leaves the finished chart
        // unchanged.
        QTest::newRow("chart after a run") << 2 << threeOne + " + t5 chart"
                                           << "done normal lit" << 1 << 4 << "3+1=4 overflow"
                                           << "s=00 c=11 blocks=** marked" << twoBitChart << 2;
        // Rows written in an earlier visit at a larger width keep their time
        // labels while the chart is sized for fewer.
        QTest::newRow("a smaller run after a visit")
            << 3 << "A1 A2 A3 B1 + t7 load:2 + t5"
            << "done normal lit" << 1 << 4 << "0+0=0"
            << "s=00 c=00 blocks=**"
            << QStringList{"sized 2 labelled 3", chartRow(1, {"0"}, {"0"}),
                           chartRow(2, {"0", "0"}, {"0", "0"}),
                           chartRow(3, QStringList(3, "0"), QStringList(3, "1"))}
            << 5;
    }
    void clicksAndTicks() {
        QFETCH(int, width);
        QFETCH(QString, line);
        RippleRun run;
        // The spy is made after this first load, so it counts beeps from the played line only,
        // including those after any "load:" word.
        run.load(width);
        QSignalSpy beeped(&run, &RippleRun::beeped);
        play(run, line);
        QTEST(state(run), "state");
        QTEST(int(run.kont()), "kont");
        QTEST(int(run.timeShown()), "time");
        QTEST(readouts(run), "readouts");
        QTEST(result(run), "result");
        QTEST(chart(run), "chart");
        QTEST(int(beeped.count()), "beeps");
        // These three checks hold for every row: they tie the timer and the enabled controls to
        // phase and mode, whatever line was played.
        QCOMPARE(run.ticking(), run.phase() == Phase::Running && run.mode() == Mode::Normal);
        QCOMPARE(run.bitsEnabled(), run.phase() == Phase::Ready);
        QCOMPARE(run.blocksEnabled(), run.phase() != Phase::Running);
    }

    // A block opened on its own: its operand bits and the carry it received,
    // 0 before any run and for the least significant block.
    void stageOfBlock_data() {
        QTest::addColumn<int>("width");
        QTest::addColumn<QString>("line");
        QTest::addColumn<int>("block");
        QTest::addColumn<QString>("inputs"); // A B carry-in, or "none"
        // At 3 bits block 2 holds bit 1. Before any run, its carry-in reads 0.
        QTest::newRow("before a run") << 3 << "A2 B2" << 2 << "1 1 0";
        // Bit 1 of 3 + 1 at 3 bits: A has it and B does not, and bit 0's 1 + 1 carries 1 into it.
        QTest::newRow("after a run") << 3 << threePlusOne + " + t7" << 2 << "1 0 1";
        // "+" after a finished run is the clear, so operands and carry go back to 0.
        QTest::newRow("after the clear") << 3 << threePlusOne + " + t7 +" << 2 << "0 0 0";
        // At 8 bits block 8 holds bit 0, the least significant, which has no carry-in.
        QTest::newRow("block 8 takes no carry") << 8 << allOnesPlusOne + " + t17" << 8 << "1 1 0";
        // At 6 bits, block 4 holds bit 3, which neither operand has. Bit 0's 1 + 1 starts a carry
        // that bits 1 and 2 (A only) pass on, so its carry-in is 1.
        QTest::newRow("6 bits: block 4 after block 2") << 6 << "A8 B8 A1 A2 + t13" << 4 << "0 0 1";
        // At 8 bits block 4 holds bit 5, which comes after block 7 in stage order. With all of A
        // set and B = 1, the carry reaches it as 1.
        QTest::newRow("8 bits: block 4 after block 7")
            << 8 << allOnesPlusOne + " + t17" << 4 << "1 0 1";
        // At 2 bits block 3 is not shown, so stageOfBlock gives nothing and the row expects
        // "none".
        QTest::newRow("a block not shown") << 2 << "" << 3 << "none";
    }
    void stageOfBlock() {
        QFETCH(int, width);
        QFETCH(QString, line);
        QFETCH(int, block);
        QFETCH(QString, inputs);
        RippleRun run;
        run.load(width);
        play(run, line);
        // The result is tested for presence before use, because a block not shown has no stage.
        const auto stage = run.stageOfBlock(block);
        QCOMPARE(stage ? QStringLiteral("%1 %2 %3").arg(stage->a).arg(stage->b).arg(stage->carryIn)
                       : QStringLiteral("none"),
                 inputs);
    }

    // A view repaints what the signals name: each operation says what it
    // changed, and a refused one says nothing.
    void signalsNameWhatChanged() {
        RippleRun run;
        run.load(2);
        QSignalSpy operands(&run, &RippleRun::operandsChanged),
            phase(&run, &RippleRun::phaseChanged), stepped(&run, &RippleRun::stepped),
            cleared(&run, &RippleRun::cleared), chartChanged(&run, &RippleRun::chartChanged),
            opened(&run, &RippleRun::chartOpened), closed(&run, &RippleRun::chartClosed),
            changed(&run, &RippleRun::changed);
        // This order fixes the position of each signal in the count lists compared below.
        QList<QSignalSpy *> spies{&operands,     &phase,  &stepped, &cleared,
                                  &chartChanged, &opened, &closed,  &changed};
        // Each call reads and then clears every spy, so each comparison sees only the signals
        // raised since the previous one.
        const auto counts = [&] {
            QList<int> now;
            for (QSignalSpy *spy : spies) {
                now << int(spy->count());
                spy->clear();
            }
            return now;
        };
        // A bit click raises operandsChanged plus the general changed signal, and nothing else.
        QVERIFY(run.toggleBit(Operand::A, 1));
        QCOMPARE(counts(), (QList<int>{1, 0, 0, 0, 0, 0, 0, 1}));
        // Refused operations return false and raise no signal at all, as the zero counts below
        // confirm.
        QVERIFY(!run.toggleBit(Operand::A, 5)); // not shown at 2 bits
        QVERIFY(!run.tick());                   // no run
        QVERIFY(!run.clear());
        QCOMPARE(counts(), (QList<int>{0, 0, 0, 0, 0, 0, 0, 0}));
        // A normal start changes only the phase; step 0 waits for the first tick.
        QVERIFY(run.pressAdd());
        QCOMPARE(counts(), (QList<int>{0, 1, 0, 0, 0, 0, 0, 1}));
        QVERIFY(!run.pressAdd()); // disabled during a normal run
        QVERIFY(!run.pressMode());
        QCOMPARE(counts(), (QList<int>{0, 0, 0, 0, 0, 0, 0, 0}));
        // Steps 0 and 1 show no result; stage steps fill the chart.
        const QList<QList<int>> perStep{{0, 0, 1, 0, 0, 0, 0, 1},
                                        {0, 0, 1, 0, 0, 0, 0, 1},
                                        {0, 0, 1, 0, 1, 0, 0, 1},
                                        {0, 0, 1, 0, 0, 0, 0, 1},
                                        {0, 1, 1, 0, 1, 0, 0, 1}};
        // A view shown a step or the clear finds the phase and mode they leave.
        QStringList shown;
        // This records the phase and mode at the moment a view would repaint, which shows they are
        // already updated when stepped or cleared fires.
        const auto phaseAndMode = [&] {
            shown << QStringLiteral("%1 %2").arg(int(run.phase())).arg(int(run.mode()));
        };
        connect(&run, &RippleRun::stepped, this, phaseAndMode);
        connect(&run, &RippleRun::cleared, this, phaseAndMode);
        // Each tick reports its step number as stepped's first argument. Per the table, steps 2
        // and 4 (the stage results) change the chart, and the last step also changes the phase.
        for (int s = 0; s < perStep.size(); ++s) {
            QVERIFY(run.tick());
            QCOMPARE(stepped.first().at(0).toInt(), s);
            QCOMPARE(counts(), perStep[s]);
        }
        // The final step's stepped signal already sees Done with mode 0.
        QCOMPARE(shown.takeLast(), QStringLiteral("%1 0").arg(int(Phase::Done)));
        // Opening the chart at kont 1 raises chartOpened and changed but not chartChanged, since
        // no row is rewritten.
        run.openChart(); // kont 1: nothing to rewrite
        QCOMPARE(counts(), (QList<int>{0, 0, 0, 0, 0, 1, 0, 1}));
        // The clear raises every signal except stepped: operands, phase, cleared, chart change,
        // chart closing and changed.
        QVERIFY(run.pressAdd()); // the clear
        QCOMPARE(counts(), (QList<int>{1, 1, 0, 1, 1, 0, 1, 1}));
        // cleared fires after the phase is back to Ready and the mode is back to 0.
        QCOMPARE(shown.takeLast(), QStringLiteral("%1 0").arg(int(Phase::Ready)));
    }
};

// QTEST_GUILESS_MAIN runs the slots under a QCoreApplication, so no display is needed.
QTEST_GUILESS_MAIN(tst_ripplerun)
#include "tst_ripplerun.moc"
