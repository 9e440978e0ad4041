// A one-pixel border filled directly has exactly the pixels of Qt's
// antialiased stroke of it, over any background, in every pixel format a
// window or a grab paints into, clipped or not; other borders are left to
// the stroke.

#include "support/samePixels.h"
#include "winlayer/thinBorder.h"

#include <QPainter>
#include <QTest>

namespace {

// The 80x60 size holds every box the loops build. The largest reaches x 53 and y 42.
QImage background(QImage::Format format) {
    return patterned(QSize(80, 60), format);
}

// The rectangle is inset by half the pen so that a centred stroke lies wholly inside the given
// pixels. For example, pixels (2,3,6,3) with pen 1 are drawn as (2.5,3.5,5,2), whose stroke covers
// x 2 to 8 and y 3 to 6.
void stroke(QPainter &p, const QRectF &pixels, double pen) {
    p.setPen(QPen(Qt::black, pen));
    // With no brush the interior keeps the background, so only border pixels are compared.
    p.setBrush(Qt::NoBrush);
    p.drawRect(pixels.adjusted(pen / 2, pen / 2, -pen / 2, -pen / 2));
}

} // namespace

class TestThinBorder : public QObject {
    Q_OBJECT
private slots:
    void samePixelsAsTheStroke_data() { addFormatAndClipRows(); }
    void samePixelsAsTheStroke() {
        const PixelCase c = fetchPixelCase();
        // A tall strip and a thin band crossing it cut the borders at several places.
        const QRegion clip = QRegion(4, 0, 20, 60) + QRegion(30, 12, 40, 6);
        // These loops build 4 x 16 x 10 = 640 boxes at whole-pixel positions, with widths from 3
        // to 48 and heights from 3 to 39.
        for (int x = 2; x < 6; ++x)
            for (int w = 3; w < 50; w += 3)
                for (int h = 3; h < 40; h += 4) {
                    const QRectF box(x, 3, w, h);
                    QImage expected = background(c.format), actual = expected;
                    QPainter e(&expected), a(&actual);
                    paintAlike({&e, &a}, c, clip);
                    stroke(e, box, 1);
                    // The function must report that it painted each of these one-pixel,
                    // whole-pixel boxes itself.
                    QVERIFY(paintThinBorder(a, box, 1));
                    e.end();
                    a.end();
                    QVERIFY2(actual == expected,
                             qPrintable(QStringLiteral("%1x%2 at %3").arg(w).arg(h).arg(x)));
                }
    }

    // Each row breaks exactly one condition: the pen is not 1, the x is half a pixel, the height
    // is fractional, the width is 2, the painter is scaled or antialiasing is off.
    void otherBordersAreLeftToTheStroke_data() {
        QTest::addColumn<QRectF>("box");
        QTest::addColumn<double>("pen");
        QTest::addColumn<double>("scale");
        QTest::addColumn<bool>("antialiased");
        QTest::newRow("wider pen") << QRectF(2, 2, 30, 20) << 1.40625 << 1.0 << true;
        QTest::newRow("off whole pixels") << QRectF(2.5, 2, 30, 20) << 1.0 << 1.0 << true;
        QTest::newRow("fractional size") << QRectF(2, 2, 30, 20.25) << 1.0 << 1.0 << true;
        QTest::newRow("too small") << QRectF(2, 2, 2, 20) << 1.0 << 1.0 << true;
        QTest::newRow("scaled painter") << QRectF(2, 2, 30, 20) << 1.0 << 2.0 << true;
        QTest::newRow("no antialiasing") << QRectF(2, 2, 30, 20) << 1.0 << 1.0 << false;
    }
    void otherBordersAreLeftToTheStroke() {
        QFETCH(QRectF, box);
        QFETCH(double, pen);
        QFETCH(double, scale);
        QFETCH(bool, antialiased);
        QImage image = background(QImage::Format_RGB32);
        const QImage before = image;
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing, antialiased);
        p.scale(scale, scale);
        // The function returns false and leaves the pixels alone, and the image is compared with
        // the copy taken before the painter was opened.
        QVERIFY(!paintThinBorder(p, box, pen));
        p.end();
        QCOMPARE(image, before);
    }
};

QTEST_MAIN(TestThinBorder)
#include "tst_thinborder.moc"
