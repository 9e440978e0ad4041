/*
 * Unit tests for the num helpers and the qbColor palette. num::nearest must round halves to even
 * and throw std::overflow_error outside the signed 16-bit range. num::value must read a caption's
 * leading number and give 0 where there is none. num::text must write numbers without blanks, and
 * qbColor must give the console colours at the indices checked.
 */
#include "winlayer/numbers.h"
#include "winlayer/palette.h"

#include <QTest>
#include <stdexcept>

class tst_numbers : public QObject {
    Q_OBJECT
private slots:
    // Ties go to the even neighbour both upward (1987.5 gives 1988) and downward (2.5 gives 2),
    // negatives included. 32767 is the largest value a signed 16-bit integer holds.
    void nearestSendsHalvesToEven_data() {
        QTest::addColumn<double>("x");
        QTest::addColumn<int>("expected");
        QTest::newRow("1987.5 up to even") << 1987.5 << 1988;
        QTest::newRow("2.5 down to even") << 2.5 << 2;
        QTest::newRow("-2.5 to even") << -2.5 << -2;
        QTest::newRow("below half") << 7679.4 << 7679;
        QTest::newRow("above half") << 7679.6 << 7680;
        QTest::newRow("largest") << 32767.0 << 32767;
    }
    void nearestSendsHalvesToEven() {
        QFETCH(double, x);
        QFETCH(int, expected);
        QCOMPARE(num::nearest(x), expected);
    }

    // 32767.5 ties to the even 32768, one above the 16-bit limit. -40000 lies below -32768.
    void nearestRejectsWhatSixteenBitsCannotHold() {
        QVERIFY_THROWS_EXCEPTION(std::overflow_error, num::nearest(32767.5));
        QVERIFY_THROWS_EXCEPTION(std::overflow_error, num::nearest(-40000));
    }

    // Leading blanks are skipped and reading stops at the first non-digit. Empty or non-numeric
    // text, such as "FA", gives 0 instead of failing.
    void captionsReadAsNumbers_data() {
        QTest::addColumn<QString>("caption");
        QTest::addColumn<double>("expected");
        QTest::newRow("digit") << "1" << 1.0;
        QTest::newRow("several") << "510" << 510.0;
        QTest::newRow("leading blanks") << "  16" << 16.0;
        QTest::newRow("empty") << "" << 0.0;
        QTest::newRow("words") << "FA" << 0.0;
        QTest::newRow("trailing text") << "12ab" << 12.0;
    }
    void captionsReadAsNumbers() {
        QFETCH(QString, caption);
        QFETCH(double, expected);
        QCOMPARE(num::value(caption), expected);
    }

    void numbersAreWrittenWithoutBlanks() { QCOMPARE(num::text(16), QStringLiteral("16")); }

    void paletteHasTheSixteenConsoleColours() {
        QCOMPARE(qbColor(0), QColor(0, 0, 0));
        QCOMPARE(qbColor(9), QColor(0, 0, 255));
        QCOMPARE(qbColor(12), QColor(255, 0, 0));
        QCOMPARE(qbColor(13), QColor(255, 0, 255));
        QCOMPARE(qbColor(15), QColor(255, 255, 255));
    }
};

// No application object is created, since none of these tests paint or show widgets.
QTEST_APPLESS_MAIN(tst_numbers)
#include "tst_numbers.moc"
