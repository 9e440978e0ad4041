// A block of the n-bit screen opened on its own in the one-bit trainer.

#include "nbit/adderfacts.h"

#include <QTest>

using namespace facts;

namespace {

Control &oneBit(Harness &h, const QString &control) {
    return h.ctl(QStringLiteral("frmBitbat"), control);
}

// Opens a block, reads the one-bit screen's inputs and returns to the n-bit screen.
QString opened(Harness &h, int block, const QString &input) {
    if (!h.click("frmNbit", QStringLiteral("lblBatura%1").arg(block)))
        return QStringLiteral("not opened");
    const QString caption = oneBit(h, input).caption();
    h.click("frmBitbat", "imgAurr2");
    return caption;
}

} // namespace

class tst_drilldown : public QObject {
    Q_OBJECT
private slots:
    void opensTheStageWithItsInputs() {
        Harness h;
        h.toNbit(3, true);
        h.click("frmNbit", "lblA2");
        h.click("frmNbit", "lblB2");
        const QStringList before = snapshot(h.form("frmNbit"));
        QVERIFY(h.click("frmNbit", "lblBatura2"));
        Form &stage = h.form("frmBitbat");
        QVERIFY(stage.isVisible());
        QVERIFY(stage.stackOrder() > h.form("frmNbit").stackOrder());
        QCOMPARE(oneBit(h, "lblA0").caption(), QStringLiteral("1"));
        QCOMPARE(oneBit(h, "lblB0").caption(), QStringLiteral("1"));
        QCOMPARE(oneBit(h, "lblC0").caption(), QStringLiteral("0"));
        // Row 3 of the table: carry-in 0, A 1, B 1.
        QCOMPARE(oneBit(h, "imgZirk").top(), oneBit(h, "lblTaula3").top() + 3 * 480);
        for (const char *icon : {"imgEtxe", "imgAurr", "imgBukatu"})
            QVERIFY(!oneBit(h, icon).visible());
        QVERIFY(oneBit(h, "imgAurr2").visible());
        for (const char *input : {"lblA0", "lblB0", "lblC0"}) {
            QVERIFY(!h.click("frmBitbat", input));
            QCOMPARE(oneBit(h, input).borderStyle(), 0);
        }
        QCOMPARE(oneBit(h, "lblA0").caption(), QStringLiteral("1"));

        // The return icon uncovers the n-bit screen as it was.
        QVERIFY(h.click("frmBitbat", "imgAurr2"));
        QVERIFY(!stage.isLoaded());
        QVERIFY(h.form("frmNbit").isVisible());
        QCOMPARE(snapshot(h.form("frmNbit")), before);
    }

    // After a run with a single carry, into the block of bit `into`, only that
    // block opens with carry-in 1; before any run every block opens with 0.
    void carryInOfEveryBlock_data() {
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("into"); // 0: no run
        for (int w = 2; w <= 8; ++w)
            for (int into = 0; into < w; ++into)
                QTest::addRow("%d bits, carry into bit %d", w, into) << w << into;
    }
    void carryInOfEveryBlock() {
        QFETCH(int, width);
        QFETCH(int, into);
        Harness h;
        h.toNbit(width, true);
        if (into == 0) {
            enter(h, width, limit(width), limit(width));
        } else {
            const int both = 1 << (into - 1);
            enter(h, width, both, both);
            normalRun(h, width);
            QCOMPARE(add(width, both, both).carries[into - 1], QStringLiteral("1"));
        }
        for (int j = 0; j < width; ++j) {
            const int block = blockOf(width, j);
            const QString expected = into != 0 && j == into ? "1" : "0";
            QCOMPARE(opened(h, block, "lblC0"), expected);
        }
    }

    void blockFourReadsTheWireItStandsOn_data() {
        QTest::addColumn<int>("width");
        QTest::addColumn<QString>("source");
        QTest::newRow("6 bits") << 6 << "lblEm22";
        QTest::newRow("8 bits") << 8 << "lblEm7";
    }
    // Block 4 opens with the carry shown on the wire it stands on at this
    // width, whether a carry came through or not.
    void blockFourReadsTheWireItStandsOn() {
        QFETCH(int, width);
        QFETCH(QString, source);
        for (const int b : {1, 0}) { // a carry through every stage, or none
            Harness h;
            h.toNbit(width, true);
            enter(h, width, limit(width), b);
            normalRun(h, width);
            const QString carry = QString::number(b);
            QVERIFY(nbit(h, source).visible());
            QCOMPARE(nbit(h, source).caption(), carry);
            QCOMPARE(opened(h, 4, "lblC0"), carry);
        }
    }

    void blockEightAlwaysOpensWithCarryInZero_data() { widthRows(6); }
    void blockEightAlwaysOpensWithCarryInZero() {
        QFETCH(int, width);
        Harness h;
        h.toNbit(width, true);
        enter(h, width, limit(width), limit(width));
        normalRun(h, width);
        for (const QString &label : allCarryLabels)
            nbit(h, label).setCaption("1");
        QCOMPARE(opened(h, 8, "lblC0"), QStringLiteral("0"));
        QCOMPARE(opened(h, 8, "lblA0"), QStringLiteral("1"));
        QCOMPARE(opened(h, 8, "lblB0"), QStringLiteral("1"));
    }

    // Closed from outside, a stage's one-bit screen goes the way of its return
    // icon, in its own run too, and the n-bit screen under it stays as it was;
    // opened from the menu, it still goes the way of its exit icon.
    void closedFromOutside_data() {
        QTest::addColumn<bool>("stage");
        QTest::addColumn<int>("ticks"); // of its own run before the close; -1: no run
        QTest::newRow("a stage, idle") << true << -1;
        QTest::newRow("a stage, in its run") << true << 4;
        QTest::newRow("a stage, after its run") << true << 13;
        QTest::newRow("from the menu, idle") << false << -1;
        QTest::newRow("from the menu, in a run") << false << 4;
    }
    void closedFromOutside() {
        QFETCH(bool, stage);
        QFETCH(int, ticks);
        Harness h;
        h.toNbit(8, true);
        enter(h, 8, 181, 110);
        normalRun(h, 8);
        const QStringList before = snapshot(h.form("frmNbit"));
        // A stage's run first, which the one-bit screen remembers.
        QVERIFY(h.click("frmNbit", "lblBatura4"));
        if (!stage) {
            QVERIFY(h.click("frmBitbat", "cmdBatu"));
            for (int i = 0; i < 13; ++i)
                oneBit(h, "Timer1").tick();
            QVERIFY(h.click("frmBitbat", "imgAurr2"));
            QVERIFY(h.click("frmNbit", "imgAurr"));
            QVERIFY(h.click("frmAukera", "cmdBitbat1"));
        }
        if (ticks >= 0) {
            QVERIFY(h.click("frmBitbat", "cmdBatu"));
            for (int i = 0; i < ticks; ++i)
                oneBit(h, "Timer1").tick();
        }
        h.form("frmBitbat").closedFromOutside();
        QVERIFY(!h.form("frmBitbat").isLoaded());
        QCOMPARE(h.ending.ended, !stage);
        if (stage) {
            QVERIFY(h.form("frmNbit").isVisible());
            QCOMPARE(snapshot(h.form("frmNbit")), before);
        }
    }

    void threeBitRoadOfTheOverview() {
        Harness h;
        h.toNbit(3, true);
        enter(h, 3, 3, 1);
        normalRun(h, 3);
        QVERIFY(h.click("frmNbit", "lblBatura2"));
        QCOMPARE(oneBit(h, "lblA0").caption(), QStringLiteral("1"));
        QCOMPARE(oneBit(h, "lblB0").caption(), QStringLiteral("0"));
        QCOMPARE(oneBit(h, "lblC0").caption(), QStringLiteral("1"));
        // Row 6: carry-in 1, A 1, B 0.
        QCOMPARE(oneBit(h, "imgZirk").top(), oneBit(h, "lblTaula3").top() + 6 * 480);
    }
};

QTEST_MAIN(tst_drilldown)
#include "tst_drilldown.moc"
