// Pictures rendered ahead on a worker thread for the first window are the
// same pictures the window would have rendered itself when it painted.

#include "winlayer/fonts.h"
#include "winlayer/keptPictures.h"
#include "winlayer/pictures.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QTest>

namespace {

const QRectF box(40, 30, 600, 400);
const QSize size(900, 600);

QDir keptFolder() {
    return QDir(QStandardPaths::writableLocation(QStandardPaths::CacheLocation) + "/pictures");
}

QStringList keptFiles() {
    return keptFolder().entryList({"bubbles-*"}, QDir::Files);
}

// The background as the first window gets it, prepared on the worker thread.
QImage prepared() {
    pictures::shared("notice", QRectF(), size, 1); // an earlier rendering let go
    pictures::prepare({{"bubbles", box, size, true}}, 1);
    return pictures::shared("bubbles", box, size, 1)->toImage();
}

} // namespace

class TestPreparedPictures : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        QStandardPaths::setTestModeEnabled(true); // the kept pictures in a folder of the test's own
        keptFolder().removeRecursively();
        installFonts();
    }
    void cleanupTestCase() { keptFolder().removeRecursively(); }

    // A part of a window background, as the worker renders it and as the
    // window does: the same pixels in the same format.
    void aPreparedBackgroundIsTheSamePicture() {
        const QImage own = pictures::shared("bubbles", box, size, 1)->toImage();
        const QImage worker = prepared();
        QCOMPARE(worker.format(), own.format());
        QCOMPARE(worker, own);
    }

    // The next run reads the background the first kept: the same pixels in
    // the same format.  A file that does not hold that picture is ignored, and
    // the picture rendered and kept anew.
    void aKeptBackgroundIsTheSamePicture_data() {
        QTest::addColumn<QString>("damage");
        QTest::newRow("as kept") << "";
        QTest::newRow("cut short") << "cut";
        QTest::newRow("another mark") << "mark";
        QTest::newRow("another size") << "size";
        QTest::newRow("another pixel format") << "format";
    }
    void aKeptBackgroundIsTheSamePicture() {
        QFETCH(QString, damage);
        const QImage own = pictures::shared("bubbles", box, size, 1)->toImage();
        QCOMPARE(prepared(), own);
        QCOMPARE(keptFiles().size(), 1);
        QCOMPARE(keptPictures::read("bubbles", box, size), own);
        QFile file(keptFolder().filePath(keptFiles().at(0)));
        QVERIFY(file.open(QIODevice::ReadWrite));
        const qsizetype at = damage == "mark" ? 0 : damage == "format" ? 4 : 8;
        if (damage == "cut")
            QVERIFY(file.resize(file.size() - 1));
        else if (!damage.isEmpty())
            QVERIFY(file.seek(at) && file.write("\x07", 1) == 1);
        file.close();
        QCOMPARE(keptPictures::read("bubbles", box, size).isNull(), !damage.isEmpty());
        const QImage again = prepared();
        QCOMPARE(again.format(), own.format());
        QCOMPARE(again, own);
        QCOMPARE(keptPictures::read("bubbles", box, size), own);
    }

    // Small pictures are kept too, but not those with text, whose pixels
    // depend on the system's fonts as well.
    void smallPicturesAreKeptUnlessTheyHaveText_data() {
        QTest::addColumn<QString>("picture");
        QTest::addColumn<bool>("kept");
        QTest::newRow("flag") << "flag_es" << true;
        QTest::newRow("logo with its text") << "logo" << false;
    }
    void smallPicturesAreKeptUnlessTheyHaveText() {
        QFETCH(QString, picture);
        QFETCH(bool, kept);
        const QSizeF size(61, 47);
        pictures::prepare({{picture, QRectF(), size}}, 1);
        const QImage prepared = pictures::rendered(picture, size, 1).toImage();
        const QImage read = keptPictures::read(picture, QRectF(), size.toSize());
        QCOMPARE(!read.isNull(), kept);
        if (kept)
            QCOMPARE(read, prepared);
    }

    // A rendering kept by another version at the same size gives way to this one's.
    void anotherVersionsRenderingGoes() {
        const QImage own = prepared();
        const QString kept = keptFiles().value(0);
        QVERIFY(!kept.isEmpty());
        const QString other = kept.left(kept.lastIndexOf('-') + 1) + "0000.pixels";
        QVERIFY(QFile::copy(keptFolder().filePath(kept), keptFolder().filePath(other)));
        QVERIFY(QFile::remove(keptFolder().filePath(kept)));
        QCOMPARE(prepared(), own);
        QCOMPARE(keptFiles(), QStringList{kept});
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
