// Exercise mode on the one-bit trainer as the student sees it: the mode
// button, the drawn inputs with the answer hidden, the prediction toggles, the
// check's marks, the score, and what a screen reader is told.

#include "onebit/frmBitbat.h"
#include "support/harness.h"

#include <QTest>

namespace {

const QString bitbat = QStringLiteral("frmBitbat");
const QStringList inputs{"lblA0", "lblB0", "lblC0"};
const QStringList hiddenUntilTheRun{"lblS0",  "shpS",    "lblCout0", "shpCout", "lblAND",
                                    "lblXOR", "lblAND2", "lblXOR2",  "lblOR"};
const QStringList predictions{"lblIragS", "lblIragCout"};
const QStringList marks{"shpIragS", "shpIragCout"};
const QColor green(0, 128, 0), red(255, 0, 0);

Control &at(const Harness &h, const QString &name) {
    return h.ctl(bitbat, name);
}

// Clicks the inputs whose caption is not the wanted bit: A, B, carry-in.
void setInputs(const Harness &h, const QString &abc) {
    for (int i = 0; i < 3; ++i)
        if (at(h, inputs[i]).caption() != abc.at(i))
            QVERIFY(h.click(bitbat, inputs[i]));
}

void check(const Harness &h) {
    QVERIFY(h.click(bitbat, "cmdBatu"));
    for (int i = 0; i < 13; ++i)
        at(h, "Timer1").tick();
}

} // namespace

class tst_bitbatexercise : public QObject {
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
        h.toOneBit(basque);
        QCOMPARE(at(h, "cmdAriketa").caption(), caption);
        QVERIFY(at(h, "cmdAriketa").visible());
        QVERIFY(!at(h, "cmdAriketa").value());
        for (const QString &name : predictions + marks + QStringList{"lblZuzen"})
            QVERIFY2(!at(h, name).visible(), qPrintable(name));
        QVERIFY(at(h, "imgZirk").visible());
        QCOMPARE(at(h, "cmdBatu").caption(), "+");
    }

    // Entered, the button stays pressed in, the inputs are drawn and free to
    // change, and nothing tells the answer: no marker, no outputs.
    void enteredHidesTheAnswer_data() {
        QTest::addColumn<bool>("basque");
        QTest::addColumn<QString>("check");
        QTest::addColumn<QString>("score");
        QTest::newRow("Basque") << true << "EGIAZTATU"
                                << "Zuzen: 0 / 0";
        QTest::newRow("Spanish") << false << "COMPROBAR"
                                 << "Correctas: 0 / 0";
    }
    void enteredHidesTheAnswer() {
        QFETCH(bool, basque);
        QFETCH(QString, check);
        QFETCH(QString, score);
        Harness h;
        h.toOneBit(basque);
        QVERIFY(h.click(bitbat, "cmdAriketa"));
        QVERIFY(at(h, "cmdAriketa").value());
        QCOMPARE(at(h, "cmdBatu").caption(), check);
        QCOMPARE(at(h, "lblZuzen").caption(), score);
        QVERIFY(at(h, "lblZuzen").visible());
        QVERIFY(!at(h, "imgZirk").visible());
        QCOMPARE(h.program.bitbat().spokenGrid().marked, -1); // nor to a screen reader
        for (const QString &name : hiddenUntilTheRun + marks)
            QVERIFY2(!at(h, name).visible(), qPrintable(name));
        for (const QString &name : predictions) {
            QVERIFY(at(h, name).visible() && at(h, name).enabled());
            QCOMPARE(at(h, name).caption(), "0");
            QCOMPARE(at(h, name).borderStyle(), 0);
        }
        for (const QString &name : inputs) {
            QVERIFY(at(h, name).enabled());
            QCOMPARE(at(h, name).borderStyle(), at(h, name).caption() == "1" ? 1 : 0);
        }
        // The inputs can still change; the marker stays unseen.
        QVERIFY(h.click(bitbat, "lblA0"));
        QVERIFY(!at(h, "imgZirk").visible());
        // Left, the screen is back as it loads, the button out again.
        QVERIFY(h.click(bitbat, "cmdAriketa"));
        QVERIFY(!at(h, "cmdAriketa").value());
        QVERIFY(at(h, "imgZirk").visible());
        QCOMPARE(at(h, "cmdBatu").caption(), "+");
        for (const QString &name : inputs)
            QCOMPARE(at(h, name).caption(), "0");
        for (const QString &name : predictions + QStringList{"lblZuzen"})
            QVERIFY(!at(h, name).visible());
    }

    // The check runs the usual animation, then frames each prediction green
    // or red beside the output it predicted, puts the marker on the row, and
    // counts the exercise; the news says how it went.
    void checkMarksEachPrediction_data() {
        QTest::addColumn<QString>("abc");
        QTest::addColumn<QStringList>("clicked");
        QTest::addColumn<QList<QColor>>("colours"); // S, carry-out
        QTest::addColumn<QString>("score");
        QTest::addColumn<QString>("news");
        QTest::newRow("both right")
            << "110" << QStringList{"lblIragCout"} << QList<QColor>{green, green} << "Zuzen: 1 / 1"
            << "2 zifratik 2 zuzen. Zuzen: 1 / 1";
        QTest::newRow("S wrong") << "100" << QStringList{} << QList<QColor>{red, green}
                                 << "Zuzen: 0 / 1"
                                 << "2 zifratik 1 zuzen. S: 1 izan behar zuen. Zuzen: 0 / 1";
        QTest::newRow("S toggled back, wrong")
            << "111" << QStringList{"lblIragCout", "lblIragS", "lblIragS"}
            << QList<QColor>{red, green} << "Zuzen: 0 / 1"
            << "2 zifratik 1 zuzen. S: 1 izan behar zuen. Zuzen: 0 / 1";
        QTest::newRow("both wrong")
            << "011" << QStringList{"lblIragS"} << QList<QColor>{red, red} << "Zuzen: 0 / 1"
            << "2 zifratik 0 zuzen. S: 0 izan behar zuen. irteerako eramana: 1 izan behar zuen. "
               "Zuzen: 0 / 1";
    }
    void checkMarksEachPrediction() {
        QFETCH(QString, abc);
        QFETCH(QStringList, clicked);
        QFETCH(QList<QColor>, colours);
        QFETCH(QString, score);
        QFETCH(QString, news);
        Harness h;
        h.toOneBit(true);
        QVERIFY(h.click(bitbat, "cmdAriketa"));
        setInputs(h, abc);
        for (const QString &p : clicked)
            QVERIFY(h.click(bitbat, p));
        QVERIFY(h.click(bitbat, "cmdBatu"));
        // During the check: the predictions shut, the button out of reach,
        // the answer still hidden.
        for (const QString &name : predictions)
            QVERIFY(!at(h, name).enabled());
        QVERIFY(!at(h, "cmdAriketa").enabled());
        for (int i = 0; i < 12; ++i)
            at(h, "Timer1").tick();
        QVERIFY(!at(h, "imgZirk").visible());
        QVERIFY(!at(h, "shpIragS").visible());
        at(h, "Timer1").tick();

        for (int i = 0; i < 2; ++i) {
            QVERIFY(at(h, marks[i]).visible());
            QCOMPARE(at(h, marks[i]).borderColor(), colours[i]);
        }
        QVERIFY(at(h, "imgZirk").visible());
        QCOMPARE(h.program.bitbat().spokenGrid().marked, h.program.bitbat().run().markedRow());
        QCOMPARE(at(h, "imgZirk").top(),
                 3720 + 480 * (4 * abc.mid(2, 1).toInt() + 2 * abc.mid(0, 1).toInt() +
                               abc.mid(1, 1).toInt()));
        QVERIFY(at(h, "lblS0").visible() && at(h, "lblCout0").visible());
        QCOMPARE(at(h, "cmdBatu").caption(), "HURRENGOA");
        QCOMPARE(at(h, "lblZuzen").caption(), score);
        QVERIFY(at(h, "cmdAriketa").enabled());
        const QString said = h.form(bitbat).spokenNews();
        QVERIFY2(said.endsWith(news), qPrintable(said));
    }

    // The next exercise draws other inputs, hides the answer again and keeps
    // the score; the score lasts while the trainer is left and opened again.
    void nextAndTheScoreLasts() {
        Harness h;
        h.toOneBit(false);
        QVERIFY(h.click(bitbat, "cmdAriketa"));
        setInputs(h, "000");
        check(h);
        QCOMPARE(at(h, "lblZuzen").caption(), "Correctas: 1 / 1");
        QCOMPARE(at(h, "cmdBatu").caption(), "SIGUIENTE");
        QVERIFY(h.click(bitbat, "cmdBatu"));
        QStringList drawn;
        for (const QString &name : inputs)
            drawn << at(h, name).caption();
        QVERIFY(drawn.join("") != "000");
        QVERIFY(!at(h, "imgZirk").visible());
        for (const QString &name : marks + hiddenUntilTheRun)
            QVERIFY(!at(h, name).visible());
        QCOMPARE(at(h, "cmdBatu").caption(), "COMPROBAR");
        QCOMPARE(at(h, "lblZuzen").caption(), "Correctas: 1 / 1");

        QVERIFY(h.click(bitbat, "imgAurr"));
        h.toOneBit(false);
        QVERIFY(!at(h, "lblZuzen").visible());
        QVERIFY(h.click(bitbat, "cmdAriketa"));
        QCOMPARE(at(h, "lblZuzen").caption(), "Correctas: 1 / 1");
    }

    // The teacher's choice opens the trainer in exercise mode; a stage of the
    // n-bit trainer never is one and has no mode button.
    void teachersChoiceAndStages() {
        Harness h;
        h.program.setExerciseByDefault(true);
        h.toOneBit(true);
        QVERIFY(at(h, "cmdAriketa").value());
        QCOMPARE(at(h, "cmdBatu").caption(), "EGIAZTATU");
        QVERIFY(!at(h, "imgZirk").visible());
        QVERIFY(h.click(bitbat, "imgAurr"));

        h.toNbit(2, true);
        QVERIFY(h.click("frmNbit", "cmdAriketa")); // out, so that the block opens
        QVERIFY(h.click("frmNbit", "lblBatura1"));
        QVERIFY(!at(h, "cmdAriketa").visible());
        QVERIFY(at(h, "imgZirk").visible());
        QCOMPARE(at(h, "cmdBatu").caption(), "+");
        for (const QString &name : predictions + QStringList{"lblZuzen"})
            QVERIFY(!at(h, name).visible());
    }

    // Screen readers: the mode button is a toggle checked while on, each
    // prediction a check box named for the output it predicts, the score
    // readable as it stands.
    void spokenNames_data() {
        QTest::addColumn<bool>("basque");
        QTest::addColumn<QStringList>("names"); // button, S, carry-out, score
        QTest::newRow("Basque") << true
                                << QStringList{"Ariketa", "S baturaren iragarpena",
                                               "Irteerako eramanaren iragarpena", "Zuzen: 0 / 0"};
        QTest::newRow("Spanish") << false
                                 << QStringList{"Ejercicio", "Predicción de la suma S",
                                                "Predicción del acarreo de salida",
                                                "Correctas: 0 / 0"};
    }
    void spokenNames() {
        QFETCH(bool, basque);
        QFETCH(QStringList, names);
        Harness h;
        h.toOneBit(basque);
        const Form &f = h.form(bitbat);
        QCOMPARE(f.spoken(at(h, "cmdAriketa")).role, QAccessible::CheckBox);
        QVERIFY(!f.spoken(at(h, "cmdAriketa")).checked());
        QVERIFY(h.click(bitbat, "cmdAriketa"));
        QVERIFY(f.spoken(at(h, "cmdAriketa")).checked());
        const QStringList controls{"cmdAriketa", "lblIragS", "lblIragCout", "lblZuzen"};
        for (int i = 0; i < controls.size(); ++i)
            QCOMPARE(f.spoken(at(h, controls[i])).name, names[i]);
        QCOMPARE(f.spoken(at(h, "lblIragS")).role, QAccessible::CheckBox);
        QVERIFY(h.click(bitbat, "lblIragS"));
        QVERIFY(f.spoken(at(h, "lblIragS")).checked());
    }
};

QTEST_MAIN(tst_bitbatexercise)
#include "tst_bitbatexercise.moc"
