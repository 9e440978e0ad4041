// Painting and the student's steps ask the display nothing: the host area is
// read at start-up and when the screen changes, and kept.

#include "nbit/adderfacts.h"

#include <QTest>

using namespace facts;

namespace {

// Every shown window painted whole, as a newly exposed screen would be.
void paintAll(Harness &h) {
    QCoreApplication::processEvents();
    for (Form *f : h.program.forms())
        if (f->isVisible())
            f->window()->grab();
}

// The pointer over the cover, back and forth between the bare background and
// the Basque flag.
void movesOverCover(Harness &h, int moves) {
    Form &cover = h.form("frmPortada");
    QWidget *w = cover.window();
    const QPoint bare = cover.toPixels().map(QPointF(2000, 2000)).toPoint();
    const QPoint flag = cover.toPixels().map(QPointF(7600, 4400)).toPoint();
    for (int i = 0; i < moves; ++i) {
        QTest::mouseMove(w, i % 4 == 3 ? flag : bare + QPoint(i, i));
        paintAll(h);
    }
}

void runToEnd(Harness &h, const QString &form) {
    h.click(form, "cmdBatu");
    paintAll(h);
    while (h.ctl(form, "Timer1").interval() > 0) {
        h.ctl(form, "Timer1").tick();
        paintAll(h);
    }
}

} // namespace

class tst_paintqueries : public QObject {
    Q_OBJECT
private slots:
    void runsAndMovesAskTheDisplayNothing_data() {
        QTest::addColumn<QSize>("screen");
        QTest::newRow("designed size") << QSize(1024, 768);
        QTest::newRow("switched from 1920x1080") << QSize(1920, 1080);
    }
    void runsAndMovesAskTheDisplayNothing() {
        QFETCH(QSize, screen);
        Harness h(screen);
        h.toCover(); // start-up, and the switch where the screen needs one
        paintAll(h);
        const int atStart = h.display.queries;

        movesOverCover(h, 20);
        QVERIFY(h.form("frmPortada").ctl("imgSIkur").visible()); // the moves did reach it
        h.click("frmPortada", "imgSIkur");
        h.click("frmAukera", "cmdBitbat1");
        for (const char *input : {"lblA0", "lblC0"})
            h.click("frmBitbat", input);
        runToEnd(h, "frmBitbat");
        QCOMPARE(h.ctl("frmBitbat", "cmdBatu").caption(), QStringLiteral("GARBITU"));
        h.click("frmBitbat", "imgAurr");
        h.click("frmAukera", "cmdNBit1");
        h.click("frmZenbat", "Option7");
        h.click("frmZenbat", "cmdOnartu");
        enter(h, 8, 181, 110);
        runToEnd(h, "frmNbit");
        QCOMPARE(nbit(h, "cmdBatu").caption(), QStringLiteral("GARBITU")); // the run ended

        QCOMPARE(h.display.queries, atStart);
    }

    void aScreenChangeIsReadOnceAndFollowed() {
        Harness h;
        h.toCover();
        const int atStart = h.display.queries;
        h.display.setHostArea(QRect(0, 0, 1920, 1080));
        QVERIFY(h.display.queries > atStart);
        QCOMPARE(h.program.hostArea(), QRect(0, 0, 1920, 1080));
        QCOMPARE(h.form("frmPortada").window()->geometry(), QRect(0, 0, 1920, 1080));
        const int afterChange = h.display.queries;
        paintAll(h);
        QCOMPARE(h.display.queries, afterChange);
    }
};

QTEST_MAIN(tst_paintqueries)
#include "tst_paintqueries.moc"
