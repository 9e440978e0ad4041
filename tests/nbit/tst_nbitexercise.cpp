// Exercise mode on the n-bit trainer as the student sees it: the drawn
// operands with the decimal sum and "OVERFLOW" hidden, the prediction toggles
// over the result row, the check's marks, the score, and what a screen reader
// is told.

#include "model/rippleRun.h"
#include "model/stagemap.h"
#include "nbit/frmNbit.h"
#include "support/harness.h"

#include <QTest>

namespace {

const QString nbitForm = QStringLiteral("frmNbit");
const QColor green(0, 128, 0), red(255, 0, 0);

Control &at(const Harness &h, const QString &name) {
    return h.ctl(nbitForm, name);
}

// The toggle over the result row's digit that digit d of an exercise stands
// for, and its mark: the sum digits, then the digit after them for the carry
// out, which at 8 bits is the overflow digit.
QString placeOf(int width, int d) {
    return d == nbit::maxWidth && width == nbit::maxWidth ? QStringLiteral("Ov")
                                                          : QStringLiteral("S%1").arg(d);
}
QString toggleOf(int width, int d) {
    return "lblIrag" + placeOf(width, d);
}
QString markOf(int width, int d) {
    return "shpIrag" + placeOf(width, d);
}

// Clicks the operand bits that differ from the values wanted.
void setOperands(const Harness &h, int width, int a, int b) {
    for (int bit = 0; bit < width; ++bit) {
        const int block = nbit::blockOf(width, bit);
        for (const auto &[name, value] : {std::pair{"lblA", a}, std::pair{"lblB", b}}) {
            const QString label = name + QString::number(block);
            if (at(h, label).caption().toInt() != ((value >> bit) & 1))
                QVERIFY(h.click(nbitForm, label));
        }
    }
}

void finishRun(const Harness &h) {
    while (at(h, "Timer1").interval() > 0)
        at(h, "Timer1").tick();
}

} // namespace

class tst_nbitexercise : public QObject {
    Q_OBJECT
private slots:
    // Off, the screen is the one it always was, with the mode button beside.
    void offShowsNothingOfIt_data() {
        QTest::addColumn<bool>("basque");
        QTest::addColumn<QString>("caption");
        QTest::newRow("Basque") << true << "ARIKETA";
        QTest::newRow("Spanish") << false << "EJERCICIO";
    }
    void offShowsNothingOfIt() {
        QFETCH(bool, basque);
        QFETCH(QString, caption);
        Harness h;
        h.toNbit(4, basque);
        QCOMPARE(at(h, "cmdAriketa").caption(), caption);
        QVERIFY(at(h, "cmdAriketa").visible() && !at(h, "cmdAriketa").value());
        QVERIFY(!at(h, "lblZuzen").visible());
        for (const char *place : {"Ov", "S0", "S1", "S2", "S3", "S4", "S5", "S6", "S7"})
            QVERIFY(!at(h, QString("lblIrag") + place).visible() &&
                    !at(h, QString("shpIrag") + place).visible());
        setOperands(h, 4, 9, 9);
        QCOMPARE(at(h, "lblHamartarS").caption(), "18");
        QVERIFY(at(h, "lblOverflow").visible());
    }

    // Entered, the operands are drawn and free to change, the sum and the
    // overflow unseen whatever they are, a toggle over each digit of the sum
    // and the carry out, the blocks shut and step by step out of reach.
    void enteredHidesTheAnswer_data() {
        QTest::addColumn<int>("width");
        QTest::addColumn<bool>("basque");
        QTest::addColumn<QString>("check");
        QTest::newRow("2 bits, Basque") << 2 << true << "EGIAZTATU";
        QTest::newRow("4 bits, Spanish") << 4 << false << "COMPROBAR";
        QTest::newRow("8 bits, Basque") << 8 << true << "EGIAZTATU";
    }
    void enteredHidesTheAnswer() {
        QFETCH(int, width);
        QFETCH(bool, basque);
        QFETCH(QString, check);
        Harness h;
        h.toNbit(width, basque);
        QVERIFY(h.click(nbitForm, "cmdAriketa"));
        QVERIFY(at(h, "cmdAriketa").value());
        QCOMPARE(at(h, "cmdBatu").caption(), check);
        QVERIFY(!at(h, "cmdPausoka").enabled());
        QVERIFY(at(h, "lblZuzen").visible());
        const RippleRun &run = h.program.nbit().run();
        QCOMPARE(at(h, "lblHamartarA").caption(),
                 QString::number(run.value(RippleRun::Operand::A)));
        // A toggle over each digit of the sum and the carry out, no other.
        for (int d = 0; d <= width; ++d) {
            const QString toggle = toggleOf(width, d);
            QVERIFY2(at(h, toggle).visible() && at(h, toggle).enabled(), qPrintable(toggle));
            QCOMPARE(at(h, toggle).caption(), "0");
        }
        for (int d = width + 1; d < nbit::maxWidth; ++d)
            QVERIFY(!at(h, toggleOf(width, d)).visible());
        QCOMPARE(at(h, "lblIragOv").visible(), width == nbit::maxWidth);
        // Whatever the operands, neither the sum nor the overflow shows.
        setOperands(h, width, (1 << width) - 1, 1);
        QCOMPARE(at(h, "lblHamartarS").caption(), "?");
        QVERIFY(!at(h, "lblOverflow").visible());
        QVERIFY(!at(h, QStringLiteral("lblBatura%1").arg(nbit::blockOf(width, 0))).enabled());
        QVERIFY(!h.click(nbitForm, "cmdPausoka"));
    }

    // The check runs the usual ripple, which fills the real digits over the
    // predictions; at its end every digit is framed green or red, the sum and
    // the overflow show, and the exercise counts.
    void checkMarksEachDigit_data() {
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("a");
        QTest::addColumn<int>("b");
        QTest::addColumn<QString>("predicted"); // digits S0 upwards, then the carry out
        QTest::addColumn<QString>("marked");    // R right, W wrong
        QTest::addColumn<QString>("news");
        QTest::newRow("3 + 1, all right")
            << 2 << 3 << 1 << "001"
            << "RRR"
            << "3 + 1 = 4, OVERFLOW. 3 zifratik 3 zuzen. Zuzen: 1 / 1";
        QTest::newRow("11 + 7, s2 wrong") << 4 << 11 << 7 << "01101"
                                          << "RRWRR"
                                          << "11 + 7 = 18, OVERFLOW. 5 zifratik 4 zuzen. "
                                             "S2: 0 izan behar zuen. Zuzen: 0 / 1";
        QTest::newRow("255 + 1, the carry out missed in the overflow digit")
            << 8 << 255 << 1 << "000000000"
            << "RRRRRRRRW"
            << "255 + 1 = 256, OVERFLOW. 9 zifratik 8 zuzen. irteerako eramana: 1 izan behar "
               "zuen. Zuzen: 0 / 1";
        QTest::newRow("5 + 2, no carry, s0 and the carry out wrong")
            << 3 << 5 << 2 << "0111"
            << "WRRW"
            << "5 + 2 = 7. 4 zifratik 2 zuzen. S0: 1 izan behar zuen. irteerako eramana: 0 "
               "izan behar zuen. Zuzen: 0 / 1";
    }
    void checkMarksEachDigit() {
        QFETCH(int, width);
        QFETCH(int, a);
        QFETCH(int, b);
        QFETCH(QString, predicted);
        QFETCH(QString, marked);
        QFETCH(QString, news);
        Harness h;
        h.toNbit(width, true);
        QVERIFY(h.click(nbitForm, "cmdAriketa"));
        setOperands(h, width, a, b);
        const auto toggle = [width](int d) { return toggleOf(width, d); };
        const auto mark = [width](int d) { return markOf(width, d); };
        for (int d = 0; d <= width; ++d)
            if (predicted.at(d) == u'1') {
                QVERIFY(h.click(nbitForm, toggle(d)));
                QCOMPARE(at(h, toggle(d)).borderStyle(), 1);
            }
        QVERIFY(h.click(nbitForm, "cmdBatu"));
        QVERIFY(!at(h, toggle(0)).enabled());
        QVERIFY(!at(h, "cmdAriketa").enabled());
        // Stage 1 worked out: its digit replaces its prediction, the others stay.
        for (int i = 0; i < 3; ++i)
            at(h, "Timer1").tick();
        QVERIFY(!at(h, toggle(0)).visible());
        QVERIFY(!at(h, "lblS0").caption().isEmpty());
        QVERIFY(at(h, toggle(1)).visible());
        QCOMPARE(at(h, "lblHamartarS").caption(), "?");
        QVERIFY(!at(h, mark(0)).visible());
        finishRun(h);

        for (int d = 0; d <= width; ++d) {
            QVERIFY(!at(h, toggle(d)).visible());
            QVERIFY(at(h, mark(d)).visible());
            QCOMPARE(at(h, mark(d)).borderColor(), marked.at(d) == u'R' ? green : red);
        }
        QCOMPARE(at(h, "lblHamartarS").caption(), QString::number(a + b));
        QCOMPARE(at(h, "lblOverflow").visible(), a + b >= (1 << width));
        QCOMPARE(at(h, "cmdBatu").caption(), "HURRENGOA");
        QVERIFY(at(h, "cmdAriketa").enabled());
        QVERIFY(at(h, QStringLiteral("lblBatura%1").arg(nbit::blockOf(width, 0))).enabled());
        QCOMPARE(h.form(nbitForm).spokenNews(), news);
    }

    // The next exercise draws other operands and hides the answer again; the
    // score lasts while the trainer is left and opened again, at another width.
    void nextAndTheScoreLasts() {
        Harness h;
        h.toNbit(3, false);
        QVERIFY(h.click(nbitForm, "cmdAriketa"));
        setOperands(h, 3, 0, 0);
        QVERIFY(h.click(nbitForm, "cmdBatu"));
        finishRun(h);
        QCOMPARE(at(h, "lblZuzen").caption(), "Correctas: 1 / 1");
        QCOMPARE(at(h, "cmdBatu").caption(), "SIGUIENTE");
        QVERIFY(h.click(nbitForm, "cmdBatu"));
        QVERIFY(at(h, "lblHamartarA").caption() != "0" || at(h, "lblHamartarB").caption() != "0");
        QCOMPARE(at(h, "lblHamartarS").caption(), "?");
        QCOMPARE(at(h, "lblS0").caption(), "");
        for (int d = 0; d <= 3; ++d)
            QVERIFY(!at(h, markOf(3, d)).visible() && at(h, toggleOf(3, d)).visible());
        QCOMPARE(at(h, "cmdBatu").caption(), "COMPROBAR");

        QVERIFY(h.click(nbitForm, "imgAurr"));
        h.toNbit(5, false);
        QVERIFY(!at(h, "lblZuzen").visible());
        QVERIFY(h.click(nbitForm, "cmdAriketa"));
        QCOMPARE(at(h, "lblZuzen").caption(), "Correctas: 1 / 1");
        // Left, the screen is as it loads, the score with it unseen.
        QVERIFY(h.click(nbitForm, "cmdAriketa"));
        QCOMPARE(at(h, "lblHamartarA").caption(), "0");
        QCOMPARE(at(h, "cmdBatu").caption(), "+");
        QVERIFY(at(h, "cmdPausoka").enabled());
        QVERIFY(!at(h, "lblZuzen").visible());
    }

    void teachersChoice() {
        Harness h;
        h.program.setExerciseByDefault(true);
        h.toNbit(4, true);
        QVERIFY(at(h, "cmdAriketa").value());
        QCOMPARE(at(h, "cmdBatu").caption(), "EGIAZTATU");
        QCOMPARE(at(h, "lblHamartarS").caption(), "?");
    }

    // Screen readers: each toggle a check box named for the digit it predicts
    // at this width.
    void spokenNames_data() {
        QTest::addColumn<int>("width");
        QTest::addColumn<bool>("basque");
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("name");
        QTest::newRow("s0, Basque") << 4 << true << "lblIragS0"
                                    << "S0 iragarpena";
        QTest::newRow("the carry out at 4 bits, Spanish") << 4 << false << "lblIragS4"
                                                          << "Predicción del acarreo de salida";
        QTest::newRow("s4 at 8 bits, Spanish") << 8 << false << "lblIragS4"
                                               << "Predicción de S4";
        QTest::newRow("the carry out at 8 bits, Basque") << 8 << true << "lblIragOv"
                                                         << "Irteerako eramanaren iragarpena";
    }
    void spokenNames() {
        QFETCH(int, width);
        QFETCH(bool, basque);
        QFETCH(QString, control);
        QFETCH(QString, name);
        Harness h;
        h.toNbit(width, basque);
        QVERIFY(h.click(nbitForm, "cmdAriketa"));
        const Spoken said = h.form(nbitForm).spoken(at(h, control));
        QCOMPARE(said.role, QAccessible::CheckBox);
        QCOMPARE(said.name, name);
        QVERIFY(!said.checked());
        QVERIFY(h.click(nbitForm, control));
        QVERIFY(h.form(nbitForm).spoken(at(h, control)).checked());
    }
};

QTEST_MAIN(tst_nbitexercise)
#include "tst_nbitexercise.moc"
