// A wire copied from the image it was stroked into has exactly the pixels of
// Qt's own stroke of it, over any background, in both pixel formats a window
// or a grab paints into, clipped or not; wires it cannot copy so are left to
// the stroke.

#include "winlayer/wireImages.h"

#include "support/patterned.h"

#include <QPainter>
#include <QPen>
#include <QTest>

namespace {

QImage background(QImage::Format format) {
    return patterned(QSize(120, 90), format);
}

struct Painted {
    QImage expected, actual;
};

// The same wire stroked by Qt and painted from its image, on two copies of a
// background.
Painted bothWays(QImage::Format format, const QRegion &clip, QPointF from, QPointF to,
                 const QPen &pen) {
    // Both images come from separate calls to background, so the comparison relies on each call
    // giving the same pixels for a format.
    Painted both{background(format), background(format)};
    QPainter e(&both.expected), a(&both.actual);
    // Both painters get the same hint and clip, so the only difference between the images is how
    // the wire reaches them; an empty region leaves the painter unclipped.
    for (QPainter *p : {&e, &a}) {
        p->setRenderHint(QPainter::Antialiasing);
        if (!clip.isEmpty())
            p->setClipRegion(clip);
    }
    e.setPen(pen);
    e.drawLine(from, to);
    // The return value says whether the wire was copied; when it is false, the wire is left to the
    // stroke.
    const bool copied = wireImages::paint(a, from, to, pen);
    // Both painters end before the actual image may be replaced by a null one below.
    e.end();
    a.end();
    // A null actual image tells the caller the wire was not copied.
    if (!copied)
        both.actual = QImage();
    return both;
}

} // namespace

class TestWireImages : public QObject {
    Q_OBJECT
private slots:
    void samePixelsAsTheStroke_data() {
        QTest::addColumn<int>("format");
        QTest::addColumn<QRegion>("clip");
        QTest::addColumn<double>("width");
        QTest::addColumn<double>("centre");
        // The clip leaves a gap from x 44 to 50, so a wire at (54,40) with span (-40,0) runs from
        // x 14 to 54 across it.
        const QRegion clip = QRegion(4, 0, 40, 90) + QRegion(50, 12, 60, 30);
        // This gives 2 formats, 2 clips, 7 widths and 2 ends, so 56 rows; 1.4 and 8.4 are
        // fractional widths.
        for (const auto format : {QImage::Format_RGB32, QImage::Format_ARGB32_Premultiplied})
            for (const QRegion &c : {QRegion(), clip})
                for (const double width : {1.0, 2.0, 3.0, 4.0, 6.0, 1.4, 8.4})
                    for (const double centre : {0.0, 0.5})
                        QTest::addRow("format %d%s, pen %g, ends at %g", int(format),
                                      c.isEmpty() ? "" : ", clipped", width, centre)
                            << int(format) << c << width << centre;
    }
    void samePixelsAsTheStroke() {
        QFETCH(int, format);
        QFETCH(QRegion, clip);
        QFETCH(double, width);
        QFETCH(double, centre);
        // The spans run left, right, down, up and on two diagonals; {0,0} is a wire of zero
        // length.
        const QList<QPoint> spans{{40, 0}, {-40, 0}, {0, 30}, {0, -30}, {25, 17}, {-9, 31}, {0, 0}};
        // Each wire twice: stroked into its image, then copied from it.
        for (const QPoint span : spans)
            for (const QPoint at : {QPoint(54, 40), QPoint(57, 45), QPoint(60, 43)})
                for (int time = 1; time <= 2; ++time) {
                    // With centre 0.5, at (54,40) gives from (54.5,40.5), so the ends fall on
                    // pixel centres rather than pixel corners.
                    const QPointF from = QPointF(at) + QPointF(centre, centre);
                    const QPen pen(QColor(200, 30, 90), width, Qt::SolidLine, Qt::RoundCap);
                    const Painted p =
                        bothWays(QImage::Format(format), clip, from, from + span, pen);
                    // Every wire in these rows must be copied, not left to the stroke.
                    QVERIFY2(!p.actual.isNull(), "not copied");
                    QVERIFY2(p.actual == p.expected,
                             qPrintable(QStringLiteral("span %1,%2 at %3,%4, time %5")
                                            .arg(span.x())
                                            .arg(span.y())
                                            .arg(at.x())
                                            .arg(at.y())
                                            .arg(time)));
                }
    }

    // Each colour a wire takes is an image of its own.
    void coloursKeptApart() {
        const QPointF from(20.5, 20.5), to(80.5, 20.5);
        // Red comes back after blue, so the third pass checks that red is still painted red once
        // blue has been drawn.
        for (const QColor &colour : {QColor(Qt::red), QColor(Qt::blue), QColor(Qt::red)}) {
            const QPen pen(colour, 3, Qt::SolidLine, Qt::RoundCap);
            const Painted p = bothWays(QImage::Format_RGB32, {}, from, to, pen);
            QCOMPARE(p.actual, p.expected);
        }
    }

    void otherWiresAreLeftToTheStroke_data() {
        QTest::addColumn<QPointF>("from");
        QTest::addColumn<QPointF>("to");
        QTest::addColumn<double>("scale");
        QTest::addColumn<double>("shift");
        QTest::addColumn<int>("format");
        // RGB32 has no alpha, so it is used for every row except the straight-alpha one.
        const int opaque = QImage::Format_RGB32;
        // The wire ends at (125,97), past the 120 by 90 background.
        QTest::newRow("beyond the right edge")
            << QPointF(100, 80) << QPointF(125, 97) << 1.0 << 0.0 << opaque;
        // At y 1 a pen of width 3 reaches up to y -0.5, above the image.
        QTest::newRow("beyond the top edge")
            << QPointF(10, 1) << QPointF(50, 1) << 1.0 << 0.0 << opaque;
        QTest::newRow("scaled painter") << QPointF(10, 10) << QPointF(50, 10) << 2.0 << 0.0 << opaque;
        QTest::newRow("moved painter") << QPointF(10, 10) << QPointF(50, 10) << 1.0 << 1.0 << opaque;
        // ARGB32 is straight alpha, unlike the two formats of samePixelsAsTheStroke.
        QTest::newRow("straight alpha")
            << QPointF(10, 10) << QPointF(50, 10) << 1.0 << 0.0 << int(QImage::Format_ARGB32);
    }
    void otherWiresAreLeftToTheStroke() {
        QFETCH(QPointF, from);
        QFETCH(QPointF, to);
        QFETCH(double, scale);
        QFETCH(double, shift);
        QFETCH(int, format);
        QImage image = background(QImage::Format(format));
        const QImage before = image;
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing);
        // A shift of 1 moves the painter by a whole pixel along x; a scale of 2 doubles every
        // coordinate.
        p.translate(shift, 0);
        p.scale(scale, scale);
        QVERIFY(!wireImages::paint(p, from, to, QPen(Qt::black, 3, Qt::SolidLine, Qt::RoundCap)));
        p.end();
        // Declining must leave the image untouched, so that the caller can still stroke the wire
        // itself.
        QCOMPARE(image, before);
    }
};

QTEST_MAIN(TestWireImages)
#include "tst_wireimages.moc"
