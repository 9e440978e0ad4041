// The uniform factor that maps the program's screen onto the area its windows
// may cover: the smaller of the two axis ratios, so that nothing is cut off.

#include "support/fakedisplay.h"

#include <QTest>

class HostScaleTest : public QObject {
    Q_OBJECT
private slots:
    void scale_data() {
        QTest::addColumn<QSize>("screen");
        QTest::addColumn<QRect>("host");
        QTest::addColumn<double>("expected");
        QTest::newRow("design screen") << QSize(1024, 768) << QRect(0, 0, 1024, 768) << 1.0;
        QTest::newRow("smaller host") << QSize(1024, 768) << QRect(0, 0, 800, 600) << 0.78125;
        // Here 1920/1024 is 1.875 and 1080/768 is 1.40625, so the smaller ratio, the height, sets
        // the scale and the full screen fits vertically.
        QTest::newRow("wide host, height decides")
            << QSize(1024, 768) << QRect(0, 0, 1920, 1080) << 1.40625;
        // Here 768/1024 is 0.75 and 1024/768 is about 1.33, so the width decides.
        QTest::newRow("portrait host, width decides")
            << QSize(1024, 768) << QRect(0, 0, 768, 1024) << 0.75;
        QTest::newRow("double size") << QSize(1024, 768) << QRect(0, 0, 2048, 1536) << 2.0;
        // The host's position does not count, only its size: 1280/1024 is 1.25 and 1024/768 is
        // about 1.33, which gives 1.25.
        QTest::newRow("offset host") << QSize(1024, 768) << QRect(1920, 0, 1280, 1024) << 1.25;
        QTest::newRow("unswitched screen") << QSize(800, 600) << QRect(0, 0, 800, 600) << 1.0;
        // An empty host gives 1.0 rather than a scale of zero.
        QTest::newRow("empty host") << QSize(1024, 768) << QRect(0, 0, 0, 0) << 1.0;
    }
    void scale() {
        QFETCH(QSize, screen);
        QFETCH(QRect, host);
        QFETCH(double, expected);
        FakeDisplay display(screen);
        display.setHostArea(host);
        QCOMPARE(display.hostScale(), expected);
    }

    // With a screen of zero size, the scale falls back to 1.0 instead of dividing by zero.
    void emptyScreen() {
        FakeDisplay display(QSize(0, 0));
        display.setHostArea(QRect(0, 0, 800, 600));
        QCOMPARE(display.hostScale(), 1.0);
    }

    // Each row is the pixel size times 15. For example, 1366 by 768 gives 20490 by 11520.
    void twips_data() {
        QTest::addColumn<QSize>("screen");
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("height");
        QTest::newRow("800x600") << QSize(800, 600) << 12000 << 9000;
        QTest::newRow("1024x768") << QSize(1024, 768) << 15360 << 11520;
        QTest::newRow("1366x768") << QSize(1366, 768) << 20490 << 11520;
    }
    void twips() {
        QFETCH(QSize, screen);
        QFETCH(int, width);
        QFETCH(int, height);
        FakeDisplay display(screen);
        QCOMPARE(display.screenWidthTwips(), width);
        QCOMPARE(display.screenHeightTwips(), height);
    }
};

QTEST_GUILESS_MAIN(HostScaleTest)
#include "tst_hostscale.moc"
