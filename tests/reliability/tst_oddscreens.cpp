// Every window on screens of odd sizes and shapes: the whole design shows,
// uniformly scaled, nothing outside the window.

#include "support/harness.h"

#include <QTest>

namespace {

// Brings a program to the point where the named window is shown.
void reach(Harness &h, const QString &window) {
    // The notice is reached by starting the program, with no further clicks.
    if (window == "frmOharra") {
        h.program.start();
        return;
    }
    if (window == "frmPortada") {
        h.toCover();
        return;
    }
    // Every remaining window lies past the menu.
    h.toMenu(true);
    if (window == "frmZenbat")
        h.click("frmAukera", "cmdNBit1");
    else if (window == "frmBitbat")
        h.click("frmAukera", "cmdBitbat1");
    else if (window == "frmNbit" || window == "frmBalioak")
        h.toNbit(8, true);
    // The value chart is shown over an 8-bit n-bit screen, the widest case.
    if (window == "frmBalioak")
        h.form("frmBalioak").show();
}

} // namespace

class tst_oddscreens : public QObject {
    Q_OBJECT
private slots:
    void wholeDesignShows_data() {
        QTest::addColumn<QSize>("host");
        QTest::addColumn<QString>("window");
        // The hosts mix landscape, portrait, small and very large screens, so both the width and
        // the height can limit the scale.
        const QList<QSize> hosts{{640, 480}, {768, 1024}, {1366, 768}, {3840, 2160}, {800, 600}};
        const QStringList windows{"frmOharra", "frmPortada", "frmAukera", "frmZenbat",
                                  "frmBitbat", "frmNbit",    "frmBalioak"};
        for (const QSize &host : hosts)
            for (const QString &window : windows)
                QTest::addRow("%s %dx%d", qPrintable(window), host.width(), host.height())
                    << host << window;
    }
    void wholeDesignShows() {
        QFETCH(QSize, host);
        QFETCH(QString, window);
        // The notice only shows when the screen is not 1024 by 768.
        Harness h(window == "frmOharra" ? host : QSize(1024, 768));
        h.display.setHostArea(QRect(QPoint(), host));
        reach(h, window);
        Form &form = h.form(window);
        QVERIFY(form.isVisible());
        const QTransform t = form.toPixels();
        // Equal horizontal and vertical factors mean uniform scaling, and a positive factor rules
        // out a mirrored or collapsed canvas.
        QCOMPARE(t.m11(), t.m22());
        QVERIFY(t.m11() > 0);
        QWidget *w = form.window();
        const QRectF inside(QPointF(0, 0), QSizeF(w->size()));
        const QRectF canvas = t.mapRect(QRectF(0, 0, form.width(), form.height()));
        // One pixel of slack on each side absorbs rounding between design units and pixels.
        QVERIFY2(inside.adjusted(-1, -1, 1, 1).contains(canvas),
                 qPrintable(QStringLiteral("canvas %1,%2 %3x%4 in %5x%6")
                                .arg(canvas.x())
                                .arg(canvas.y())
                                .arg(canvas.width())
                                .arg(canvas.height())
                                .arg(w->width())
                                .arg(w->height())));
        // The window itself must also fit inside the host area.
        QVERIFY(QRectF(h.display.hostArea()).adjusted(-1, -1, 1, 1).contains(w->geometry()));
        for (Control *c : form.controls()) {
            // Controls that draw nothing (empty borderless transparent labels, hidden controls,
            // timers) are skipped, as are controls placed in a container.
            const bool showsNothing = c->kind() == Kind::Label && c->caption().isEmpty() &&
                                      !c->props().borderStyle && !c->props().opaque;
            if (!c->visible() || showsNothing || c->kind() == Kind::Timer ||
                !c->props().container.isEmpty())
                continue;
            const QRectF r =
                c->kind() == Kind::Line
                    ? QRectF(QPointF(c->x1(), c->y1()), QPointF(c->x2(), c->y2())).normalized()
                    : QRectF(c->left(), c->top(), c->width(), c->height());
            const QRectF mapped = t.mapRect(r);
            // Lines are flat rectangles, which contains() refuses: test their corners.  The
            // timing chart grows downwards row by row, cutting off what lies below.
            for (QPointF corner : {mapped.topLeft(), mapped.bottomRight()}) {
                if (window == "frmBalioak")
                    corner.setY(std::min(corner.y(), inside.bottom()));
                QVERIFY2(inside.adjusted(-1, -1, 1, 1).contains(corner), qPrintable(c->name()));
            }
            // A control backed by a real widget must also fit by that widget's own geometry,
            // checked in window pixels.
            if (QWidget *cw = c->widget())
                QVERIFY2(inside.adjusted(-1, -1, 1, 1).contains(cw->geometry()),
                         qPrintable(c->name()));
        }
        // Rendering the window must yield an image sized to the window in device pixels.
        const QImage shot = w->grab().toImage();
        QVERIFY(!shot.isNull());
        QCOMPARE(shot.size(), w->size() * w->devicePixelRatioF());
    }
};

QTEST_MAIN(tst_oddscreens)
#include "tst_oddscreens.moc"
