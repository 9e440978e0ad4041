// Exercise mode: the predictions, their check and the score, the draw of new
// inputs, and both run models entering, checking and leaving an exercise.

#include "model/exercise.h"
#include "model/oneBitRun.h"
#include "model/rippleRun.h"

#include <QSet>
#include <QTest>

namespace {

using Input = OneBitRun::Input;
using Digit = OneBitRun::Digit;
using Operand = RippleRun::Operand;

// "RW-": each digit right, wrong, or not checked yet.
QString marks(const Exercise &e) {
    // The checked flag is tested before right(), so an unchecked exercise reads as dashes whatever
    // right() would say, and the string is always digits() characters long.
    QString s;
    for (int d = 0; d < e.digits(); ++d)
        s += !e.checked() ? u'-' : e.right(d) ? u'R' : u'W';
    return s;
}

// Digits are written in index order, so in one-bit mode the first character is S and the second
// the carry-out: "x s o s" toggles S twice and the carry-out once, giving "01".
QString predictions(const Exercise &e) {
    QString s;
    for (int d = 0; d < e.digits(); ++d)
        s += QString::number(e.predicted(d));
    return s;
}

// Right exercises over checked ones: three checks with two right read "2/3".
QString score(const Exercise &e) {
    return QStringLiteral("%1/%2").arg(e.score().right).arg(e.score().checked);
}

// Toggles the one-bit inputs that differ from "ABC" (A, B, carry-in).
void setInputs(OneBitRun &run, const QString &abc) {
    // Position i of the string belongs to order[i]. Only inputs that differ are toggled, because
    // toggle flips rather than sets. From 000, "in:110" toggles A and B. The same word works on
    // whatever inputs an exercise has drawn.
    const Input order[] = {Input::A, Input::B, Input::CarryIn};
    for (int i = 0; i < 3; ++i)
        if (run.input(order[i]) != abc.at(i).digitValue())
            QVERIFY(run.toggle(order[i]));
}

// Words: x enters exercise mode, X leaves it, in:ABC sets the inputs, s and
// o toggle the predictions of S and the carry-out, + presses the run button,
// t13 ticks 13 times, reset is a fresh load, stage:ABC opens a stage.
void play(OneBitRun &run, const QString &line) {
    // Words are checked in the order below. A word starting with t that matched nothing earlier is
    // a tick count. A bare "t" gives toInt() 0 and so no tick here, unlike the one-bit run test's
    // play.
    for (const QString &word : line.split(u' ', Qt::SkipEmptyParts)) {
        // x and X share one branch: the flag passed is true only for x.
        if (word == "x" || word == "X")
            run.setExercise(word == "x");
        else if (word.startsWith("in:"))
            setInputs(run, word.mid(3));
        else if (word == "s" || word == "o")
            run.togglePrediction(word == "s" ? Digit::Sum : Digit::CarryOut);
        else if (word == "+")
            run.pressRun();
        else if (word.startsWith(u't'))
            for (int i = word.mid(1).toInt(); i > 0; --i)
                run.tick();
        else if (word == "reset")
            run.reset();
        else if (word.startsWith("stage:"))
            run.openAsStage(int16_t(word.at(6).digitValue()), int16_t(word.at(7).digitValue()),
                            int16_t(word.at(8).digitValue()));
        else
            QFAIL(qPrintable("unknown word " + word));
    }
}

// Indexing by the enum's integer value assumes Phase runs Ready, Running, Paused, Done from 0.
QString phaseName(OneBitRun::Phase p) {
    const char *names[] = {"ready", "running", "paused", "done"};
    return names[int(p)];
}

// The oneBit rows compare this whole line, so any change to its layout changes every expected
// screen. Out of exercise mode the predicted and checked fields come out empty.
QString seen(const OneBitRun &run) {
    return QStringLiteral("%1 %2 marker=%3 predicted=%4 checked=%5 score=%6")
        .arg(run.exercising() ? "exercise" : "plain", phaseName(run.phase()),
             run.markerShown() ? "shown" : "hidden", predictions(run.exercise()),
             marks(run.exercise()), score(run.exercise()));
}

// The operands of the ripple run as numbers, set by toggling bits.
void setOperand(RippleRun &run, Operand operand, int value) {
    // Bits are visited low to high. Bits of value above the width are never looked at. At width 2,
    // value 3 toggles both bits of a zeroed operand.
    for (int bit = 0; bit < run.width(); ++bit) {
        // bit() and toggleBit() take a block, not a bit number, so each bit is first turned into
        // its block.
        const int block = nbit::blockOf(run.width(), bit);
        if (run.bit(operand, block) != ((value >> bit) & 1))
            QVERIFY(run.toggleBit(operand, block));
    }
}

// Words: x, X, + and t as above, with + the add button; a:N and b:N set the
// operands; p:D toggles the prediction of digit D (the carry out is digit w);
// m presses the mode button; load:W loads the screen at width W.
void play(RippleRun &run, const QString &line) {
    // The load branch comes after the tick branch, but "load:" starts with l, so no width word is
    // ever read as ticks.
    for (const QString &word : line.split(u' ', Qt::SkipEmptyParts)) {
        if (word == "x" || word == "X")
            run.setExercise(word == "x");
        else if (word.startsWith("a:") || word.startsWith("b:"))
            setOperand(run, word.at(0) == u'a' ? Operand::A : Operand::B, word.mid(2).toInt());
        else if (word.startsWith("p:"))
            run.togglePrediction(word.mid(2).toInt());
        else if (word == "+")
            run.pressAdd();
        else if (word == "m")
            run.pressMode();
        else if (word.startsWith(u't'))
            for (int i = word.mid(1).toInt(); i > 0; --i)
                run.tick();
        else if (word.startsWith("load:"))
            run.load(word.mid(5).toInt());
        else
            QFAIL(qPrintable("unknown word " + word));
    }
}

QString seen(const RippleRun &run) {
    // Three names, so the ripple run's phases are assumed to be Ready, Running and Done in that
    // order, with no pause.
    const char *phases[] = {"ready", "running", "done"};
    // Any mode other than Normal prints as "steps".
    return QStringLiteral("%1 %2 %3 sum=%4 blocks=%5 predicted=%6 checked=%7 score=%8")
        .arg(run.exercising() ? "exercise" : "plain", phases[int(run.phase())],
             run.mode() == RippleRun::Mode::Normal ? "normal" : "steps",
             run.sumShown() ? "shown" : "hidden", run.blocksEnabled() ? "open" : "shut",
             predictions(run.exercise()), marks(run.exercise()), score(run.exercise()));
}

} // namespace

// QtTest runs each private slot as a test. A slot named X_data supplies the rows for X through
// addColumn and newRow, and X reads them back with QFETCH.
class tst_exercise : public QObject {
    Q_OBJECT
private slots:
    // Predictions toggle until the check, which marks each digit and counts
    // the exercise as right only when every digit is.
    void predictionsAndScore_data() {
        // toggles are the digit indices toggled before the check. The size of given sets the digit
        // count, and given is also passed to check().
        QTest::addColumn<QList<int>>("toggles");
        QTest::addColumn<QList<int>>("given");
        QTest::addColumn<QString>("marked");
        QTest::addColumn<int>("rightDigits");
        QTest::addColumn<int>("rightExercises");

        QTest::newRow("all right, none toggled")
            << QList<int>{} << QList<int>{0, 0} << "RR" << 2 << 1;
        QTest::newRow("all right, toggled")
            << QList<int>{0, 1} << QList<int>{1, 1} << "RR" << 2 << 1;
        // Digit 1 toggled twice is back at 0. Predictions 00 against 01 make digit 0 right and
        // digit 1 wrong, so the exercise does not count.
        QTest::newRow("toggled back") << QList<int>{1, 1} << QList<int>{0, 1} << "RW" << 1 << 0;
        // Predictions 111 against 110 leave the carry-out digit wrong, and one wrong digit loses
        // the exercise.
        QTest::newRow("carry-out wrong")
            << QList<int>{0, 1, 2} << QList<int>{1, 1, 0} << "RRW" << 2 << 0;
        QTest::newRow("all wrong") << QList<int>{} << QList<int>{1, 1, 1} << "WWW" << 0 << 0;
        // Digit 5 lies outside a two-digit exercise, so the toggle changes nothing and 00 matches.
        QTest::newRow("a digit it lacks") << QList<int>{5} << QList<int>{0, 0} << "RR" << 2 << 1;
    }
    void predictionsAndScore() {
        QFETCH(QList<int>, toggles);
        QFETCH(QList<int>, given);
        QFETCH(QString, marked);
        QFETCH(int, rightDigits);
        QFETCH(int, rightExercises);

        Exercise e;
        // start() sets the number of digits from given, and the predictions begin at 0.
        e.start(int(given.size()));
        for (int d : toggles)
            e.toggle(d);
        // Before check() every digit shows '-', whatever was toggled.
        QCOMPARE(marks(e), QString(given.size(), u'-'));
        QList<int16_t> digits;
        for (int g : given)
            digits << int16_t(g);
        e.check(digits);
        QCOMPARE(marks(e), marked);
        QCOMPARE(e.rightDigits(), rightDigits);
        // One check adds one to the checked count, and to the right count only when all digits
        // match.
        QCOMPARE(e.score(), (ExerciseScore{rightExercises, 1}));
        // Checked, the predictions stay as they were.
        const QString before = predictions(e);
        // A checked exercise refuses toggles, and toggle() reports that with false.
        QVERIFY(!e.toggle(0));
        QCOMPARE(predictions(e), before);
        // The next exercise starts afresh and the score goes on counting.
        e.start(2);
        QCOMPARE(predictions(e), "00");
        e.check({0, 0});
        // The score runs on across start(): this second check is right, so both counts grow by
        // one.
        QCOMPARE(e.score(), (ExerciseScore{rightExercises + 1, 2}));
        e.leave();
        QVERIFY(!e.on());
        // leave() turns exercise mode off but keeps the count of checked exercises.
        QCOMPARE(e.score().checked, 2);
    }

    void carries_data() {
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("a");
        QTest::addColumn<int>("b");
        QTest::addColumn<bool>("carries");

        // 0101 + 1010 has no column with two ones, so no stage produces a carry.
        QTest::newRow("no carry") << 4 << 5 << 10 << false;
        QTest::newRow("bit 0 into bit 1") << 2 << 1 << 1 << true;
        // 10 + 10 carries only out of bit 1, the top stage at width 2. A carry leaving the adder
        // is not a carry between stages.
        QTest::newRow("only out of the adder") << 2 << 2 << 2 << false;
        // 011 + 001 carries out of bit 0 into bit 1, and from there into bit 2.
        QTest::newRow("rippling from a lower carry") << 3 << 3 << 1 << true;
        QTest::newRow("top stage only, 8 bits") << 8 << 128 << 128 << false;
        // 64 + 64 carries out of bit 6 into bit 7, still inside 8 bits. 128 + 128 carries only out
        // of bit 7.
        QTest::newRow("stage 7 into stage 8") << 8 << 64 << 64 << true;
    }
    void carries() {
        QFETCH(int, width);
        QFETCH(int, a);
        QFETCH(int, b);
        QFETCH(bool, carries);
        QCOMPARE(carriesBetweenStages(width, Operands{int16_t(a), int16_t(b)}), carries);
    }

    // Over a long draw from a fixed start value, at every width: operands in
    // range, never the same twice running, and a carry between stages in at
    // least every other exercise.
    void longDraw_data() {
        QTest::addColumn<int>("width");
        for (int w = nbit::minWidth; w <= nbit::maxWidth; ++w)
            QTest::addRow("%d bits", w) << w;
    }
    void longDraw() {
        QFETCH(int, width);
        // A fixed start value makes the 2000 draws the same on every run.
        ExerciseDraw draw(20261214);
        // Empty on the first draw. An Operands value never equals an empty optional, so neither
        // rule restricts the first draw.
        std::optional<Operands> previous;
        QSet<int> seenOperands;
        int withCarry = 0;
        const int draws = 2000;
        for (int i = 0; i < draws; ++i) {
            const Operands next = drawOperands(width, previous, draw);
            // Each operand must fit in width bits: 0 to 15 at 4 bits.
            QVERIFY(next.a >= 0 && next.a < (1 << width));
            QVERIFY(next.b >= 0 && next.b < (1 << width));
            QVERIFY(next != previous);
            const bool carries = carriesBetweenStages(width, next);
            // A draw without a carry between stages must be followed by one with a carry. This
            // bars two carry-free draws in a row.
            if (previous && !carriesBetweenStages(width, *previous))
                QVERIFY2(carries, qPrintable(QString("draw %1").arg(i)));
            withCarry += carries ? 1 : 0;
            // Packs the pair into one key. Keys stay distinct while b is below 256.
            seenOperands.insert(next.a << 8 | next.b);
            previous = next;
        }
        // At least half the draws, 1000 of 2000, must carry between stages.
        QVERIFY(withCarry * 2 >= draws);
        // Not stuck on a few: the draw reaches many different exercises.
        QVERIFY(seenOperands.size() >= std::min(1 << (2 * width), 200));
    }

    // One-bit rows: never the same twice running, and every row comes up.
    void rowDraw() {
        ExerciseDraw draw(7);
        std::optional<int16_t> previous;
        QSet<int16_t> rows;
        for (int i = 0; i < 500; ++i) {
            const int16_t row = drawRow(previous, draw);
            // Eight rows, 0 to 7, one per combination of the three inputs.
            QVERIFY(row >= 0 && row < 8);
            QVERIFY(row != previous);
            rows.insert(row);
            previous = row;
        }
        // All eight rows come up within 500 draws.
        QCOMPARE(rows.size(), 8);
    }

    // The same start value gives the same draw.
    void startValueRepeats() {
        ExerciseDraw one(99), two(99);
        for (int i = 0; i < 20; ++i)
            QCOMPARE(drawOperands(8, std::nullopt, one), drawOperands(8, std::nullopt, two));
    }

    void oneBit_data() {
        QTest::addColumn<QString>("line");
        QTest::addColumn<QString>("screen");

        // Entering sets both predictions to 0 and hides the marker until the check.
        QTest::newRow("entered") << "x"
                                 << "exercise ready marker=hidden predicted=00 checked=-- "
                                    "score=0/0";
        QTest::newRow("predicted") << "x s o s"
                                   << "exercise ready marker=hidden predicted=01 checked=-- "
                                      "score=0/0";
        // After +, the run is running, the check has begun, and s and o are refused.
        QTest::newRow("no prediction during the check")
            << "x in:110 + s o"
            << "exercise running marker=hidden predicted=00 checked=-- score=0/0";
        // 1 + 1 + 0: S 0, carry-out 1.
        QTest::newRow("both right") << "x in:110 o + t13"
                                    << "exercise done marker=shown predicted=01 checked=RR "
                                       "score=1/1";
        // 1 + 1 + 0 gives S 0. Predicting S as 1 gets that digit wrong while the carry-out is
        // right.
        QTest::newRow("sum wrong") << "x in:110 s o + t13"
                                   << "exercise done marker=shown predicted=11 checked=WR "
                                      "score=0/1";
        // 1 + 1 + 1 gives S 1 and carry-out 1. The unpredicted carry-out stays 0 and is wrong.
        QTest::newRow("carry-out wrong") << "x in:111 s + t13"
                                         << "exercise done marker=shown predicted=10 checked=RW "
                                            "score=0/1";
        QTest::newRow("predictions shut once checked")
            << "x in:000 + t13 s o"
            << "exercise done marker=shown predicted=00 checked=RR score=1/1";
        // + on a finished exercise starts the next one: ready again, marker hidden and marks
        // cleared, with the score kept.
        QTest::newRow("next") << "x in:000 + t13 +"
                              << "exercise ready marker=hidden predicted=00 checked=-- score=1/1";
        // 0 + 1 + 1 gives S 0 and carry-out 1. Five ticks, then pause and resume, then eight more
        // ticks reach the thirteen a run takes. Pausing does not spoil the check.
        QTest::newRow("paused check") << "x in:011 o + t5 + + t8"
                                      << "exercise done marker=shown predicted=01 checked=RR "
                                         "score=1/1";
        // Three exercises: 000 right, 100 with S predicted right, then 111 with nothing predicted,
        // so both digits are wrong.
        QTest::newRow("counting on") << "x in:000 + t13 + in:100 s + t13 + in:111 + t13"
                                     << "exercise done marker=shown predicted=00 checked=WW "
                                        "score=2/3";
        // X is refused while the run is running, so exercise mode stays on.
        QTest::newRow("not left during a run")
            << "x + t3 X"
            << "exercise running marker=hidden predicted=00 checked=-- score=0/0";
        // Leaving after a check shows the marker, empties the prediction strings and keeps the
        // score.
        QTest::newRow("left") << "x in:000 + t13 X"
                              << "plain ready marker=shown predicted= checked= score=1/1";
        // A fresh load leaves exercise mode as well, keeping the score.
        QTest::newRow("score kept by a load")
            << "x in:000 + t13 reset"
            << "plain ready marker=shown predicted= checked= score=1/1";
        // Opening a stage leaves exercise mode, and the second x is refused on a stage screen.
        QTest::newRow("a stage is never an exercise")
            << "x stage:101 x"
            << "plain ready marker=shown predicted= checked= score=0/0";
        // Entering after a finished plain run brings the screen back to ready with the marker
        // hidden.
        QTest::newRow("entered after a plain run")
            << "in:100 + t13 x"
            << "exercise ready marker=hidden predicted=00 checked=-- score=0/0";
    }
    void oneBit() {
        QFETCH(QString, line);
        QFETCH(QString, screen);
        OneBitRun run;
        // The fixed start value makes the drawn inputs repeatable. The rows still set their own
        // inputs with in:.
        run.setDrawStartValue(1);
        play(run, line);
        QCOMPARE(seen(run), screen);
    }

    // Entering draws inputs, framed as clicks frame them and free to change;
    // the next exercise is never the one just checked; leaving clears them.
    void oneBitDraws() {
        OneBitRun run;
        run.setDrawStartValue(3);
        std::optional<int16_t> last;
        for (int i = 0; i < 50; ++i) {
            // The first pass enters the mode. Later passes press + on a finished exercise to draw
            // the next one.
            play(run, i == 0 ? "x" : "+");
            QVERIFY(run.inputsEnabled());
            for (Input in : {Input::A, Input::B, Input::CarryIn})
                QCOMPARE(run.framed(in), run.input(in) == 1);
            const int16_t row = run.markedRow();
            play(run, "+ t13");
            // Running and checking the exercise leaves its row unchanged.
            QCOMPARE(run.markedRow(), row);
            QVERIFY(row != last);
            last = row;
        }
        play(run, "X");
        // Leaving clears the inputs, so the marked row goes back to 0, and the inputs stay open to
        // clicks.
        QCOMPARE(run.markedRow(), 0);
        QVERIFY(run.inputsEnabled());
    }

    void ripple_data() {
        QTest::addColumn<QString>("line");
        QTest::addColumn<QString>("screen");

        // Width 4 gives five digits: four sum digits plus the carry out as digit 4.
        QTest::newRow("entered") << "load:4 x"
                                 << "exercise ready normal sum=hidden blocks=shut "
                                    "predicted=00000 checked=----- score=0/0";
        // Entering from step-by-step mode switches back to normal.
        QTest::newRow("entered from step by step")
            << "load:3 m x"
            << "exercise ready normal sum=hidden blocks=shut predicted=0000 checked=---- "
               "score=0/0";
        // The mode button is refused in exercise mode.
        QTest::newRow("no step by step") << "load:2 x m"
                                         << "exercise ready normal sum=hidden blocks=shut "
                                            "predicted=000 checked=--- score=0/0";
        // Width 2 has digits 0 to 2, so p:3 is ignored and the predictions read 101.
        QTest::newRow("predicted") << "load:2 x p:0 p:2 p:3"
                                   << "exercise ready normal sum=hidden blocks=shut "
                                      "predicted=101 checked=--- score=0/0";
        QTest::newRow("no prediction during the check")
            << "load:2 x + p:0"
            << "exercise running normal sum=hidden blocks=shut predicted=000 checked=--- "
               "score=0/0";
        // 3 + 1 = 4: S0 0, S1 0, carry out 1.
        QTest::newRow("all right") << "load:2 x a:3 b:1 p:2 + t5"
                                   << "exercise done normal sum=shown blocks=open "
                                      "predicted=001 checked=RRR score=1/1";
        // 3 + 1 = 4 needs a carry out of 1. Left at 0, that digit alone is wrong.
        QTest::newRow("carry out wrong") << "load:2 x a:3 b:1 + t5"
                                         << "exercise done normal sum=shown blocks=open "
                                            "predicted=000 checked=RRW score=0/1";
        // 11 + 7 = 18 at 4 bits: 0010 and a carry out.
        QTest::newRow("a sum digit wrong")
            << "load:4 x a:11 b:7 p:1 p:2 p:4 + t9"
            << "exercise done normal sum=shown blocks=open predicted=01101 checked=RRWRR "
               "score=0/1";
        // 255 + 1 = 256: all eight sum digits are 0 and digit 8 is 1. A width-w run takes 2w + 1
        // ticks, which is 17 here, 5 at width 2 and 9 at width 4.
        QTest::newRow("8 bits, carry out in the overflow digit")
            << "load:8 x a:255 b:1 p:8 + t17"
            << "exercise done normal sum=shown blocks=open predicted=000000001 "
               "checked=RRRRRRRRR score=1/1";
        // The next exercise hides the sum and shuts the blocks again, keeping the score.
        QTest::newRow("next") << "load:2 x a:3 b:1 + t5 +"
                              << "exercise ready normal sum=hidden blocks=shut predicted=000 "
                                 "checked=--- score=0/1";
        // 0 + 0 is right with no toggles, and 1 + 1 = 2 is right with only digit 1 set, giving
        // 2/2.
        QTest::newRow("counting on") << "load:2 x a:0 b:0 + t5 + a:1 b:1 p:1 + t5"
                                     << "exercise done normal sum=shown blocks=open "
                                        "predicted=010 checked=RRR score=2/2";
        QTest::newRow("not left during a run")
            << "load:2 x + t2 X"
            << "exercise running normal sum=hidden blocks=shut predicted=000 checked=--- "
               "score=0/0";
        // After leaving, the sum stays shown and the blocks stay open.
        QTest::newRow("left") << "load:2 x a:3 b:1 + t5 X"
                              << "plain ready normal sum=shown blocks=open predicted= checked= "
                                 "score=0/1";
        // Loading another width leaves exercise mode but keeps the score.
        QTest::newRow("score kept by a load")
            << "load:2 x a:0 b:0 + t5 load:5"
            << "plain ready normal sum=shown blocks=open predicted= checked= score=1/1";
        // Entering after a finished plain run at width 3 starts ready with four digits.
        QTest::newRow("entered after a plain run")
            << "load:3 a:1 + t7 x"
            << "exercise ready normal sum=hidden blocks=shut predicted=0000 checked=---- "
               "score=0/0";
    }
    void ripple() {
        QFETCH(QString, line);
        QFETCH(QString, screen);
        RippleRun run;
        // A fixed start value makes the drawn operands repeatable. The rows still set their own
        // operands with a: and b:.
        run.setDrawStartValue(5);
        play(run, line);
        QCOMPARE(seen(run), screen);
    }

    // The drawn operands stand in the bits and readouts as clicks would have
    // set them, and the next exercise is never the one just checked; leaving
    // gives back operands of 0.
    void rippleDraws() {
        RippleRun run;
        run.setDrawStartValue(11);
        // Width 5 is set before entering, so each exercise draws 5-bit operands.
        run.load(5);
        std::optional<Operands> last;
        for (int i = 0; i < 50; ++i) {
            play(run, i == 0 ? "x" : "+");
            for (Operand operand : {Operand::A, Operand::B}) {
                int fromBits = 0;
                for (int bit = 0; bit < 5; ++bit)
                    fromBits |= run.bit(operand, nbit::blockOf(5, bit)) << bit;
                QCOMPARE(run.value(operand), fromBits);
            }
            QCOMPARE(run.sum(), run.value(Operand::A) + run.value(Operand::B));
            // 31 is the largest 5-bit value, so a sum above it overflows.
            QCOMPARE(run.overflow(), run.sum() > 31);
            const Operands now{run.value(Operand::A), run.value(Operand::B)};
            QVERIFY(now != last);
            last = now;
            // 2 × 5 + 1 = 11 ticks finish the check at width 5.
            play(run, "+ t11");
        }
        play(run, "X");
        // Leaving returns both operands to 0.
        QCOMPARE(run.value(Operand::A), 0);
        QCOMPARE(run.value(Operand::B), 0);
    }
};

// Builds a main() that creates a non-GUI application object and runs every test slot of
// tst_exercise.
QTEST_GUILESS_MAIN(tst_exercise)
#include "tst_exercise.moc"
