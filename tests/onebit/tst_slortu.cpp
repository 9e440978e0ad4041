// The full adder and the truth-table row number, as plain functions.

#include "onebit/ozmaila.h"
#include "onebit/slortu.h"

#include <QTest>
#include <stdexcept>

class tst_slortu : public QObject {
    Q_OBJECT
private slots:
    // A fresh adder reports a carry of zero before FullAdderSum has ever been called.
    void noCarryBeforeAnySum() {
        Slortu adder;
        QCOMPARE(adder.LastCarry(), int16_t(0));
    }

    void sumAndCarry_data() {
        QTest::addColumn<int>("a");
        QTest::addColumn<int>("b");
        QTest::addColumn<int>("c");
        QTest::addColumn<int>("sum");
        QTest::addColumn<int>("carry");
        // Every combination of bits, against the full adder written out here.
        for (int r = 0; r < 8; ++r) {
            // Row r's bits, highest first, give a, b and c; for r = 6 that is a = 1, b = 1, c = 0,
            // so the expected sum is 0 and the expected carry is 1.
            const int a = r >> 2 & 1, b = r >> 1 & 1, c = r & 1;
            QTest::addRow("%d%d%d", a, b, c)
                << a << b << c << (a ^ b ^ c) << ((a & b) | (a & c) | (b & c));
        }
        // Other values keep the rules: s = a + b + c; sum when s is 1 or 3,
        // carry when s is 2 or 3, nothing otherwise.
        QTest::newRow("2 0 0") << 2 << 0 << 0 << 0 << 1;
        // Worked through the rule: 2 + 1 + 0 makes s = 3, so both sum and carry are 1, while 2 + 2
        // + 0 makes s = 4, which gives neither.
        QTest::newRow("2 1 0") << 2 << 1 << 0 << 1 << 1;
        QTest::newRow("2 2 0") << 2 << 2 << 0 << 0 << 0;
        // Negative inputs follow the same rule: -1 + 0 + 0 makes s = -1, which is neither 1, 2 nor
        // 3, so both outputs are 0; -1 + 2 + 2 makes s = 3.
        QTest::newRow("-1 0 0") << -1 << 0 << 0 << 0 << 0;
        QTest::newRow("-1 2 0") << -1 << 2 << 0 << 1 << 0;
        QTest::newRow("-1 2 2") << -1 << 2 << 2 << 1 << 1;
    }
    void sumAndCarry() {
        QFETCH(int, a);
        QFETCH(int, b);
        QFETCH(int, c);
        QFETCH(int, sum);
        QFETCH(int, carry);
        Slortu adder;
        // The carry left by an earlier call must not leak into this one.
        adder.FullAdderSum(1, 1, 1);
        QCOMPARE(adder.FullAdderSum(int16_t(a), int16_t(b), int16_t(c)), int16_t(sum));
        QCOMPARE(adder.LastCarry(), int16_t(carry));
        // The function is symmetric in its three arguments.
        QCOMPARE(adder.FullAdderSum(int16_t(c), int16_t(a), int16_t(b)), int16_t(sum));
        QCOMPARE(adder.LastCarry(), int16_t(carry));
    }

    void sumBeyondSixteenBitsIsAnError() {
        Slortu adder;
        // 32767 is the largest int16_t, so 32767 + 1 + 0 cannot be held in sixteen bits.
        QVERIFY_THROWS_EXCEPTION(std::overflow_error, adder.FullAdderSum(32767, 1, 0));
    }

    void truthTableRow_data() {
        QTest::addColumn<int>("first");
        QTest::addColumn<int>("second");
        QTest::addColumn<int>("third");
        QTest::addColumn<QString>("row");
        // The expected row is 4 × first + 2 × second + third as decimal text: 1 0 1 gives 5, 2 0 0
        // gives 8 and -1 0 0 gives -4.
        QTest::newRow("0 0 0") << 0 << 0 << 0 << "0";
        QTest::newRow("0 0 1") << 0 << 0 << 1 << "1";
        QTest::newRow("0 1 0") << 0 << 1 << 0 << "2";
        QTest::newRow("1 0 1") << 1 << 0 << 1 << "5";
        QTest::newRow("1 1 1") << 1 << 1 << 1 << "7";
        QTest::newRow("2 0 0") << 2 << 0 << 0 << "8";
        QTest::newRow("-1 0 0, no leading blank") << -1 << 0 << 0 << "-4";
    }
    void truthTableRow() {
        QFETCH(int, first);
        QFETCH(int, second);
        QFETCH(int, third);
        QFETCH(QString, row);
        QCOMPARE(Ozmaila::TruthTableRow(int16_t(first), int16_t(second), int16_t(third)), row);
    }

    void truthTableRowBeyondSixteenBitsIsAnError_data() {
        QTest::addColumn<int>("first");
        QTest::addColumn<int>("second");
        QTest::addColumn<int>("third");
        // Each row overflows at a different step: 4 × 8192 = 32768, 2 × 16384 = 32768, and 4 ×
        // 8191 + 2 × 2 = 32764 + 4 = 32768, one past the int16_t limit.
        QTest::newRow("4 × first") << 8192 << 0 << 0;
        QTest::newRow("2 × second") << 0 << 16384 << 0;
        QTest::newRow("the sum") << 8191 << 2 << 0;
    }
    void truthTableRowBeyondSixteenBitsIsAnError() {
        QFETCH(int, first);
        QFETCH(int, second);
        QFETCH(int, third);
        QVERIFY_THROWS_EXCEPTION(
            std::overflow_error,
            Ozmaila::TruthTableRow(int16_t(first), int16_t(second), int16_t(third)));
    }
};

QTEST_MAIN(tst_slortu)
#include "tst_slortu.moc"
