// The start-up notice, the display switch, the restore notice and the ways the
// program ends.

#include "screens/frmOharra.h"
#include "support/harness.h"

#include <QTest>

class tst_notice : public QObject {
    Q_OBJECT
private slots:
    void atTheDesignSizeNothingIsSwitched() {
        Harness h;
        h.program.start();
        QVERIFY(!h.form("frmOharra").isVisible());
        QVERIFY(h.form("frmPortada").isVisible());
        QCOMPARE(h.program.oharra().ResAldatua, 0);
        QCOMPARE(h.sound.beeps, 1);
        QVERIFY(h.click("frmPortada", "imgBukatu"));
        QVERIFY(h.ending.ended);
        QVERIFY(h.display.calls.isEmpty());
    }

    void otherSizesOfferTheSwitch_data() {
        QTest::addColumn<QSize>("screen");
        QTest::newRow("800x600") << QSize(800, 600);
        QTest::newRow("only the height differs") << QSize(1024, 600);
        QTest::newRow("only the width differs") << QSize(1366, 768);
        QTest::newRow("beyond sixteen bits") << QSize(5120, 3200);
    }
    void otherSizesOfferTheSwitch() {
        QFETCH(QSize, screen);
        Harness h(screen);
        h.program.start();
        Form &notice = h.form("frmOharra");
        QVERIFY(notice.isVisible());
        QVERIFY(!h.form("frmPortada").isLoaded());
        QVERIFY(h.ctl("frmOharra", "lblOharra1").visible());
        QVERIFY(!h.ctl("frmOharra", "lblOharra2").visible());
        QCOMPARE(notice.window()->geometry(), h.display.hostArea());
        // The button sits inside the window, whatever the size.
        const Control &accept = h.ctl("frmOharra", "cmdOnartu1");
        QVERIFY(accept.left() + accept.width() <= notice.width());
        QVERIFY(accept.top() + accept.height() <= notice.height());
    }

    void layoutRuleAt800x600() {
        Harness h(QSize(800, 600));
        h.program.start();
        QCOMPARE(h.form("frmOharra").width(), 12000);
        QCOMPARE(h.form("frmOharra").height(), 9000);
        QCOMPARE(h.ctl("frmOharra", "cmdOnartu1").left(), 4012);
        QCOMPARE(h.ctl("frmOharra", "lblOharra").left(), 2452);
        QCOMPARE(h.ctl("frmOharra", "lblOharra1").left(), 952);
        QCOMPARE(h.ctl("frmOharra", "imgInf").left(), 600);
        QCOMPARE(h.ctl("frmOharra", "lblOharra").top(), 1125);
        QCOMPARE(h.ctl("frmOharra", "lblOharra1").top(), 2250);
        QCOMPARE(h.ctl("frmOharra", "cmdOnartu1").top(), 6000);
        QCOMPARE(h.ctl("frmOharra", "imgInf").top(), 450);
    }

    void switchRestoreNoticeAndRestore() {
        Harness h(QSize(800, 600));
        h.program.start();
        QVERIFY(h.click("frmOharra", "cmdOnartu1"));
        QCOMPARE(h.program.oharra().ResAldatua, -1);
        QCOMPARE(h.display.calls.size(), 1);
        const DEVMODEA &sw = h.display.calls.at(0);
        QCOMPARE(sw.dmSize, 156);
        QCOMPARE(sw.dmFields, 0x00180000u);
        QCOMPARE(sw.dmPelsWidth, 1024u);
        QCOMPARE(sw.dmPelsHeight, 768u);
        QCOMPARE(sw.dmPanningWidth, 0u);
        QCOMPARE(h.display.arguments.at(0).flags, CDS_FULLSCREEN);
        QVERIFY(!h.form("frmOharra").isVisible());
        QVERIFY(h.form("frmPortada").isVisible());

        QVERIFY(h.click("frmPortada", "imgBukatu"));
        QVERIFY(!h.form("frmPortada").isLoaded());
        QVERIFY(!h.ending.ended);
        QVERIFY(h.form("frmOharra").isVisible());
        QVERIFY(!h.ctl("frmOharra", "lblOharra1").visible());
        QVERIFY(h.ctl("frmOharra", "lblOharra2").visible());
        QVERIFY(!h.ctl("frmOharra", "cmdOnartu1").visible());
        QVERIFY(h.ctl("frmOharra", "cmdOnartu2").visible());
        QCOMPARE(h.form("frmOharra").width(), 15360);
        QCOMPARE(h.form("frmOharra").height(), 11520);
        QCOMPARE(h.ctl("frmOharra", "cmdOnartu2").left(), 5692);
        QCOMPARE(h.ctl("frmOharra", "cmdOnartu2").top(), 7680);
        QCOMPARE(h.ctl("frmOharra", "lblOharra").left(), 4132);
        QCOMPARE(h.ctl("frmOharra", "lblOharra").top(), 1440);
        QCOMPARE(h.ctl("frmOharra", "lblOharra2").left(), 2632);
        QCOMPARE(h.ctl("frmOharra", "lblOharra2").top(), 2880);
        QCOMPARE(h.ctl("frmOharra", "imgInf").left(), 768);
        QCOMPARE(h.ctl("frmOharra", "imgInf").top(), 576);

        QVERIFY(h.click("frmOharra", "cmdOnartu2"));
        QVERIFY(h.ending.ended);
        QCOMPARE(h.display.calls.size(), 2);
        const DEVMODEA &back = h.display.calls.at(1);
        QCOMPARE(back.dmPelsWidth, 800u);
        QCOMPARE(back.dmPelsHeight, 600u);
        QCOMPARE(back.dmSize, 156);
        QCOMPARE(back.dmFields, 0x00180000u);
        QCOMPARE(h.display.screenSize(), QSize(800, 600));
    }

    void aFailedSwitchStillRestoresAtTheEnd() {
        Harness h(QSize(800, 600));
        h.display.setFailing(true);
        h.program.start();
        h.click("frmOharra", "cmdOnartu1");
        QVERIFY(h.form("frmPortada").isVisible());
        h.click("frmPortada", "imgBukatu");
        QVERIFY(h.form("frmOharra").isVisible());
        h.click("frmOharra", "cmdOnartu2");
        QVERIFY(h.ending.ended);
        QCOMPARE(h.display.calls.size(), 2);
        QCOMPARE(h.display.calls.at(1).dmPelsWidth, 800u);
    }

    void restoreEndsEvenWithOtherScreensLoaded() {
        Harness h(QSize(800, 600));
        h.toMenu(true);
        h.click("frmAukera", "cmdNBit1");
        QVERIFY(h.click("frmAukera", "imgBukatu"));
        QVERIFY(h.form("frmZenbat").isLoaded());
        QVERIFY(h.click("frmOharra", "cmdOnartu2"));
        QVERIFY(h.ending.ended);
        for (Form *f : h.program.forms())
            QVERIFY2(!f->isLoaded(), qPrintable(f->name()));
        QCOMPARE(h.display.calls.last().dmPelsWidth, 800u);
    }

    void closingFromOutside() {
        // A full-screen window closed by the window manager ends like its exit icon.
        Harness h(QSize(800, 600));
        h.toMenu(true);
        h.form("frmAukera").closedFromOutside();
        QVERIFY(!h.form("frmAukera").isLoaded());
        QVERIFY(h.form("frmOharra").isVisible());
        QVERIFY(h.ctl("frmOharra", "cmdOnartu2").visible());
        // Closing the notice itself restores and ends: no invisible program is left.
        h.form("frmOharra").closedFromOutside();
        QVERIFY(h.ending.ended);
        QCOMPARE(h.display.calls.last().dmPelsWidth, 800u);
    }

    void endingFromOutsideRestoresTheDisplay() {
        Harness h(QSize(800, 600));
        h.toMenu(false);
        h.program.endFromOutside();
        QVERIFY(h.ending.ended);
        QCOMPARE(h.display.screenSize(), QSize(800, 600));
    }
};

QTEST_MAIN(tst_notice)
#include "tst_notice.moc"
