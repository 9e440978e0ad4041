// A line or a frame copied from its stroke has exactly the pixels of Qt's
// antialiased stroke of it, over any background, in every pixel format a
// window or a grab paints into, clipped or not, scaled or not, whether its
// shape was stroked before or not.

#include "support/samePixels.h"
#include "winlayer/keptStrokes.h"

#include <QPainter>
#include <QTest>
#include <QWidget>

namespace {

// A widget with a keyboard ring round its edge, kept or Qt's own.
class Framed : public QWidget {
public:
    using QWidget::QWidget;
    bool kept = true;

protected:
    void paintEvent(QPaintEvent *) override {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        const QRectF ring = QRectF(rect()).adjusted(1.5, 1.5, -1.5, -1.5);
        const QPen pen(QColor(0, 0, 128), 3);
        if (kept)
            keptStrokes::drawFrame(p, ring, pen);
        else {
            p.setPen(pen);
            p.drawRect(ring);
        }
    }
};

} // namespace

class TestKeptStrokes : public QObject {
    Q_OBJECT
private slots:
    void lineHasTheStrokesPixels_data() { addFormatAndClipRows(); }
    void lineHasTheStrokesPixels() {
        const PixelCase c = fetchPixelCase();
        const QRegion clip = QRegion(4, 0, 20, 70) + QRegion(30, 12, 50, 6);
        // Wires, arrowheads, a slanted line and one too large to keep; whole and
        // half pixels; odd and even pens, opaque and see-through colours, round
        // and flat caps.
        const QList<QPointF> runs{{0, 40},  {30, 0},  {8, 8},     {-8, 8},
                                  {0, -25}, {23, 11}, {-400, 300}};
        const QList<QPointF> within{{0, 0}, {0.5, 0.5}};
        const QList<QPen> pens{QPen(Qt::red, 4, Qt::SolidLine, Qt::RoundCap),
                               QPen(Qt::black, 1, Qt::SolidLine, Qt::RoundCap),
                               QPen(QColor(0, 0, 255, 128), 3, Qt::SolidLine, Qt::RoundCap),
                               QPen(Qt::darkGreen, 2.5, Qt::SolidLine, Qt::FlatCap)};
        for (const QPointF &run : runs)
            for (const QPointF &offset : within)
                for (const QPen &pen : pens)
                    for (const QPointF at : {QPointF(30, 30), QPointF(41, 27)})
                        for (const double scale : {1.0, 1.5}) {
                            const QPointF from = at / scale + offset;
                            QImage expected = patterned(QSize(90, 70), c.format), actual = expected;
                            QPainter e(&expected), a(&actual);
                            paintAlike({&e, &a}, c, clip);
                            e.scale(scale, scale);
                            a.scale(scale, scale);
                            e.setPen(pen);
                            e.drawLine(from, from + run);
                            keptStrokes::drawLine(a, from, from + run, pen);
                            e.end();
                            a.end();
                            QVERIFY2(actual == expected,
                                     qPrintable(
                                         QStringLiteral("run %1,%2 from %3,%4, pen %5 %6, scale %7")
                                             .arg(run.x())
                                             .arg(run.y())
                                             .arg(from.x())
                                             .arg(from.y())
                                             .arg(pen.widthF())
                                             .arg(pen.color().name(QColor::HexArgb))
                                             .arg(scale)));
                        }
    }

    void frameHasTheStrokesPixels_data() { addFormatAndClipRows(); }
    void frameHasTheStrokesPixels() {
        const PixelCase c = fetchPixelCase();
        const QRegion clip = QRegion(4, 0, 20, 90) + QRegion(30, 12, 70, 6);
        // A block's frame, a keyboard ring, one with no middle left, and one too
        // large to keep; at whole and fractional places and scales (a window's
        // twips are fifteenths of a pixel); odd, even, fractional and cosmetic
        // pens, opaque and see-through.
        const QList<QSizeF> sizes{{60, 45}, {14, 9}, {3, 2}, {9000, 7000}};
        const QList<QPointF> places{{10, 12}, {10.5, 12.25}, {7.3, 3.9}};
        const QList<QPen> pens{QPen(Qt::blue, 6), QPen(QColor(0, 0, 128), 3), QPen(Qt::black, 1),
                               QPen(QColor(255, 0, 0, 100), 2.5), QPen(Qt::darkGreen, 0)};
        const QList<QTransform> transforms{QTransform(), QTransform::fromScale(1.5, 1.5),
                                           QTransform(1 / 15.0, 0, 0, 1 / 15.0, 3, 7),
                                           QTransform::fromTranslate(0.5, 17)};
        for (const QSizeF &size : sizes)
            for (const QPointF &place : places)
                for (const QPen &pen : pens)
                    for (const QTransform &transform : transforms)
                        for (const double ratio : {1.0, 2.0}) {
                            const QPointF at = transform.inverted().map(place);
                            const QRectF rect(at, size / transform.m11());
                            const QPen scaled(pen.color(), pen.widthF() / transform.m11());
                            QImage expected = patterned(QSize(110, 90), c.format);
                            expected.setDevicePixelRatio(ratio);
                            QImage actual = expected;
                            QPainter e(&expected), a(&actual);
                            paintAlike({&e, &a}, c, clip);
                            e.setTransform(transform);
                            a.setTransform(transform);
                            e.setPen(scaled);
                            e.drawRect(rect);
                            keptStrokes::drawFrame(a, rect, scaled);
                            e.end();
                            a.end();
                            QVERIFY2(
                                actual == expected,
                                qPrintable(QStringLiteral(
                                               "%1x%2 at %3,%4, pen %5 %6, scale on the device %7")
                                               .arg(size.width())
                                               .arg(size.height())
                                               .arg(place.x())
                                               .arg(place.y())
                                               .arg(pen.widthF())
                                               .arg(pen.color().name(QColor::HexArgb))
                                               .arg(transform.m11() * ratio)));
                        }
    }

    // A ring drawn by a widget inside a window lands where Qt's own would,
    // whether the damage painted is one rectangle or several.
    void frameOfAWidgetInsideAWindow_data() {
        QTest::addColumn<QRegion>("damage");
        QTest::newRow("whole") << QRegion(0, 0, 160, 150);
        QTest::newRow("several rectangles")
            << (QRegion(10, 10, 40, 130) + QRegion(60, 30, 90, 100) + QRegion(0, 140, 160, 5));
    }
    void frameOfAWidgetInsideAWindow() {
        QFETCH(QRegion, damage);
        QWidget window;
        window.resize(160, 150);
        window.setAttribute(Qt::WA_DontShowOnScreen);
        Framed *ring = new Framed(&window);
        ring->setGeometry(17, 13, 120, 130);
        window.show();
        const QImage background = patterned(window.size(), QImage::Format_RGB32);
        const auto rendered = [&](bool kept) {
            ring->kept = kept;
            QImage out = background;
            window.render(&out, QPoint(), damage);
            return out;
        };
        const QImage withKept = rendered(true);
        QCOMPARE(withKept, rendered(false));
        QVERIFY(withKept.pixel(18, 60) != withKept.pixel(30, 60)); // the ring shows
    }
};

QTEST_MAIN(TestKeptStrokes)
#include "tst_keptstrokes.moc"
