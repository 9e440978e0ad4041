// The full adder as a pure function, with the gates the one-bit screen shows,
// and the truth-table row number, checked against the adder written out here.

#include "model/fullAdder.h"

#include <QTest>
#include <stdexcept>

class tst_fulladder : public QObject {
    Q_OBJECT
private slots:
    void outputs_data() {
        QTest::addColumn<int>("a");
        QTest::addColumn<int>("b");
        QTest::addColumn<int>("c");
        QTest::addColumn<int>("sum");
        QTest::addColumn<int>("carry");
        QTest::addColumn<QString>("gates"); // AND, XOR, second AND, second XOR, OR
        for (int r = 0; r < 8; ++r) {
            const int a = r >> 2 & 1, b = r >> 1 & 1, c = r & 1;
            const int x = a ^ b;
            const QString gates = QStringLiteral("%1%2%3%4%5")
                                      .arg(a & b)
                                      .arg(x)
                                      .arg(x & c)
                                      .arg(x ^ c)
                                      .arg((a & b) | (x & c));
            QTest::addRow("%d%d%d", a, b, c)
                << a << b << c << (a ^ b ^ c) << ((a & b) | (a & c) | (b & c)) << gates;
        }
        // Other values: the sum and carry follow s = a + b + c (sum for 1 or 3,
        // carry for 2 or 3); a gate shows 1 when its bitwise result is not 0,
        // and the second gates take the first XOR's shown 1, not its value.
        QTest::newRow("2 0 0") << 2 << 0 << 0 << 0 << 1 << "01010";
        QTest::newRow("2 1 0") << 2 << 1 << 0 << 1 << 1 << "01010";
        QTest::newRow("2 2 0") << 2 << 2 << 0 << 0 << 0 << "10001";
        QTest::newRow("-1 0 0") << -1 << 0 << 0 << 0 << 0 << "01010";
        QTest::newRow("-1 2 0") << -1 << 2 << 0 << 1 << 0 << "11011";
        QTest::newRow("-1 2 2") << -1 << 2 << 2 << 1 << 1 << "11011";
        QTest::newRow("0 0 2") << 0 << 0 << 2 << 0 << 1 << "00010";
        QTest::newRow("2 0 2") << 2 << 0 << 2 << 0 << 0 << "01010";
    }
    void outputs() {
        QFETCH(int, a);
        QFETCH(int, b);
        QFETCH(int, c);
        QFETCH(int, sum);
        QFETCH(int, carry);
        QFETCH(QString, gates);
        const FullAdderOutputs out = fullAdder(int16_t(a), int16_t(b), int16_t(c));
        QCOMPARE(out.sum, int16_t(sum));
        QCOMPARE(out.carry, int16_t(carry));
        QString shown;
        for (Gate g : allGates)
            shown += QString::number(out.gate(g));
        QCOMPARE(shown, gates);
        // Sum and carry do not depend on the order of the inputs.
        const FullAdderOutputs turned = fullAdder(int16_t(c), int16_t(a), int16_t(b));
        QCOMPARE(turned.sum, out.sum);
        QCOMPARE(turned.carry, out.carry);
    }

    void sumBeyondSixteenBitsIsAnError() {
        QVERIFY_THROWS_EXCEPTION(std::overflow_error, fullAdder(32767, 1, 0));
        QVERIFY_THROWS_EXCEPTION(std::overflow_error, fullAdder(-32768, -1, 0));
    }

    void truthTableRow_data() {
        QTest::addColumn<int>("first");
        QTest::addColumn<int>("second");
        QTest::addColumn<int>("third");
        QTest::addColumn<int>("row"); // -1: beyond 16 bits
        QTest::newRow("0 0 0") << 0 << 0 << 0 << 0;
        QTest::newRow("0 0 1") << 0 << 0 << 1 << 1;
        QTest::newRow("0 1 0") << 0 << 1 << 0 << 2;
        QTest::newRow("1 0 1") << 1 << 0 << 1 << 5;
        QTest::newRow("1 1 1") << 1 << 1 << 1 << 7;
        QTest::newRow("2 0 0") << 2 << 0 << 0 << 8;
        QTest::newRow("-1 0 0") << -1 << 0 << 0 << -4;
        QTest::newRow("4 × first overflows") << 8192 << 0 << 0 << -1;
        QTest::newRow("2 × second overflows") << 0 << 16384 << 0 << -1;
        QTest::newRow("the sum overflows") << 8191 << 2 << 0 << -1;
        QTest::newRow("the last step overflows") << 8191 << 1 << 2 << -1;
    }
    void truthTableRow() {
        QFETCH(int, first);
        QFETCH(int, second);
        QFETCH(int, third);
        QFETCH(int, row);
        if (row == -1)
            QVERIFY_THROWS_EXCEPTION(
                std::overflow_error,
                ::truthTableRow(int16_t(first), int16_t(second), int16_t(third)));
        else
            QCOMPARE(::truthTableRow(int16_t(first), int16_t(second), int16_t(third)),
                     int16_t(row));
    }
};

QTEST_GUILESS_MAIN(tst_fulladder)
#include "tst_fulladder.moc"
