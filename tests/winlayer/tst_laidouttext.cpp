// Text drawn from a kept layout has exactly the pixels of QPainter::drawText,
// for every alignment, wrapped or not, overflowing its box or not, the first
// time and from then on; texts Qt lays out its own way are drawn by it.

#include "support/samePixels.h"
#include "winlayer/laidOutText.h"

#include <QPainter>
#include <QTest>

// Each data row is drawn with QPainter::drawText and with laidOutText::draw on two copies of one
// image, under two layout directions and twice each, and the two images must match pixel for
// pixel.
class TestLaidOutText : public QObject {
    Q_OBJECT
private slots:
    // The rows vary alignment, wrapping into a narrow box, boxes too small for the text, explicit
    // line breaks, TextSingleLine, TextDontClip against clipping, trailing blanks, underline,
    // mnemonics, tabs and right-to-left script.
    void samePixelsAsDrawText_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("flags");
        QTest::addColumn<QRectF>("box");
        QTest::addColumn<QString>("style"); // of the font
        // The wide box starts at 6.5, 4.25, so layouts are placed off whole pixels. Both boxes end
        // inside the 170x80 image: wide at 156.5, 64.25 and narrow at 56, 38.
        const QRectF wide(6.5, 4.25, 150, 60), narrow(10, 8, 46, 30);
        const int top = Qt::AlignTop, wrap = Qt::TextWordWrap;
        // The texts are stored as UTF-8 so that the © and Hebrew rows survive. Style is an empty
        // string, "bold" or "underline", and only those exact strings change the font.
        const struct {
            const char *name, *text;
            int flags;
            QRectF box;
            const char *style;
        } rows[] = {
            {"digit, centred", "1", Qt::AlignHCenter | top, wide, ""},
            {"label, left", "C out", Qt::AlignLeft | top | wrap, wide, ""},
            {"label, right", "S1=0", Qt::AlignRight | top, wide, "bold"},
            {"centred both ways", "255", Qt::AlignCenter, narrow, "bold"},
            {"at the bottom", "OVERFLOW", Qt::AlignBottom | Qt::AlignHCenter, wide, ""},
            {"wrapped", "sumador de n bits de acarreo", Qt::AlignHCenter | top | wrap, narrow, ""},
            {"wrapped, cut short", "batutzaile bat eta beste bat eta beste bat",
             Qt::AlignLeft | top | wrap, QRectF(3, 3, 40, 20), ""},
            {"lines of their own", "© 2026\nOzmaila\ntaldea", Qt::AlignHCenter | top, wide, ""},
            {"one line asked", "a\nb", Qt::AlignLeft | top | Qt::TextSingleLine, wide, ""},
            {"wrapped, cut short, at the bottom", "batutzaile bat eta beste bat eta beste bat",
             Qt::AlignBottom | Qt::AlignRight | wrap, QRectF(3, 3, 60, 30), ""},
            {"overflowing, not clipped", "0 1 0 1 1 0 1 0", Qt::AlignLeft | Qt::TextDontClip,
             QRectF(5, 5, 20, 6), ""},
            {"overflowing, clipped", "0 1 0 1 1 0 1 0", Qt::AlignHCenter | top, QRectF(5, 5, 20, 6),
             ""},
            {"trailing blanks", "t  ", Qt::AlignRight | top, wide, ""},
            {"underlined (Qt's own)", "Oharra", Qt::AlignLeft | top, wide, "underline"},
            {"mnemonic (Qt's own)", "&Ados", Qt::AlignLeft | top | Qt::TextShowMnemonic, wide, ""},
            {"tab (Qt's own)", "A\tB", Qt::AlignLeft | top, wide, ""},
            {"right to left (Qt's own)", "\u05d0\u05d1 12  ", Qt::AlignRight | top, wide, ""},
        };
        for (const auto &row : rows)
            QTest::newRow(row.name) << QString::fromUtf8(row.text) << row.flags << row.box
                                    << QString::fromLatin1(row.style);
    }
    void samePixelsAsDrawText() {
        QFETCH(QString, text);
        QFETCH(int, flags);
        QFETCH(QRectF, box);
        QFETCH(QString, style);
        // Both painters get the same family, a fixed pixel size and a pen colour.
        QFont font("Liberation Sans");
        font.setPixelSize(17);
        font.setBold(style == "bold");
        font.setUnderline(style == "underline");
        // Each row is tried under both directions, so a difference that shows under only one of
        // them still fails the test.
        for (const Qt::LayoutDirection direction : {Qt::LayoutDirectionAuto, Qt::LeftToRight})
            for (int time = 0; time < 2; ++time) { // laid out, then kept
                // The actual image is a copy of the expected one, so both start with the same
                // background pixels. Painting into either detaches it from the other.
                QImage expected = patterned(QSize(170, 80), QImage::Format_RGB32),
                       actual = expected;
                QPainter e(&expected), a(&actual);
                for (QPainter *p : {&e, &a}) {
                    p->setFont(font);
                    p->setPen(QColor(200, 0, 160));
                    p->setLayoutDirection(direction);
                    p->setRenderHint(QPainter::TextAntialiasing);
                }
                // Both calls get the same box, flags and text, so any pixel difference comes from
                // how the text is laid out or drawn.
                e.drawText(box, flags, text);
                laidOutText::draw(a, box, flags, text);
                // Both painters are ended before the comparison so that all their drawing has
                // reached the images.
                e.end();
                a.end();
                QVERIFY2(
                    actual == expected,
                    qPrintable(
                        QStringLiteral("direction %1, time %2").arg(int(direction)).arg(time)));
                // Two images that stayed blank would pass the equality check above, so this check
                // proves that some text was actually drawn.
                QVERIFY(actual != patterned(QSize(170, 80), QImage::Format_RGB32)); // drawn
            }
    }
};

QTEST_MAIN(TestLaidOutText)
#include "tst_laidouttext.moc"
