// The one-bit run: a start state and a line of the student's clicks and the
// timer's ticks, and what the screen then shows.

#include "model/oneBitRun.h"

#include <QSignalSpy>
#include <QTest>

namespace {

using Phase = OneBitRun::Phase;
using Input = OneBitRun::Input;

// Words of a line: A, B, C click an input; + presses the run button; t ticks,
// t13 ticks 13 times; stage:101 opens the screen for a stage with A 1, B 0 and
// carry-in 1; reset is a fresh load.
void play(OneBitRun &run, const QString &line) {
    for (const QString &word : line.split(u' ', Qt::SkipEmptyParts)) {
        if (word == "A" || word == "B" || word == "C") {
            run.toggle(word == "A" ? Input::A : word == "B" ? Input::B : Input::CarryIn);
        } else if (word == "+") {
            run.pressRun();
        } else if (word.startsWith(u't')) {
            const int times = word.size() > 1 ? word.mid(1).toInt() : 1;
            for (int i = 0; i < times; ++i)
                run.tick();
        } else if (word.startsWith("stage:")) {
            const auto bit = [&](int i) { return int16_t(word.at(6 + i).digitValue()); };
            run.openAsStage(bit(0), bit(1), bit(2));
        } else if (word == "reset") {
            run.reset();
        } else {
            QFAIL(qPrintable("unknown word " + word));
        }
    }
}

QString phaseName(Phase p) {
    switch (p) {
    case Phase::Ready:
        return "ready";
    case Phase::Running:
        return "running";
    case Phase::Paused:
        return "paused";
    case Phase::Done:
        return "done";
    }
    return {};
}

// The inputs A B C and their frames, whether they are locked, the marked row,
// then for the five gates, S and the carry-out: the value once shown, b while a
// gate's picture blinks, . otherwise; the icons out of the screen.
QString seen(const OneBitRun &run) {
    QString inputs, frames, shown;
    for (Input i : {Input::A, Input::B, Input::CarryIn}) {
        inputs += QString::number(run.input(i));
        frames += run.framed(i) ? "1" : "0";
    }
    const FullAdderOutputs out = run.outputs();
    for (Gate g : allGates)
        shown += run.gateShown(g)      ? QString::number(out.gate(g))
                 : run.gateBlinking(g) ? QStringLiteral("b")
                                       : QStringLiteral(".");
    shown += run.sumShown() ? QString::number(out.gate(Gate::Xor2)) : ".";
    shown += run.carryOutShown() ? QString::number(out.gate(Gate::Or)) : ".";
    const QString icons = run.navigationShown() ? "home" : run.returnShown() ? "return" : "none";
    return QStringLiteral("in=%1/%2 %3 row=%4 shown=%5 icons=%6%7")
        .arg(inputs, frames, run.inputsEnabled() ? "open" : "locked")
        .arg(run.markedRow())
        .arg(shown, icons, run.runStartedInStageMode() ? " stage-run" : "");
}

} // namespace

class tst_onebitrun : public QObject {
    Q_OBJECT
private slots:
    void clicksAndTicks_data() {
        QTest::addColumn<QString>("line");
        QTest::addColumn<QString>("phase");
        QTest::addColumn<int>("step");
        QTest::addColumn<QString>("screen");
        QTest::addColumn<int>("beeps");

        QTest::newRow("fresh") << ""
                               << "ready" << 0 << "in=000/000 open row=0 shown=....... icons=home"
                               << 0;
        QTest::newRow("A") << "A"
                           << "ready" << 0 << "in=100/100 open row=2 shown=....... icons=home" << 0;
        QTest::newRow("A twice") << "A A"
                                 << "ready" << 0 << "in=000/000 open row=0 shown=....... icons=home"
                                 << 0;
        QTest::newRow("carry-in, B")
            << "C B"
            << "ready" << 0 << "in=011/011 open row=5 shown=....... icons=home" << 0;

        // A run locks the inputs and hides the icons; each gate blinks the step
        // before its own, and its step beeps.
        QTest::newRow("start") << "A +"
                               << "running" << 0
                               << "in=100/100 locked row=2 shown=....... icons=none" << 0;
        QTest::newRow("inputs locked in a run")
            << "A + B C"
            << "running" << 0 << "in=100/100 locked row=2 shown=....... icons=none" << 0;
        QTest::newRow("first gates blink")
            << "A + t4"
            << "running" << 4 << "in=100/100 locked row=2 shown=bb..... icons=none" << 0;
        QTest::newRow("first gates show")
            << "A + t5"
            << "running" << 5 << "in=100/100 locked row=2 shown=01..... icons=none" << 1;
        QTest::newRow("second gates blink")
            << "A C + t8"
            << "running" << 8 << "in=101/101 locked row=6 shown=01bb... icons=none" << 1;
        QTest::newRow("sum after step 9")
            << "A C + t10"
            << "running" << 10 << "in=101/101 locked row=6 shown=0110.0. icons=none" << 2;
        QTest::newRow("the OR blinks")
            << "A C + t11"
            << "running" << 11 << "in=101/101 locked row=6 shown=0110b0. icons=none" << 2;
        QTest::newRow("done") << "A C + t13"
                              << "done" << 13 << "in=101/101 locked row=6 shown=0110101 icons=home"
                              << 3;
        QTest::newRow("ticks after the end")
            << "A C + t13 t t"
            << "done" << 13 << "in=101/101 locked row=6 shown=0110101 icons=home" << 3;
        QTest::newRow("all zero") << "+ t13"
                                  << "done" << 13
                                  << "in=000/000 locked row=0 shown=0000000 icons=home" << 3;
        QTest::newRow("all ones") << "A B C + t13"
                                  << "done" << 13
                                  << "in=111/111 locked row=7 shown=1001111 icons=home" << 3;

        // Pausing stops the ticks; resuming goes on with the next step.
        QTest::newRow("pause") << "A B + t5 + t t"
                               << "paused" << 5
                               << "in=110/110 locked row=3 shown=10..... icons=none" << 1;
        QTest::newRow("pause at once")
            << "+ + t"
            << "paused" << 0 << "in=000/000 locked row=0 shown=....... icons=none" << 0;
        QTest::newRow("resume") << "A B + t5 + t t + t"
                                << "running" << 6
                                << "in=110/110 locked row=3 shown=10..... icons=none" << 1;
        QTest::newRow("paused and resumed to the end")
            << "A B + t5 + + t8"
            << "done" << 13 << "in=110/110 locked row=3 shown=1000101 icons=home" << 3;

        // The clear brings the inputs back at 0, and keeps the step count until
        // the next start.
        QTest::newRow("clear") << "A C + t13 +"
                               << "ready" << 13 << "in=000/000 open row=0 shown=....... icons=home"
                               << 3;
        QTest::newRow("the next run")
            << "A C + t13 + B + t"
            << "running" << 1 << "in=010/010 locked row=1 shown=....... icons=none" << 3;

        // Opened for a stage: inputs set without frames and locked; a run
        // there gives back the return icon only; the clear unlocks the inputs.
        QTest::newRow("stage") << "stage:101"
                               << "ready" << 0
                               << "in=101/000 locked row=6 shown=....... icons=return" << 0;
        QTest::newRow("stage inputs locked")
            << "stage:101 A B"
            << "ready" << 0 << "in=101/000 locked row=6 shown=....... icons=return" << 0;
        QTest::newRow("stage run")
            << "stage:101 + t"
            << "running" << 1 << "in=101/000 locked row=6 shown=....... icons=none stage-run" << 0;
        QTest::newRow("stage run done")
            << "stage:101 + t13"
            << "done" << 13 << "in=101/000 locked row=6 shown=0110101 icons=return stage-run" << 3;
        QTest::newRow("stage cleared, then clicked")
            << "stage:101 + t13 + A"
            << "ready" << 13 << "in=100/100 open row=2 shown=....... icons=return stage-run" << 3;
        QTest::newRow("a load after a stage")
            << "stage:101 + t13 reset"
            << "ready" << 0 << "in=000/000 open row=0 shown=....... icons=home stage-run" << 3;
        QTest::newRow("a plain run after a stage run")
            << "stage:011 + t13 reset A +"
            << "running" << 0 << "in=100/100 locked row=2 shown=....... icons=none" << 3;
        // Inputs other than bits: S shows the second XOR, whatever the sum.
        QTest::newRow("stage with a 2") << "stage:200 + t13"
                                        << "done" << 13
                                        << "in=200/000 locked row=4 shown=0101010 icons=return "
                                           "stage-run"
                                        << 3;
    }
    void clicksAndTicks() {
        QFETCH(QString, line);
        QFETCH(QString, phase);
        QFETCH(int, step);
        QFETCH(QString, screen);
        QFETCH(int, beeps);
        OneBitRun run;
        QSignalSpy beeped(&run, &OneBitRun::beeped);
        play(run, line);
        QCOMPARE(phaseName(run.phase()), phase);
        QCOMPARE(int(run.animStep()), step);
        QCOMPARE(seen(run), screen);
        QCOMPARE(beeped.count(), beeps);
        QCOMPARE(run.ticking(), run.phase() == Phase::Running);
    }

    // A view repaints what the signals name: each operation says what it
    // changed, once, and a refused one says nothing.
    void signalsNameWhatChanged() {
        OneBitRun run;
        QSignalSpy inputs(&run, &OneBitRun::inputsChanged), phase(&run, &OneBitRun::phaseChanged),
            stepped(&run, &OneBitRun::stepped), changed(&run, &OneBitRun::changed);
        const auto counts = [&] {
            const QList<int> now{int(inputs.count()), int(phase.count()), int(stepped.count()),
                                 int(changed.count())};
            inputs.clear();
            phase.clear();
            stepped.clear();
            changed.clear();
            return now;
        };
        QVERIFY(run.toggle(Input::B));
        QCOMPARE(counts(), (QList<int>{1, 0, 0, 1}));
        QVERIFY(!run.tick()); // no run: the timer does not tick
        QCOMPARE(counts(), (QList<int>{0, 0, 0, 0}));
        run.pressRun();
        QCOMPARE(counts(), (QList<int>{1, 1, 0, 1}));
        QVERIFY(!run.toggle(Input::A));
        QCOMPARE(counts(), (QList<int>{0, 0, 0, 0}));
        for (int s = 0; s < OneBitRun::lastStep; ++s) {
            QVERIFY(run.tick());
            QCOMPARE(stepped.takeFirst().at(0).toInt(), s);
            QCOMPARE(counts(), (QList<int>{0, 0, 0, 1}));
        }
        // The last step ends the run: a view shown the step finds it done.
        Phase shownAt = Phase::Ready;
        connect(&run, &OneBitRun::stepped, this, [&] { shownAt = run.phase(); });
        QVERIFY(run.tick());
        QCOMPARE(stepped.takeFirst().at(0).toInt(), int(OneBitRun::lastStep));
        QCOMPARE(counts(), (QList<int>{0, 1, 0, 1}));
        QCOMPARE(shownAt, Phase::Done);
        QCOMPARE(run.phase(), Phase::Done);
    }
};

QTEST_GUILESS_MAIN(tst_onebitrun)
#include "tst_onebitrun.moc"
