// Pictures rendered ahead on a worker thread for the first window are the
// same pictures the window would have rendered itself when it painted.

#include "winlayer/fonts.h"
#include "winlayer/pictures.h"

#include <QTest>

class TestPreparedPictures : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { installFonts(); }

    // A part of a window background, as the worker renders it and as the
    // window does: the same pixels in the same format.
    void aPreparedBackgroundIsTheSamePicture() {
        const QRectF box(40, 30, 600, 400);
        const QSize size(900, 600);
        const QImage own = pictures::shared("bubbles", box, size, 1)->toImage();
        pictures::shared("notice", QRectF(), size, 1); // the window's rendering let go
        pictures::prepare({{"bubbles", box, size, true}}, 1);
        const auto prepared = pictures::shared("bubbles", box, size, 1);
        QCOMPARE(prepared->toImage().format(), own.format());
        QCOMPARE(prepared->toImage(), own);
    }

    // Small pictures, text in them too, as the worker renders them and as a
    // window renders a large picture with transparent pixels, at once.
    void aPreparedSmallPictureIsTheSamePicture_data() {
        QTest::addColumn<QString>("picture");
        QTest::addColumn<QSizeF>("size");
        QTest::newRow("flag") << "flag_eu" << QSizeF(62, 52);
        QTest::newRow("logo with its text") << "logo" << QSizeF(137, 113);
        QTest::newRow("at a fraction of a pixel") << "exit" << QSizeF(32.4, 31.6);
    }
    void aPreparedSmallPictureIsTheSamePicture() {
        QFETCH(QString, picture);
        QFETCH(QSizeF, size);
        pictures::prepare({{picture, QRectF(), size}}, 2);
        const QImage prepared = pictures::rendered(picture, size, 2).toImage();
        const QImage own = pictures::shared(picture, QRectF(), size, 2)->toImage();
        QCOMPARE(prepared.size(), (size * 2).toSize());
        QCOMPARE(prepared, own);
    }
};

QTEST_MAIN(TestPreparedPictures)
#include "tst_preparedpictures.moc"
