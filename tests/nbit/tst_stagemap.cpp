// The adder's tables: weights, limits, what each width shows, where every carry
// goes and where a block opened on its own reads its carry-in.

#include "nbit/stagemap.h"

#include <QTest>
#include <stdexcept>

namespace {
// Returns a sorted copy, so that two name lists compare equal whatever order the library builds
// them in. The parameter is taken by value, so the caller's list is left as it was.
QStringList sorted(QStringList l) {
    l.sort();
    return l;
}
// A carry line comes with two companions named by the suffixes 'a' and 'b'. For example,
// arrow("lnC5") gives lnC5, lnC5a and lnC5b.
QStringList arrow(const QString &line) {
    return {line, line + 'a', line + 'b'};
}
} // namespace

class tst_stagemap : public QObject {
    Q_OBJECT
private slots:
    // Row w − 2 and column b − 1 give the weight of block b at width w. For example, at widths 6
    // to 8 block 8 weighs 1 and block 1 weighs 2, so bit 0 moves to block 8. At width 4, block 3
    // is hidden and blocks 4 and 5 hold 4 and 8.
    void weightsByWidth_data() {
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("block");
        QTest::addColumn<int>("expected"); // 0: the block is not shown
        // Blocks 1 to 8 across, widths 2 to 8 down.
        const int table[7][8] = {
            {1, 2, 0, 0, 0, 0, 0, 0},      {1, 2, 4, 0, 0, 0, 0, 0},   {1, 2, 0, 4, 8, 0, 0, 0},
            {1, 2, 0, 4, 8, 16, 0, 0},     {2, 4, 0, 8, 16, 32, 0, 1}, {2, 4, 8, 32, 64, 0, 16, 1},
            {2, 4, 8, 32, 64, 128, 16, 1},
        };
        for (int w = 2; w <= 8; ++w)
            for (int b = 1; b <= 8; ++b)
                QTest::addRow("%d bits, block %d", w, b) << w << b << table[w - 2][b - 1];
    }
    void weightsByWidth() {
        QFETCH(int, width);
        QFETCH(int, block);
        QFETCH(int, expected);
        QCOMPARE(nbit::weight(width, block), expected);
        // A block counts as shown exactly when the table gives it a non-zero weight.
        QCOMPARE(nbit::isShown(width, block), expected != 0);
    }

    void limitsAndWeightsAgree_data() {
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("limit");
        // Each limit is 2^w − 1, the largest sum w bits can hold.
        const int limits[] = {3, 7, 15, 31, 63, 127, 255};
        for (int w = 2; w <= 8; ++w)
            QTest::addRow("%d bits", w) << w << limits[w - 2];
    }
    void limitsAndWeightsAgree() {
        QFETCH(int, width);
        QFETCH(int, limit);
        QCOMPARE(nbit::limit(width), limit);
        int all = 0;
        // All eight blocks are summed, hidden ones included, since a hidden block adds 0. Width 5
        // gives 1 + 2 + 4 + 8 + 16 = 31.
        for (int b = 1; b <= 8; ++b)
            all += nbit::weight(width, b);
        QCOMPARE(all, limit); // every bit position is held by exactly one shown block
    }

    // Widths 1 and 9 fall outside 2 to 8. Bit 4 at width 4 is one past the top bit, because bits
    // run from 0 to width − 1. Block 3 has weight 0 at width 2, so it has no carry destination
    // there.
    void widthsOutsideTheAdderAreRefused() {
        QVERIFY_THROWS_EXCEPTION(std::out_of_range, nbit::limit(1));
        QVERIFY_THROWS_EXCEPTION(std::out_of_range, nbit::blockOf(9, 0));
        QVERIFY_THROWS_EXCEPTION(std::out_of_range, nbit::blockOf(4, 4));
        QVERIFY_THROWS_EXCEPTION(std::out_of_range, nbit::carryDestination(2, 3));
    }

    void carryPathShownAtEachWidth_data() {
        QTest::addColumn<int>("width");
        QTest::addColumn<QStringList>("lines");
        QTest::addColumn<QStringList>("captions");
        // lnC1 and lnC2 appear at every width. From width 4 the carry goes down through lnC30 and
        // lnC35. At width 6 lnC8 is added, and at widths 7 and 8 the path goes around through
        // lnC31. Captions change with the width, for example lblCou0, lblCou4, lblCou1 or lblCou2.
        const QStringList top = arrow("lnC1") + arrow("lnC2");
        const QStringList down =
            QStringList{"lnC30", "lnC35"} + arrow("lnC40") + arrow("lnC5") + arrow("lnC6");
        const QStringList around = arrow("lnC8") + top + arrow("lnC30") +
                                   QStringList{"lnC31a", "lnC31b"} + arrow("lnC31c") +
                                   arrow("lnC40") + arrow("lnC5") + arrow("lnC6");
        QTest::newRow("2") << 2 << top + arrow("lnC30")
                           << QStringList{"lblCi1", "lblCin0", "lblCou0"};
        QTest::newRow("3") << 3 << top + arrow("lnC30") + arrow("lnC31a")
                           << QStringList{"lblCi1", "lblCin0", "lblCou4"};
        QTest::newRow("4") << 4 << top + down << QStringList{"lblCi1", "lblCin0", "lblCou1"};
        QTest::newRow("5") << 5 << top + down + arrow("lnCout")
                           << QStringList{"lblCi1", "lblCin0", "lblCou2"};
        QTest::newRow("6") << 6 << arrow("lnC8") + top + down + arrow("lnCout")
                           << QStringList{"lblCi0", "lblCin1", "lblCou2"};
        QTest::newRow("7") << 7 << around << QStringList{"lblCi0", "lblCin1", "lblCou1"};
        QTest::newRow("8") << 8 << around + arrow("lnCout")
                           << QStringList{"lblCi0", "lblCin1", "lblCou2"};
    }
    void carryPathShownAtEachWidth() {
        QFETCH(int, width);
        QFETCH(QStringList, lines);
        QFETCH(QStringList, captions);
        // Each expected line must also be among the adder's known carry lines, checked in the loop
        // below.
        QCOMPARE(sorted(nbit::shownCarryLines(width)), sorted(lines));
        QCOMPARE(sorted(nbit::shownCarryCaptions(width)), sorted(captions));
        for (const QString &l : lines)
            QVERIFY(nbit::carryLines().contains(l));
    }

    void everyCarryLineAndLabelIsKnown() {
        QCOMPARE(nbit::carryLines().size(), 32);
        QCOMPARE(nbit::carryCaptions().size(), 8);
        QCOMPARE(nbit::carryLabels(),
                 (QStringList{"lblEm1", "lblEm20", "lblEm21", "lblEm22", "lblEm30", "lblEm31",
                              "lblEm4", "lblEm50", "lblEm51", "lblEm6", "lblEm7", "lblEm8"}));
        QCOMPARE(nbit::resultDigits(),
                 (QStringList{"lblC1", "lblC2", "lblC3", "lblC4", "lblC5", "lblC6", "lblC7",
                              "lblC8", "lblS0", "lblS1", "lblS2", "lblS3", "lblS4", "lblS5",
                              "lblS6", "lblS7", "lblOv"}));
        // Every heading's digit is one of them.
        for (int w = nbit::minWidth; w <= nbit::maxWidth; ++w)
            for (const nbit::ResultHeading &h : nbit::resultHeadings(w).mid(1))
                QVERIFY2(nbit::resultDigits().contains(h.digit), qPrintable(h.digit));
    }

    void carryLabelOfEachStage_data() {
        QTest::addColumn<int>("width");
        QTest::addColumn<QStringList>("labels"); // stage 1 first
        // At widths 6 to 8, bit 0 sits in block 8, so its label lblEm8 comes first.
        QTest::newRow("2") << 2 << QStringList{"lblEm1", "lblEm21"};
        QTest::newRow("3") << 3 << QStringList{"lblEm1", "lblEm20", "lblEm31"};
        QTest::newRow("4") << 4 << QStringList{"lblEm1", "lblEm22", "lblEm4", "lblEm51"};
        QTest::newRow("5") << 5 << QStringList{"lblEm1", "lblEm22", "lblEm4", "lblEm50", "lblEm6"};
        QTest::newRow("6") << 6 << QStringList{"lblEm8", "lblEm1",  "lblEm22",
                                               "lblEm4", "lblEm50", "lblEm6"};
        QTest::newRow("7") << 7 << QStringList{"lblEm8", "lblEm1", "lblEm20", "lblEm30",
                                               "lblEm7", "lblEm4", "lblEm51"};
        QTest::newRow("8") << 8 << QStringList{"lblEm8", "lblEm1", "lblEm20", "lblEm30",
                                               "lblEm7", "lblEm4", "lblEm50", "lblEm6"};
    }
    void carryLabelOfEachStage() {
        QFETCH(int, width);
        QFETCH(QStringList, labels);
        QStringList got;
        // Each bit is mapped to the block that holds it, and the label of that block's route is
        // taken.
        for (int bit = 0; bit < width; ++bit)
            got << nbit::routeOf(width, nbit::blockOf(width, bit)).label;
        QCOMPARE(got, labels);
    }

    void carryWiresOfBlockTwo_data() {
        QTest::addColumn<int>("width");
        QTest::addColumn<QStringList>("wires");
        // At widths 4 to 6 block 3 has weight 0, so block 2's carry takes lnC30, lnC35 and lnC40.
        // At widths 3, 7 and 8 it goes to block 3 over lnC30 alone. At width 2, block 2 holds the
        // top bit.
        const QStringList down = QStringList{"lnC30", "lnC35"} + arrow("lnC40");
        QTest::newRow("2, out") << 2 << arrow("lnC30");
        QTest::newRow("3, to block 3") << 3 << arrow("lnC30");
        QTest::newRow("4, down") << 4 << down;
        QTest::newRow("5, down") << 5 << down;
        QTest::newRow("6, down") << 6 << down;
        QTest::newRow("7, to block 3") << 7 << arrow("lnC30");
        QTest::newRow("8, to block 3") << 8 << arrow("lnC30");
    }
    void carryWiresOfBlockTwo() {
        QFETCH(int, width);
        QFETCH(QStringList, wires);
        QCOMPARE(nbit::routeOf(width, 2).wires, wires);
    }

    void lastCarryEndsAtCarryOut_data() {
        QTest::addColumn<int>("width");
        QTest::addColumn<QStringList>("wires");
        QTest::newRow("3") << 3 << arrow("lnC31a");
        QTest::newRow("4") << 4 << arrow("lnC6");
        QTest::newRow("7") << 7 << arrow("lnC6");
        QTest::newRow("8") << 8 << arrow("lnCout");
    }
    void lastCarryEndsAtCarryOut() {
        QFETCH(int, width);
        QFETCH(QStringList, wires);
        // The block holding the top bit is taken. Width 8's top weight, 128, is in block 6. Width
        // 7's 64 is in block 5, width 4's 8 is in block 5, and width 3's 4 is in block 3. A
        // destination of 0 marks the carry-out.
        const int last = nbit::blockOf(width, width - 1);
        QCOMPARE(nbit::carryDestination(width, last), 0);
        QCOMPARE(nbit::routeOf(width, last).wires, wires);
    }

    void carryInSources_data() {
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("block");
        QTest::addColumn<QString>("source"); // empty: the adder's own carry-in, 0
        // The block that holds bit 0 takes the adder's own carry-in: block 8 at widths 6 to 8, and
        // block 1 at widths 2 to 5. At width 6, block 1 reads block 8's label lblEm8. Block 4
        // reads lblEm22 at widths 4 to 6 but lblEm7 at widths 7 and 8.
        for (int w = 6; w <= 8; ++w)
            QTest::addRow("block 8 at %d", w) << w << 8 << QString();
        for (int w = 2; w <= 5; ++w)
            QTest::addRow("block 1 at %d", w) << w << 1 << QString();
        QTest::newRow("block 1 at 6") << 6 << 1 << "lblEm8";
        for (int w = 2; w <= 8; ++w)
            QTest::addRow("block 2 at %d", w) << w << 2 << "lblEm1";
        for (int w : {3, 7, 8})
            QTest::addRow("block 3 at %d", w) << w << 3 << "lblEm20";
        for (int w : {4, 5, 6})
            QTest::addRow("block 4 at %d", w) << w << 4 << "lblEm22";
        for (int w : {7, 8})
            QTest::addRow("block 4 at %d", w) << w << 4 << "lblEm7";
        QTest::newRow("block 5 at 4") << 4 << 5 << "lblEm4";
        QTest::newRow("block 5 at 8") << 8 << 5 << "lblEm4";
        for (int w : {5, 6, 8})
            QTest::addRow("block 6 at %d", w) << w << 6 << "lblEm50";
        QTest::newRow("block 7 at 7") << 7 << 7 << "lblEm30";
    }
    void carryInSources() {
        QFETCH(int, width);
        QFETCH(int, block);
        QFETCH(QString, source);
        // value_or turns a missing source into an empty string, which matches the empty expected
        // value.
        QCOMPARE(nbit::carryInSource(width, block).value_or(QString()), source);
    }

    void captionPrefixes() {
        // A block caption is two spaces, S, the digit and "= ". A sum prefix has no padding and no
        // trailing space.
        QCOMPARE(nbit::blockPrefix(0), QStringLiteral("  S0= "));
        QCOMPARE(nbit::blockPrefix(7), QStringLiteral("  S7= "));
        QCOMPARE(nbit::sumPrefix(0), QStringLiteral("S0="));
        QCOMPARE(nbit::sumPrefix(5), QStringLiteral("S5="));
    }

    void chartRowsByStep_data() {
        // In every row, rows is kont / 2 capped at 8: 3 gives 1, 15 gives 7, and 40 gives 8.
        QTest::addColumn<int>("kont");
        QTest::addColumn<int>("rows");
        QTest::addColumn<int>("height");
        QTest::addColumn<int>("ruleEnd");
        QTest::newRow("0") << 0 << 0 << 0 << 0;
        QTest::newRow("1") << 1 << 0 << 0 << 0;
        QTest::newRow("2") << 2 << 1 << 2295 << 1560;
        QTest::newRow("3") << 3 << 1 << 2295 << 1560;
        QTest::newRow("7") << 7 << 3 << 3495 << 2760;
        QTest::newRow("15") << 15 << 7 << 5895 << 5160;
        QTest::newRow("16") << 16 << 8 << 6495 << 5760;
        QTest::newRow("40") << 40 << 8 << 6495 << 5760;
    }
    void chartRowsByStep() {
        QFETCH(int, kont);
        QFETCH(int, rows);
        QFETCH(int, height);
        QFETCH(int, ruleEnd);
        QCOMPARE(nbit::chartRows(static_cast<int16_t>(kont)), rows);
        if (rows) {
            // chartGrown adds 600 for each row past the first. For example, 3 rows give 2295 +
            // 1200 = 3495 and 1560 + 1200 = 2760. It is checked only when there is at least one
            // row.
            QCOMPARE(nbit::chartGrown(2295, rows), height);
            QCOMPARE(nbit::chartGrown(1560, rows), ruleEnd);
        }
    }

    void chartCellsAreDigitsFiveSpacesApart() {
        // A single cell has no padding, and cells are joined by exactly five spaces.
        QCOMPARE(nbit::chartRow({"1"}), QStringLiteral("1"));
        QCOMPARE(nbit::chartRow({"0", "1", "1"}), QStringLiteral("0     1     1"));
    }
};

QTEST_MAIN(tst_stagemap)
#include "tst_stagemap.moc"
