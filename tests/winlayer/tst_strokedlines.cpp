// A line copied from its stroke has exactly the pixels of Qt's antialiased
// stroke of it, over any background, in every pixel format a window or a grab
// paints into, clipped or not, scaled or not, whether its shape was stroked
// before or not.

#include "support/samePixels.h"
#include "winlayer/strokedLines.h"

#include <QPainter>
#include <QTest>

class TestStrokedLines : public QObject {
    Q_OBJECT
private slots:
    void samePixelsAsTheStroke_data() { addFormatAndClipRows(); }
    void samePixelsAsTheStroke() {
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
                            strokedLines::drawLine(a, from, from + run, pen);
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
};

QTEST_MAIN(TestStrokedLines)
#include "tst_strokedlines.moc"
