// The window layer on a small window of its own: timers, surface drawing and
// the real mouse path from pixels to handlers.

#include "support/harness.h"
#include "winlayer/form.h"

#include <QTest>
#include <QTimer>

namespace {

class Sample : public Form {
public:
    explicit Sample(Program &program)
        : Form(program, "frmSample", {WindowStyle::Screen, 15360, 11520, "bubbles", "Sample"}) {
        onClick("lblHit", [this] {
            ++clicks;
            if (unloadOnClick)
                unload();
        });
        onMouseDown("lblHit", [this] { ++presses; });
        onTick("Timer1", [this] { ++ticks; });
        onFormClick([this] { ++backgroundClicks; });
    }
    int clicks = 0, presses = 0, ticks = 0, backgroundClicks = 0;
    bool unloadOnClick = false;

protected:
    QList<Design> layout() const override {
        return {Design::label("lblHit", 1500, 1500, 1500, 750, "hit").clickable().filled(),
                Design::label("lblCover", 2700, 1500, 1500, 750, "over"), Design::timer("Timer1")};
    }
};

// A window that stays shown when it is closed from outside.
class Steadfast : public Sample {
public:
    using Sample::Sample;
    void closedFromOutside() override { ++closes; }
    int closes = 0;
};

QTimer *qtTimerOf(Control &timer) {
    return timer.findChild<QTimer *>();
}

} // namespace

class tst_formlayer : public QObject {
    Q_OBJECT
private slots:
    void timersFollowIntervalAndEnabled() {
        Harness h;
        Sample form(h.program);
        Control &timer = form.ctl("Timer1");
        QTimer *t = qtTimerOf(timer);
        QVERIFY(!t->isActive()); // interval 0 at design time
        timer.setInterval(500);
        QVERIFY(t->isActive());
        QCOMPARE(t->interval(), 500);
        QCOMPARE(t->timerType(), Qt::PreciseTimer);
        timer.setEnabled(false); // suspends without touching the interval
        QVERIFY(!t->isActive());
        QCOMPARE(timer.interval(), 500);
        timer.setEnabled(true);
        QVERIFY(t->isActive());
        timer.setInterval(0);
        QVERIFY(!t->isActive());
        timer.tick(); // a tick delivered by a test reaches the handler
        QCOMPARE(form.ticks, 1);
    }

    void unloadStopsTheTimerAndLoadRecreatesTheDesign() {
        Harness h;
        Sample form(h.program);
        form.ctl("Timer1").setInterval(500);
        form.ctl("lblHit").setCaption("changed");
        form.unload();
        QVERIFY(!form.isLoaded());
        QCOMPARE(form.ctl("lblHit").caption(), QStringLiteral("hit"));
        QCOMPARE(form.ctl("Timer1").interval(), 0);
    }

    void drawingStaysUntilRefresh() {
        Harness h;
        Sample form(h.program);
        form.show();
        form.setDrawWidth(4);
        form.setDrawColor(Qt::red);
        form.drawLine(0, 0, 1500, 1500);
        QCOMPARE(form.drawing().size(), 1);
        QCOMPARE(form.drawing().first().width, 4);
        form.window()->repaint(); // an ordinary repaint keeps it
        QCOMPARE(form.drawing().size(), 1);
        form.Refresh();
        QVERIFY(form.drawing().isEmpty());
    }

    // The fonts made ready while a screen shows are those its steps draw in,
    // the bold text of a button whose run has started among them.
    void everyFontAButtonShowsIsAmongThoseInUse() {
        Harness h;
        h.toNbit(8, true);
        int buttons = 0;
        for (Form *f : h.program.forms()) {
            const QList<QFont> fonts = f->fontsInUse();
            for (Control *c : f->controls()) {
                if (c->kind() != Kind::Button)
                    continue;
                ++buttons;
                const bool designed = c->fontBold();
                for (const bool bold : {designed, !designed}) {
                    c->setFontBold(bold);
                    QVERIFY2(fonts.contains(c->widget()->font()), qPrintable(c->name()));
                }
                c->setFontBold(designed);
            }
        }
        QVERIFY(buttons > 0);
    }

    void mouseClicksReachTheControlUnderThePointer() {
        Harness h(QSize(1024, 768));
        h.display.setHostArea(QRect(0, 0, 2048, 1536)); // scale 2
        Sample form(h.program);
        form.show();
        QWidget *w = form.window();
        const QPoint onHit = form.toPixels().map(QPointF(2250, 1875)).toPoint();
        QCOMPARE(onHit, QPoint(300, 250));
        QTest::mouseClick(w, Qt::LeftButton, {}, onHit);
        QCOMPARE(form.clicks, 1);
        QCOMPARE(form.presses, 1);
        QTest::mouseMove(w, onHit);
        QCOMPARE(w->cursor().shape(), Qt::BitmapCursor); // the hand
        const QPoint onCover = form.toPixels().map(QPointF(3000, 1875)).toPoint();
        QTest::mouseClick(w, Qt::LeftButton, {}, onCover); // a label without a handler on top
        QCOMPARE(form.clicks, 1);
        QTest::mouseMove(w, onCover);
        QCOMPARE(w->cursor().shape(), Qt::ArrowCursor);
        form.ctl("lblHit").setEnabled(false);
        QTest::mouseClick(w, Qt::LeftButton, {}, onHit);
        QCOMPARE(form.clicks, 1);
    }

    void theBareWindowTakesItsOwnClicks() {
        Harness h;
        Sample form(h.program);
        form.show();
        QWidget *w = form.window();
        const QPoint bare = form.toPixels().map(QPointF(9000, 9000)).toPoint();
        QTest::mouseClick(w, Qt::LeftButton, {}, bare);
        QCOMPARE(form.backgroundClicks, 1);
        QTest::mouseMove(w, bare);
        QCOMPARE(w->cursor().shape(), Qt::BitmapCursor); // it takes clicks: the hand
        // Pressed on a control and released on the bare window is no click at all.
        const QPoint onHit = form.toPixels().map(QPointF(2250, 1875)).toPoint();
        QTest::mousePress(w, Qt::LeftButton, {}, onHit);
        QTest::mouseRelease(w, Qt::LeftButton, {}, bare);
        QCOMPARE(form.backgroundClicks, 1);
        QCOMPARE(form.clicks, 0);
    }

    void aDiscardedSurfaceIgnoresWhatStillReachesIt() {
        Harness h;
        Sample form(h.program);
        form.show();
        QPointer<QWidget> old = form.window();
        form.unload();
        form.show(); // a new surface for the same window
        QVERIFY(old && old != form.window());
        const QPoint onHit = form.toPixels().map(QPointF(2250, 1875)).toPoint();
        QTest::mouseClick(old, Qt::LeftButton, {}, onHit);
        old->resize(old->size() + QSize(1, 1));
        old->repaint();
        QCOMPARE(form.clicks, 0);
    }

    void aClickThatUnloadsItsWindowIsSafe() {
        Harness h;
        Sample form(h.program);
        form.unloadOnClick = true;
        form.show();
        QPointer<QWidget> w = form.window();
        QTest::mouseClick(w, Qt::LeftButton, {},
                          form.toPixels().map(QPointF(2250, 1875)).toPoint());
        QCOMPARE(form.clicks, 1);
        QVERIFY(!form.isLoaded());
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(w.isNull());
    }

    // A native window destroyed from outside is a close from outside; a window
    // that the close leaves shown stands on a new native window.
    void aDestroyedNativeWindowIsAClose() {
        Harness h;
        Sample plain(h.program);
        plain.show();
        QVERIFY(plain.nativeWindowDestroyed(plain.window()->winId()));
        QVERIFY(!plain.isLoaded()); // as a close from outside does by default

        Steadfast form(h.program);
        form.show();
        const WId gone = form.window()->winId();
        QVERIFY(!form.nativeWindowDestroyed(gone + 1));
        QCOMPARE(form.closes, 0);
        QVERIFY(form.nativeWindowDestroyed(gone));
        QCOMPARE(form.closes, 1);
        QVERIFY(form.isVisible());
        QVERIFY(form.window()->isVisible());
        QVERIFY(form.window()->winId() != gone);
        QVERIFY(!form.nativeWindowDestroyed(gone)); // told twice
        QCOMPARE(form.closes, 1);
    }
};

QTEST_MAIN(tst_formlayer)
#include "tst_formlayer.moc"
